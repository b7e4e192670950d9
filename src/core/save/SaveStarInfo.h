#pragma once

// One board cell kept in the player record (row, column and colour); read by no live feature.
struct SaveStarInfo {
  int r = 0;
  int c = 0;
  int ColorIndex = 0;

  bool operator==(const SaveStarInfo&) const = default;
};
