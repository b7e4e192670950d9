#pragma once

#include <array>
#include <string_view>

// The window classes of monetisation, by class name. The subsystem's window registration
// registers these classes, and the table checker accepts these names in the sheets.
inline constexpr std::array<std::string_view, 3> kMonetisationWindowNames = {
    "UI_ADMask",
    "UI_WebView",
    "UI_Rate",
};
