/*
 * Replaces the claim popups of the nine-box draw with windows that record what they were asked to
 * pay. AssetRoot prepares the templates before the game starts, and Register binds the classes
 * once it runs. From then on each opening adds a Request to one shared list, and CloseOpenClaims
 * clears the screen for the next box.
 */
#include "support/DrawBoxClaims.h"

#include <any>
#include <map>
#include <memory>
#include <utility>

#include "core/windows/GetCashArgs.h"
#include "core/windows/GetKeyArgs.h"
#include "core/windows/GetRewardArgs.h"
#include "core/windows/MultiplicityRewardArgs.h"
#include "core/windows/UIManager.h"
#include "core/windows/UIWindowBase.h"
#include "core/windows/WindowClasses.h"
#include "support/TempDir.h"

namespace drawbox_claims {

constexpr const char* kClaimWindows[] = {"UI_GetCash", "UI_MultiplicityReward", "UI_GetReward",
                                         "UI_GetKey"};

class ClaimStandIn : public UIWindowBase {
 public:
  // The pointer form of any_cast gives null on a type mismatch, so the chain finds which argument
  // type was passed. With none of the four, the request keeps only the window's name and its
  // defaults: Empty, 0 and MainMenu.
  void OnShow(const std::any& msg) override {
    DrawBoxClaims::Request request{className()};
    if (const auto* cash = std::any_cast<GetCashArgs>(&msg))
      request = {className(), cash->RewardType, cash->RewardNum, cash->OpenBy};
    else if (const auto* reel = std::any_cast<MultiplicityRewardArgs>(&msg))
      request = {className(), reel->RewardType, reel->RewardNum, reel->OpenBy};
    else if (const auto* prize = std::any_cast<GetRewardArgs>(&msg))
      request = {className(), prize->RewardType, prize->RewardNum, prize->OpenBy};
    else if (const auto* key = std::any_cast<GetKeyArgs>(&msg))
      request = {className(), RewardType::Key, key->Num, key->OpenBy};
    DrawBoxClaims::Requests().push_back(request);
  }
};

// These share their names with the classes in the standin namespace; a namespace of their own
// keeps the definitions from clashing when both are linked into one program.
class UI_GetCash : public ClaimStandIn {};
class UI_MultiplicityReward : public ClaimStandIn {};
class UI_GetReward : public ClaimStandIn {};
class UI_GetKey : public ClaimStandIn {};

// The name is spliced into the JSON without escaping, so it must hold no quotes or backslashes.
std::string StandInTemplate(const std::string& window) {
  return R"({"name":")" + window + R"(","rect":{"anchorMin":[0,0],"anchorMax":[1,1],"size":[0,0]},
    "children":[
      {"name":"Bg","rect":{"anchorMin":[0,0],"anchorMax":[1,1],"size":[0,0]},
       "components":[{"type":"Image","color":"#000000b0"}]},
      {"name":"Panel","rect":{"size":[600,400]},"components":[{"type":"Image"}]},
      {"name":"Mask","active":false,"rect":{"anchorMin":[0,0],"anchorMax":[1,1],"size":[0,0]},
       "components":[{"type":"Image","color":"#00000000"}]}]})";
}

}  // namespace drawbox_claims

std::filesystem::path DrawBoxClaims::AssetRoot(const std::string& drawBoxSheet, bool standIns) {
  // One folder for each pair of sheet text and standIns flag, kept until the process ends, so
  // repeated calls with equal arguments return the same path.
  static std::map<std::pair<std::string, bool>, std::unique_ptr<TempDir>> roots;
  // Indexing adds a null entry for a new pair, which is how the next line knows that the folder
  // has yet to be written.
  std::unique_ptr<TempDir>& root = roots[{drawBoxSheet, standIns}];
  if (!root) {
    root = std::make_unique<TempDir>();
    for (const char* window : drawbox_claims::kClaimWindows)
      if (standIns)
        root->Write(std::string("Prefabs/UIPanelPrefabs/") + window + ".json",
                    drawbox_claims::StandInTemplate(window));
    // An empty sheet writes no file at all, so AssetRoot("", false) yields an empty folder that
    // overrides nothing.
    if (!drawBoxSheet.empty()) root->Write("Tables/DrawReward_DrawBox.csv", drawBoxSheet);
  }
  return root->path();
}

void DrawBoxClaims::Register() {
  WindowClasses::Register<drawbox_claims::UI_GetCash>();
  WindowClasses::Register<drawbox_claims::UI_MultiplicityReward>();
  WindowClasses::Register<drawbox_claims::UI_GetReward>();
  WindowClasses::Register<drawbox_claims::UI_GetKey>();
  // The list is a function-local static that outlives each game, so without this a test would see
  // the requests of the one before.
  Requests().clear();
}

std::vector<DrawBoxClaims::Request>& DrawBoxClaims::Requests() {
  static std::vector<Request> requests;
  return requests;
}

void DrawBoxClaims::CloseOpenClaims() {
  UIManager& windows = UIManager::Instance();
  // Windows that were never loaded or are already hidden are skipped, so this can be called when
  // no claim is open.
  for (const char* window : drawbox_claims::kClaimWindows)
    if (UIView* view = windows.GetLoadedWindow(window); view && view->gameObject().activeSelf())
      windows.CloseWindowNow(view, false);
}
