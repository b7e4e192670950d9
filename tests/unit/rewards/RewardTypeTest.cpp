#include <gtest/gtest.h>

#include "rewards/RewardSource.h"
#include "rewards/RewardType.h"

namespace {

TEST(RewardTypeTest, ValuesAndNames) {
  const std::pair<int, const char*> table[] = {
      {0, "Empty"},
      {1, "Gold"},
      {2, "Cash"},
      {3, "Key"},
      {4, "Amazon"},
      {5, "Macbook"},
      {6, "SamsungPhone"},
      {7, "SonyTV"},
      {8, "LV_Bag"},
      {9, "iPad"},
      {10, "DysonHairDryer"},
      {11, "Switch"},
      {12, "PhilipsCoffeeMachine"},
      {13, "GucciPerfume"},
      {14, "ChanelLipstick"},
      {15, "CashCard"},
      {16, "Gem"},
      {17, "Giveaways"},
      {18, "HammerProp"},
      {19, "ResetProp"},
      {20, "RemoveProp"},
      {21, "BrushProp"},
      {22, "Score"},
      {23, "Hammer"},
      {24, "GameAllScore"},
      {25, "PropPlus"},
      {26, "PropDelete"},
      {27, "Rate"},
  };
  for (const auto& [value, name] : table) {
    auto type = static_cast<RewardType>(value);
    EXPECT_EQ(EnumName(type), name);
    EXPECT_EQ(ParseEnumName<RewardType>(name), type) << name;
  }
  EXPECT_EQ(EnumName(static_cast<RewardType>(28)), "");
}

TEST(RewardTypeTest, ParsingIsExactAndCaseSensitive) {
  for (const char* text : {"gold", "GOLD", " Gold", "Gold ", "", "1", "Lv_Bag", "IPad"})
    EXPECT_FALSE(ParseEnumName<RewardType>(text)) << text;
}

TEST(RewardTypeTest, PrizeTypesAndTheirFragmentIndexes) {
  int prizes = 0;
  for (int value = 0; value <= 27; ++value) {
    auto type = static_cast<RewardType>(value);
    bool prize = value >= 5 && value <= 15;
    EXPECT_EQ(IsPrizeType(type), prize) << value;
    if (prize) {
      EXPECT_EQ(FragmentIndex(type), value - 5);
      ++prizes;
    }
  }
  EXPECT_EQ(prizes, kPrizeTypeCount);
}

TEST(RewardSourceTest, ValuesAndNames) {
  const std::pair<int, const char*> table[] = {
      {0, "FlyBalloon"}, {1, "Giveaways"},  {2, "DrawBox"},   {3, "DailyTask"},
      {4, "Wheel"},      {5, "MainMenu"},   {6, "GamePlay"},  {7, "NewPlayerReward"},
      {8, "FBReward"},   {9, "StarReward"}, {10, "CashBall"}, {11, "AmazonBall"},
      {12, "Task"},      {13, "Sign"},      {14, "GiftBox"},
  };
  for (const auto& [value, name] : table) {
    auto source = static_cast<RewardSource>(value);
    EXPECT_EQ(EnumName(source), name);
    EXPECT_EQ(ParseEnumName<RewardSource>(name), source) << name;
  }
  EXPECT_FALSE(ParseEnumName<RewardSource>("wheel"));
}

}  // namespace
