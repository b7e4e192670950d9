#pragma once

#include <array>
#include <string_view>

// The window classes of the chip game, by class name. The subsystem's window registration
// registers these classes, and the table checker accepts these names in the sheets.
inline constexpr std::array<std::string_view, 6> kMergeWindowNames = {
    "UI_Game_Merge", "UI_Guide", "UI_GameOver", "UI_BigWin", "UI_AutoGet", "UI_GemReward",
};
