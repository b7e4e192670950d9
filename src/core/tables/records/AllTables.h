#pragma once

#include <tuple>

#include "core/tables/records/AmazonCashOut_Record.h"
#include "core/tables/records/CashCashOut_Record.h"
#include "core/tables/records/Country_Record.h"
#include "core/tables/records/DailyTask_Record.h"
#include "core/tables/records/DrawBox_Record.h"
#include "core/tables/records/DrawRewardBase_Record.h"
#include "core/tables/records/FixedScoreWheel_Record.h"
#include "core/tables/records/GameBlackRewards_Record.h"
#include "core/tables/records/GameBoxReward_Record.h"
#include "core/tables/records/GameLevel_Record.h"
#include "core/tables/records/GameTipsReward_Record.h"
#include "core/tables/records/GiftBallon_Record.h"
#include "core/tables/records/GiftBox_Record.h"
#include "core/tables/records/GiveawaysCommon_Record.h"
#include "core/tables/records/Giveaways_Record.h"
#include "core/tables/records/GoldCashOut_Record.h"
#include "core/tables/records/LvConfig_Record.h"
#include "core/tables/records/MultiplicityRewardCommon_Record.h"
#include "core/tables/records/NewPlayerActive_Record.h"
#include "core/tables/records/PreUIConfig_Record.h"
#include "core/tables/records/RandomLvConfig_Record.h"
#include "core/tables/records/Sign_Record.h"
#include "core/tables/records/Statistics_Record.h"
#include "core/tables/records/UserGroup_Record.h"
#include "core/tables/records/Wheel_B_Record.h"
#include "core/tables/records/Wheel_Record.h"

// Every record class of the game, one per sheet; loading and checking walk this list.
template <class... R>
struct TableList {
  // std::tuple<W<R>...>: one W per record class.
  template <template <class> class W>
  using Tuple = std::tuple<W<R>...>;
  template <class F>
  static void ForEach(F&& visit) {
    (visit.template operator()<R>(), ...);
  }
};

using AllTables =
    TableList<AmazonCashOut_Record, CashCashOut_Record, GoldCashOut_Record, NewPlayerActive_Record,
              Country_Record, DailyTask_Record, Sign_Record, DrawBox_Record, DrawRewardBase_Record,
              GiftBallon_Record, GiftBox_Record, GiveawaysCommon_Record, Giveaways_Record,
              MultiplicityRewardCommon_Record, Wheel_B_Record, Wheel_Record, LvConfig_Record,
              RandomLvConfig_Record, FixedScoreWheel_Record, GameBlackRewards_Record,
              PreUIConfig_Record, Statistics_Record, UserGroup_Record, GameBoxReward_Record,
              GameLevel_Record, GameTipsReward_Record>;
