#pragma once

#include <any>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/controller/GameStatic.h"
#include "core/windows/UIWindowBase.h"

// Popups that stand in for reward windows the game opens before they exist: each notes what it
// was opened with and, as the real window does, clears its popup flag when it closes. A test
// registers the ones it wants (WindowClasses::Register) in a game started with
// StandInWindows::TemplateRoot() among its asset roots; the others stay missing, and an opening
// of one of those only logs its name (MissingOpensSince).
namespace standin {

struct Opening {
  std::string window;
  std::any msg;
};

class StandInWindows {
 public:
  // A folder with a popup template for every stand-in below.
  static std::filesystem::path TemplateRoot();
  // The popup template of a stand-in of class `type`: the standard frame without the window
  // component, which the window manager adds to a class registered after the game started.
  static std::string StandInTemplate(const std::string& type);
  // Every showing of a stand-in in this game, oldest first.
  static std::vector<Opening>& Openings();
  static int CountOpenings(const std::string& window);

  // Where the next log line will go.
  static int64_t LogMark();
  // The windows asked for since `mark` that have no class (each such opening logs it), in order.
  static std::vector<std::string> MissingOpensSince(int64_t mark);
};

class StandIn : public UIWindowBase {
 public:
  void OnShow(const std::any& msg) override;
  void OnHide() override;

 protected:
  // The popup flag the window clears when it closes; none for a window without one.
  virtual GameStatic<bool>* Flag() { return nullptr; }
};

class UI_Wheel : public StandIn {
  GameStatic<bool>* Flag() override;
};
class UI_DrawBox : public StandIn {
  GameStatic<bool>* Flag() override;
};
class UI_GiftBox : public StandIn {
  GameStatic<bool>* Flag() override;
};
class UI_GetKey : public StandIn {};

}  // namespace standin
