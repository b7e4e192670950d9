/*
 * Numbers the reward types and ties them to the names used in configuration sheets. The prize
 * types form one unbroken run of values, and both the range test and the fragment index depend on
 * that run. Test a type with IsPrizeType before turning it into an index.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "core/runtime/EnumNames.h"

// What a reward gives. Configuration sheets name a type by its exact name. The values 5 to 15
// are the prize types, each counted in fragments.
enum class RewardType {
  Empty = 0,
  Gold = 1,
  Cash = 2,
  Key = 3,
  Amazon = 4,
  Macbook = 5,
  SamsungPhone = 6,
  SonyTV = 7,
  LV_Bag = 8,
  iPad = 9,
  DysonHairDryer = 10,
  Switch = 11,
  PhilipsCoffeeMachine = 12,
  GucciPerfume = 13,
  ChanelLipstick = 14,
  CashCard = 15,
  Gem = 16,
  Giveaways = 17,
  HammerProp = 18,
  ResetProp = 19,
  RemoveProp = 20,
  BrushProp = 21,
  Score = 22,
  Hammer = 23,
  GameAllScore = 24,
  PropPlus = 25,
  PropDelete = 26,
  Rate = 27,
};

// 15 - 5 + 1 = 11, written out by hand: it has to change whenever the range from Macbook to
// CashCard does.
inline constexpr int kPrizeTypeCount = 11;

constexpr bool IsPrizeType(RewardType type) {
  return type >= RewardType::Macbook && type <= RewardType::CashCard;
}

// The index of a prize type's fragment counter (GameData::FragmentNums).
constexpr int FragmentIndex(RewardType prize) {
  // Macbook (5) gives 0 and CashCard (15) gives 10. Nothing is checked here: Gold (1) would give
  // -4 and Gem (16) would give 11, one past the last prize index.
  return static_cast<int>(prize) - static_cast<int>(RewardType::Macbook);
}

template <>
struct EnumNameTable<RewardType> {
  // One pair for each value from 0 to 27. CheckDrawRewardBase walks these entries to find the
  // prize types, so a prize left out here would also escape that check.
  static constexpr std::array<std::pair<RewardType, std::string_view>, 28> entries{{
      {RewardType::Empty, "Empty"},
      {RewardType::Gold, "Gold"},
      {RewardType::Cash, "Cash"},
      {RewardType::Key, "Key"},
      {RewardType::Amazon, "Amazon"},
      {RewardType::Macbook, "Macbook"},
      {RewardType::SamsungPhone, "SamsungPhone"},
      {RewardType::SonyTV, "SonyTV"},
      {RewardType::LV_Bag, "LV_Bag"},
      {RewardType::iPad, "iPad"},
      {RewardType::DysonHairDryer, "DysonHairDryer"},
      {RewardType::Switch, "Switch"},
      {RewardType::PhilipsCoffeeMachine, "PhilipsCoffeeMachine"},
      {RewardType::GucciPerfume, "GucciPerfume"},
      {RewardType::ChanelLipstick, "ChanelLipstick"},
      {RewardType::CashCard, "CashCard"},
      {RewardType::Gem, "Gem"},
      {RewardType::Giveaways, "Giveaways"},
      {RewardType::HammerProp, "HammerProp"},
      {RewardType::ResetProp, "ResetProp"},
      {RewardType::RemoveProp, "RemoveProp"},
      {RewardType::BrushProp, "BrushProp"},
      {RewardType::Score, "Score"},
      {RewardType::Hammer, "Hammer"},
      {RewardType::GameAllScore, "GameAllScore"},
      {RewardType::PropPlus, "PropPlus"},
      {RewardType::PropDelete, "PropDelete"},
      {RewardType::Rate, "Rate"},
  }};
};
