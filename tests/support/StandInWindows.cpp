#include "support/StandInWindows.h"

#include "core/controller/MainController.h"
#include "engine/base/Log.h"
#include "support/TempDir.h"

namespace standin {

std::string StandInWindows::StandInTemplate(const std::string& type) {
  return R"({"name":")" + type + R"(","rect":{"anchorMin":[0,0],"anchorMax":[1,1],"size":[0,0]},
    "children":[
      {"name":"Bg","rect":{"anchorMin":[0,0],"anchorMax":[1,1],"size":[0,0]},
       "components":[{"type":"Image","color":"#000000b0"}]},
      {"name":"Panel","rect":{"size":[600,400]},"components":[{"type":"Image"}]},
      {"name":"Mask","active":false,"rect":{"anchorMin":[0,0],"anchorMax":[1,1],"size":[0,0]},
       "components":[{"type":"Image","color":"#00000000"}]}]})";
}

std::filesystem::path StandInWindows::TemplateRoot() {
  static const TempDir root;
  // A static initializer runs once, so later calls reuse the files already written.
  static const bool written = [] {
    for (const char* type : {"UI_Wheel", "UI_DrawBox", "UI_GiftBox", "UI_GetKey"})
      root.Write(std::string("Prefabs/UIPanelPrefabs/") + type + ".json", StandInTemplate(type));
    return true;
  }();
  (void)written;
  return root.path();
}

std::vector<Opening>& StandInWindows::Openings() {
  static GameStatic<std::vector<Opening>> openings;
  return openings.value();
}

int StandInWindows::CountOpenings(const std::string& window) {
  int n = 0;
  for (const Opening& opening : Openings()) n += opening.window == window;
  return n;
}

int64_t StandInWindows::LogMark() {
  const std::vector<engine::LogLine> lines = engine::Log::LinesSince(0);
  // If the last line has index 41, the mark is 42 and a later scan skips everything logged before.
  return lines.empty() ? 0 : lines.back().index + 1;
}

std::vector<std::string> StandInWindows::MissingOpensSince(int64_t mark) {
  static const std::string kMissing = "加载失败";
  std::vector<std::string> windows;
  // Searching backwards from position 0 can match only at the line's start; what follows the
  // prefix is the window's name.
  for (const engine::LogLine& line : engine::Log::LinesSince(mark))
    if (line.text.rfind(kMissing, 0) == 0) windows.push_back(line.text.substr(kMissing.size()));
  return windows;
}

void StandIn::OnShow(const std::any& msg) {
  StandInWindows::Openings().push_back({className(), msg});
}

void StandIn::OnHide() {
  if (GameStatic<bool>* flag = Flag()) *flag = false;
}

GameStatic<bool>* UI_Wheel::Flag() {
  return &MainController::GameWheelToShow;
}

GameStatic<bool>* UI_DrawBox::Flag() {
  return &MainController::DrawBoxToShow;
}

GameStatic<bool>* UI_GiftBox::Flag() {
  return &MainController::GiftBoxToShow;
}

}  // namespace standin
