#pragma once

#include "cashout/CashOutKind.h"
#include "merge/GuideType.h"
#include "rewards/DailyTaskKind.h"

struct CashOutTaskData;

// The messages of the bus. Each is a small record with a parameterless constructor; a sender that
// "sends new" sends a default one. Balance messages with AnimDur > 0 ask the receiver to count its
// text up from BeginValue.

struct GoldChangedMsg {
  float AnimDur = 0;
  int BeginValue = 0;
};

struct CashChangedMsg {
  float AnimDur = 0;
  int BeginValue = 0;
};

struct AmazonChangedMsg {
  float AnimDur = 0;
  int BeginValue = 0;
};

struct KeyChangedMsg {};

struct DailyRefreshMsg {};

struct FragmentChangedMsg {};

struct GiveawaysTokenChangedMsg {};

struct CashRewardClosedMsg {
  GuideType guideType = GuideType::ClickCash;
};

struct GuideClosedMsg {
  GuideType guideType = GuideType::ClickCash;
  bool IsClickGuideArea = false;
};

struct HammerChangedMsg {};

struct BrushPropChangedMsg {};

struct ResetPropChangedMsg {};

struct RemovePropChangedMsg {};

struct ScoreChangedMsg {
  int BeginNum = 0;
  int EndNum = 0;
};

struct RestartGameMsg {
  int param = 0;
};

struct GameScoreChangedMsg {
  int addScore = 0;
};

struct ShowCashOutGuideMsg {
  GuideType guideType = GuideType::ClickCash;
};

struct PropCountChangedMsg {};

struct CashDeductedMsg {
  int Index = 0;
};

struct BoxRewardClaimedMsg {
  int Num = 0;
};

struct GemRewardMsg {};

// Something a daily task counts has happened: a chip-game run ended, a move merged three times or
// more, a wheel spin finished.
struct DailyTaskProgressMsg {
  DailyTaskKind Kind = DailyTaskKind::Challenge;
  int Num = 1;
};

struct NewPlayerActiveClosedMsg {};

struct CashOutTaskChangedMsg {
  CashOutKind Type = CashOutKind::Gold;
  const CashOutTaskData* NewData = nullptr;
};
