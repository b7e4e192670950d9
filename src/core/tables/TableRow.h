#pragma once

// The base of every configuration record: one row of one sheet.
class TableRow {
 public:
  virtual ~TableRow() = default;
  // Called once per row after its sheet is read; the game's records need no extra work.
  virtual void OnLoaded() {}
};
