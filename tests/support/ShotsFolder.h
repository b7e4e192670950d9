#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The pictures the scenarios take go into `name` under the folder CHIPMERGE_SHOTS_DIR names
// (made when missing). With the variable unset no picture is wanted and nothing is answered, so
// a run of the suite writes none; the scenarios' checks run either way.
std::optional<std::filesystem::path> ShotsFolder(const std::string& name);
