#pragma once

#include <filesystem>

#include "support/StandInWindows.h"

// Stand-ins for the claim popups a mini-game hands its prize to, so that a scenario sees what the
// popup was opened with whether or not the real popup exists: a test registers them
// (ClaimStandIns::Register) in a game started with ClaimStandIns::TemplateRoot() among its asset
// roots. Each notes its opening in StandInWindows::Openings().
namespace standin {

class UI_MultiplicityReward : public StandIn {};
class UI_GetReward : public StandIn {};
class UI_GetCash : public StandIn {};

class ClaimStandIns {
 public:
  // A folder with a popup template for each claim stand-in (the key popup's included).
  static std::filesystem::path TemplateRoot();
  // Registers the claim stand-ins and the key popup's, over any real claim popups.
  static void Register();
};

}  // namespace standin
