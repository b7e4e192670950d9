#pragma once

class GiftBox_Record;

// One reward of one gift box: the sheet row it was drawn from and its amount, 0 while the amount
// is still the row's to decide.
struct GiftBoxRewardEntry {
  const GiftBox_Record* giftBox_Record = nullptr;
  int Num = 0;
};
