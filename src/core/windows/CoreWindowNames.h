#pragma once

#include <array>
#include <string_view>

// The window classes of the application core, by class name. The subsystem's window registration
// registers these classes, and the table checker accepts these names in the sheets.
inline constexpr std::array<std::string_view, 2> kCoreWindowNames = {
    "UI_Loading",
    "UI_Setting",
};
