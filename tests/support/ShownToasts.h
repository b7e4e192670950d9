#pragma once

#include <string>
#include <vector>

// The texts of the toasts (tips) on screen, oldest first.
std::vector<std::string> ShownToasts();
