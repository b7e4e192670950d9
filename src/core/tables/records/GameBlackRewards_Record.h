/*
 * Describes a row of the Game_GameBlackRewards sheet, keyed by a string, through one column list
 * handed to TABLE_RECORD; BlackBox is a single number here, not a list as in the wheel and
 * draw-box rows.
 */
#pragma once

#include <string>

#include "core/tables/TableRecord.h"

#define GAME_BLACK_REWARDS_COLUMNS(KEY, COLUMN) \
  KEY(std::string, Name)                        \
  COLUMN(int, Weight)                           \
  COLUMN(int, Min)                              \
  COLUMN(int, Max)                              \
  COLUMN(int, Limit)                            \
  COLUMN(int, BlackBox)                         \
  COLUMN(int, AP)

// A forced in-game reward with its amount range (no feature reads it).
class GameBlackRewards_Record : public TableRow {
  TABLE_RECORD(GameBlackRewards_Record, "Game_GameBlackRewards", GAME_BLACK_REWARDS_COLUMNS)
};

#undef GAME_BLACK_REWARDS_COLUMNS
