#pragma once

#include <array>

// Fixed numbers and names shared by several parts of the game, and every key the game keeps in
// local storage.
class GameConst {
 public:
  static constexpr const char* AtlasCashOutCard = "AFixCashoutCards";
  static constexpr const char* AtlasCashOut = "AFixCashout";
  static constexpr const char* AtlasCommon = "Common";
  static constexpr const char* AtlasGiveawaysReward = "AFixGiveawaysReward";

  static constexpr int HammerPropsPrice = 500;
  static constexpr int ResetPropsPrice = 100;
  static constexpr int RandomRemovePropsPrice = 100;
  static constexpr int BrushPropsPrice = 1000;
  static constexpr int RandomRemoveNum = 5;
  static constexpr int StartNum = 10;
  static constexpr std::array<int, 3> GiftNeedScore{500, 700, 1000};
  // Seconds between two gift balloons.
  static constexpr int GiftBallonInterval = 60;
  // Seconds (eight days) between two giveaways resets.
  static constexpr int GiveawaysRefreshInterval = 691200;
  static constexpr int FBRewardCash = 5000;
  static constexpr int BuyHammerGold = 10000;
  static constexpr int BuyPropPlus = 10000;
  static constexpr int BuyPropDelete = 10000;

  // Stored keys. Flags are the int 1 for on and anything else for off; records are JSON texts.
  static constexpr const char* SaveDataKey = "Q517Data";
  static constexpr const char* CashOutTaskKey = "CashOutTask";
  static constexpr const char* DailyTaskKey = "DailyTask";
  static constexpr const char* AfEventInfoKey = "sta_af_event_info";
  static constexpr const char* HapticOpenKey = "haptic_open";
  static constexpr const char* SoundOnKey = "bingo_sound_on";
  static constexpr const char* MusicOnKey = "bingo_music_on";
  static constexpr const char* CountryCodeKey = "country_code";
  static constexpr const char* WebViewAdidKey = "webview_adid";
  // Its presence alone stops further rate prompts.
  static constexpr const char* HasReviewKey = "HasReview";
  static constexpr const char* IsPackBKey = "ChangePackB_IsPackB";
  static constexpr const char* StaPackBKey = "sta_pack_b";
  static constexpr const char* RealSetAbKey = "real_set_ab";
  static constexpr const char* IsTestModeKey = "GameSet_IsTestMode";
  static constexpr const char* IsABTestModeKey = "GameSet_ISABTestMode";
  static constexpr const char* IsADTestModeKey = "GameSet_IsADTestMode";
  static constexpr const char* OpenAdTipsKey = "GameSet_OpenAdTips";
  static constexpr const char* OpenMaxDebugModeKey = "GameSet_OpenMaxDebugMode";
  // The test language, a LanguageTypeEnum value.
  static constexpr const char* CurLanguageKey = "GameSet_CurLanguage";
};
