/*
 * Gives the one list of sheet schemas that both the table manager and the table checker walk, so a
 * sheet left out of it is neither loaded nor checked. Each entry is the address of what a record
 * class returns from Schema(), and the lookups by record class use that same address as their key,
 * so a copy of a schema would not be found.
 */
#include "core/tables/records/AllTables.h"

#include <array>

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

// The array is built on the first call and lives until the program ends, so the returned span
// stays valid. Its order is the order in which sheets are loaded and read.
std::span<const SheetSchema* const> AllTables() {
  // The size must match the number of entries. One entry more without raising 26 does not compile,
  // but one fewer without lowering it compiles and leaves a null pointer at the end, which the
  // loops over this list would dereference.
  static const std::array<const SheetSchema*, 26> tables = {
      &AmazonCashOut_Record::Schema(),
      &CashCashOut_Record::Schema(),
      &GoldCashOut_Record::Schema(),
      &NewPlayerActive_Record::Schema(),
      &Country_Record::Schema(),
      &DailyTask_Record::Schema(),
      &Sign_Record::Schema(),
      &DrawBox_Record::Schema(),
      &DrawRewardBase_Record::Schema(),
      &GiftBallon_Record::Schema(),
      &GiftBox_Record::Schema(),
      &GiveawaysCommon_Record::Schema(),
      &Giveaways_Record::Schema(),
      &MultiplicityRewardCommon_Record::Schema(),
      &Wheel_B_Record::Schema(),
      &Wheel_Record::Schema(),
      &LvConfig_Record::Schema(),
      &RandomLvConfig_Record::Schema(),
      &FixedScoreWheel_Record::Schema(),
      &GameBlackRewards_Record::Schema(),
      &PreUIConfig_Record::Schema(),
      &Statistics_Record::Schema(),
      &UserGroup_Record::Schema(),
      &GameBoxReward_Record::Schema(),
      &GameLevel_Record::Schema(),
      &GameTipsReward_Record::Schema(),
  };
  return tables;
}
