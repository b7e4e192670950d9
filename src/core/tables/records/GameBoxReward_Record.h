/*
 * Describes a row of the Game_GameBoxReward sheet, keyed by a string, through one column list that
 * TABLE_RECORD takes as a macro; the list is undefined again at the end so that its name does not
 * reach including files.
 */
#pragma once

#include <string>
#include <vector>

#include "core/tables/TableRecord.h"

#define GAME_BOX_REWARD_COLUMNS(KEY, COLUMN) \
  KEY(std::string, Name)                     \
  COLUMN(int, Weight)                        \
  COLUMN(int, Min)                           \
  COLUMN(int, Max)                           \
  COLUMN(int, BlackBox)                      \
  COLUMN(int, Limit)                         \
  COLUMN(int, AP)                            \
  COLUMN(std::vector<int>, RandomRate)       \
  COLUMN(std::vector<int>, RandomWeight)

// An in-game box reward with its amount range and multipliers (no feature reads it).
class GameBoxReward_Record : public TableRow {
  TABLE_RECORD(GameBoxReward_Record, "Game_GameBoxReward", GAME_BOX_REWARD_COLUMNS)
};

#undef GAME_BOX_REWARD_COLUMNS
