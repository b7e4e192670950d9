/*
 * Holds the list of record classes as a compile-time type, so that code handling all sheets needs
 * no list of its own. Tuple turns the list into storage with one slot per class, and ForEach runs
 * a visitor once per class. A new record class needs both its include and its entry in AllTables;
 * with the include alone, neither of the two would reach it.
 */
#pragma once

#include <tuple>

#include "core/tables/AmazonCashOut_Record.h"
#include "core/tables/CashCashOut_Record.h"
#include "core/tables/Country_Record.h"
#include "core/tables/DailyTask_Record.h"
#include "core/tables/DrawBox_Record.h"
#include "core/tables/DrawRewardBase_Record.h"
#include "core/tables/FixedScoreWheel_Record.h"
#include "core/tables/GameBlackRewards_Record.h"
#include "core/tables/GameBoxReward_Record.h"
#include "core/tables/GameLevel_Record.h"
#include "core/tables/GameTipsReward_Record.h"
#include "core/tables/GiftBallon_Record.h"
#include "core/tables/GiftBox_Record.h"
#include "core/tables/GiveawaysCommon_Record.h"
#include "core/tables/Giveaways_Record.h"
#include "core/tables/GoldCashOut_Record.h"
#include "core/tables/LvConfig_Record.h"
#include "core/tables/MultiplicityRewardCommon_Record.h"
#include "core/tables/NewPlayerActive_Record.h"
#include "core/tables/PreUIConfig_Record.h"
#include "core/tables/RandomLvConfig_Record.h"
#include "core/tables/Sign_Record.h"
#include "core/tables/Statistics_Record.h"
#include "core/tables/UserGroup_Record.h"
#include "core/tables/Wheel_B_Record.h"
#include "core/tables/Wheel_Record.h"

// Every record class of the game, one per sheet; loading and checking walk this list.
template <class... R>
struct TableList {
  // std::tuple<W<R>...>: one W per record class.
  template <template <class> class W>
  using Tuple = std::tuple<W<R>...>;
  // The visitor needs a call operator that is a template over the record class and takes no
  // arguments, such as a lambda of the form []<class R>() { ... }. The comma fold calls it in list
  // order and drops its results, so findings have to be kept in the visitor or its captures.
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
