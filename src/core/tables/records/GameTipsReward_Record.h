#pragma once

#include "core/tables/TableRecord.h"

#define GAME_TIPS_REWARD_COLUMNS(KEY, COLUMN) KEY(int, Name)

// A tip reward step (no feature reads it).
class GameTipsReward_Record : public TableRow {
  TABLE_RECORD(GameTipsReward_Record, "Game_GameTipsReward", GAME_TIPS_REWARD_COLUMNS)
};

#undef GAME_TIPS_REWARD_COLUMNS
