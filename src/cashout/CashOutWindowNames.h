#pragma once

#include <array>
#include <string_view>

// The window classes of cash-out, by class name. The subsystem's window registration
// registers these classes, and the table checker accepts these names in the sheets.
inline constexpr std::array<std::string_view, 9> kCashOutWindowNames = {
    "UI_AmazonCashOut",     "UI_CashCashOut", "UI_GoldCashOut",
    "UI_CashOutAnyState",   "UI_CashOutHelp", "UI_NewPlayerActive",
    "UI_NewPlayerEditInfo", "UI_GetCash",     "UI_GetCashFB",
};
