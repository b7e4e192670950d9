#pragma once

#include <cstdint>
#include <string>

#include "core/tables/TableRecord.h"

#define GAME_LEVEL_COLUMNS(KEY, COLUMN) \
  KEY(int, Name)                        \
  COLUMN(int64_t, EXE)                  \
  COLUMN(std::string, AW)               \
  COLUMN(int, ANum)                     \
  COLUMN(std::string, BW)               \
  COLUMN(int, BNum)

// A player level: the experience it needs and its two rewards (no feature reads it).
class GameLevel_Record : public TableRow {
  TABLE_RECORD(GameLevel_Record, "Game_GameLevel", GAME_LEVEL_COLUMNS)
};

#undef GAME_LEVEL_COLUMNS
