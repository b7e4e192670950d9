#pragma once

#include <string>
#include <string_view>
#include <vector>

// `pattern` with every "{n}" replaced by params[n]. A placeholder without a parameter, and every
// other brace, stay as they are.
std::string FormatPlaceholders(std::string_view pattern, const std::vector<std::string>& params);
