#include "support/ClaimStandIns.h"

#include <string>

#include "core/windows/WindowClasses.h"
#include "support/TempDir.h"

namespace standin {

namespace {

// Without the window component, which the window manager adds to a class registered late.
std::string ClaimStandInTemplate(const std::string& type) {
  return R"({"name":")" + type + R"(","rect":{"anchorMin":[0,0],"anchorMax":[1,1],"size":[0,0]},
    "children":[
      {"name":"Bg","rect":{"anchorMin":[0,0],"anchorMax":[1,1],"size":[0,0]},
       "components":[{"type":"Image","color":"#000000b0"}]},
      {"name":"Panel","rect":{"size":[600,400]},"components":[{"type":"Image"}]},
      {"name":"Mask","active":false,"rect":{"anchorMin":[0,0],"anchorMax":[1,1],"size":[0,0]},
       "components":[{"type":"Image","color":"#00000000"}]}]})";
}

}  // namespace

std::filesystem::path ClaimStandIns::TemplateRoot() {
  static const TempDir root;
  static const bool written = [] {
    for (const char* type : {"UI_MultiplicityReward", "UI_GetReward", "UI_GetCash", "UI_GetKey"})
      root.Write(std::string("Prefabs/UIPanelPrefabs/") + type + ".json",
                 ClaimStandInTemplate(type));
    return true;
  }();
  (void)written;
  return root.path();
}

void ClaimStandIns::Register() {
  WindowClasses::Register<UI_MultiplicityReward>();
  WindowClasses::Register<UI_GetReward>();
  WindowClasses::Register<UI_GetCash>();
  WindowClasses::Register<UI_GetKey>();
}

}  // namespace standin
