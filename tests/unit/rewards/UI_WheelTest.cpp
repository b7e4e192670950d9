// The wheel's result rules on rows read from sheet text, with a seeded random source: forced
// results on the spin number, holding limits, weights, and the angles that put a result under
// the pointer.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/tables/SheetReader.h"
#include "core/tables/records/Wheel_Record.h"
#include "engine/base/Random.h"
#include "rewards/UI_Wheel.h"

namespace {

const char* const kWheelPickHeader = "Id,Name,Weight,Num,BlackBox,Limit,RandomRate,RandomWeight\n";

// The slots of a wheel whose rows are `rows` (sheet lines without the header), kept alive with
// the rows they point at.
class WheelSlots {
 public:
  explicit WheelSlots(const std::string& rows) {
    std::vector<TableProblem> problems;
    sheet_ = SheetReader::Read(Wheel_Record::Schema(), kWheelPickHeader + rows, problems);
    EXPECT_TRUE(sheet_) << rows;
    if (!sheet_) return;
    for (size_t i = 0; i < sheet_->size(); ++i) {
      WheelSlotData slot;
      slot.Record = &sheet_->Row<Wheel_Record>(i);
      slots_.push_back(slot);
    }
  }
  const std::vector<WheelSlotData>& slots() const { return slots_; }

 private:
  std::optional<SheetRows> sheet_;
  std::vector<WheelSlotData> slots_;
};

// Eight slots: a black box for spin 5 in slots 2 (a key held up to 3) and 5 (weight 0) and 6.
const char* const kWheelForcedRows =
    "1,Gold,1000,500,,0,1,1\n"
    "2,Cash,1000,-1,1,0,1,1\n"
    "3,Key,1,1,5,3,-1,1\n"
    "4,Gold,1000,1000,2,0,2|3|4|5|10,45|30|15|7|3\n"
    "5,Amazon,1000,-1,,0,1,1\n"
    "6,Giveaways,0,1,5,0,1,1\n"
    "7,Hammer,1,1,4|5,0,1,1\n"
    "8,Gold,1000,2000,,0,2|3|4|5|10,30|30|20|12|8\n";

std::optional<size_t> PickWheelSlot(const WheelSlots& wheel, int spin,
                                    std::map<RewardType, int> balances, uint64_t seed = 1) {
  engine::Random random(seed);
  return UI_Wheel::PickWheelResult(
      wheel.slots(), spin, [&balances](RewardType type) { return balances[type]; }, random);
}

TEST(UI_WheelTest, TheFirstForcedSlotThatPassesItsChecksWinsWhateverTheWeights) {
  struct Case {
    const char* name;
    int spin;
    int keys;
    size_t slot;
  };
  const Case cases[] = {
      {"spin 5: the key slot, two keys held", 5, 2, 2},
      {"spin 5: keys at the limit, the weightless giveaways slot skipped", 5, 3, 6},
      {"spin 4: only the hammer slot lists it", 4, 0, 6},
      {"spin 1: the cash slot", 1, 3, 1},
  };
  const WheelSlots wheel(kWheelForcedRows);
  for (const Case& c : cases)
    for (uint64_t seed = 1; seed <= 20; ++seed)
      EXPECT_EQ(PickWheelSlot(wheel, c.spin, {{RewardType::Key, c.keys}}, seed), c.slot) << c.name;
}

TEST(UI_WheelTest, ASlotAtItsHoldingLimitIsNeverTheResultBlackBoxIncluded) {
  struct Case {
    int gold;
    bool reachable;
  };
  // Slot 2 holds almost all the weight and is forced on spin 7; gold is limited to 1000.
  const WheelSlots wheel(
      "1,Cash,1,-1,,0,1,1\n"
      "2,Gold,100000,500,7,1000,1,1\n"
      "3,Key,1,1,,3,-1,1\n");
  for (const Case c : {Case{1000, false}, Case{5000, false}, Case{999, true}}) {
    int hits = 0;
    for (uint64_t seed = 1; seed <= 200; ++seed)
      for (int spin : {6, 7})
        hits += PickWheelSlot(wheel, spin, {{RewardType::Gold, c.gold}}, seed) == 1u;
    if (c.reachable) {
      EXPECT_GT(hits, 390) << c.gold;
    } else {
      EXPECT_EQ(hits, 0) << c.gold;
    }
  }
}

TEST(UI_WheelTest, WithoutAForcedSlotTheResultIsDrawnByWeight) {
  // Weights 1 : 3 : 0 : 6 over four slots; slot 2 never comes up.
  const WheelSlots wheel(
      "1,Gold,1,500,,0,1,1\n"
      "2,Cash,3,-1,,0,1,1\n"
      "3,Key,0,1,,0,-1,1\n"
      "4,Hammer,6,1,,0,1,1\n");
  constexpr int kDraws = 10000;
  std::vector<int> counts(4, 0);
  engine::Random random(7);
  for (int i = 0; i < kDraws; ++i)
    ++counts[*UI_Wheel::PickWheelResult(
        wheel.slots(), 1, [](RewardType) { return 0; }, random)];
  EXPECT_NEAR(counts[0], kDraws * 0.1, kDraws * 0.02);
  EXPECT_NEAR(counts[1], kDraws * 0.3, kDraws * 0.02);
  EXPECT_EQ(counts[2], 0);
  EXPECT_NEAR(counts[3], kDraws * 0.6, kDraws * 0.02);
}

TEST(UI_WheelTest, NoResultWhenEverySlotIsLeftOut) {
  const WheelSlots wheel(
      "1,Gold,0,500,1,0,1,1\n"
      "2,Key,5,1,1,3,-1,1\n");
  EXPECT_EQ(PickWheelSlot(wheel, 1, {{RewardType::Key, 3}}), std::nullopt);
  EXPECT_EQ(PickWheelSlot(wheel, 1, {{RewardType::Key, 2}}), 1u);
}

TEST(UI_WheelTest, TheBaseAngleBringsTheResultSlotUnderThePointer) {
  EXPECT_FLOAT_EQ(UI_Wheel::BaseRotationFor(3), 67.5f);
  EXPECT_FLOAT_EQ(UI_Wheel::BaseRotationFor(1), -22.5f);
  const float slotAngles[] = {22.5f, -22.5f, -67.5f, -112.5f, -157.5f, -202.5f, -247.5f, -292.5f};
  for (int k = 0; k < UI_Wheel::NEED_NUM; ++k) {
    EXPECT_FLOAT_EQ(UI_Wheel::SlotRotation(k, UI_Wheel::NEED_NUM), slotAngles[k]) << k;
    EXPECT_FLOAT_EQ(
        UI_Wheel::SlotRotation(k, UI_Wheel::NEED_NUM) + UI_Wheel::BaseRotationFor(k + 1), 0.f)
        << "slot " << k << " holds the row with Id " << k + 1;
  }
}

}  // namespace
