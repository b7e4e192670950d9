#pragma once

#include <array>
#include <string_view>

// The window classes of the rewards and mini-games, by class name. The subsystem's window
// registration registers these classes, and the table checker accepts these names in the sheets.
inline constexpr std::array<std::string_view, 8> kRewardsWindowNames = {
    "UI_Wheel",     "UI_DrawBox",   "UI_GetKey",    "UI_GiftBox",
    "UI_Giveaways", "UI_DailyTask", "UI_GetReward", "UI_MultiplicityReward",
};
