#include "support/ClaimStandIns.h"

#include <string>

#include "core/windows/WindowClasses.h"
#include "support/TempDir.h"

namespace standin {

std::filesystem::path ClaimStandIns::TemplateRoot() {
  static const TempDir root;
  // The static initialiser writes the templates once per process; later calls just return the same
  // folder.
  static const bool written = [] {
    for (const char* type : {"UI_MultiplicityReward", "UI_GetReward", "UI_GetCash", "UI_GetKey"})
      root.Write(std::string("Prefabs/UIPanelPrefabs/") + type + ".json",
                 StandInWindows::StandInTemplate(type));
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
