#pragma once

#include <any>
#include <functional>
#include <string>

// A popup open waiting for the current popup to close.
struct UIOpenRequest {
  std::string type;
  std::function<void()> showCallBack;
  std::any msg;
};
