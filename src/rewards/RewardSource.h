/*
 * Gives each reward source a fixed number and pairs it with its exact name, so that lookups built
 * on EnumNameTable can go from one to the other.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "core/runtime/EnumNames.h"

// Which feature handed a reward to a claim popup (the popups' OpenBy).
enum class RewardSource {
  FlyBalloon = 0,
  Giveaways = 1,
  DrawBox = 2,
  DailyTask = 3,
  Wheel = 4,
  MainMenu = 5,
  GamePlay = 6,
  NewPlayerReward = 7,
  FBReward = 8,
  StarReward = 9,
  CashBall = 10,
  AmazonBall = 11,
  Task = 12,
  Sign = 13,
  GiftBox = 14,
};

template <>
struct EnumNameTable<RewardSource> {
  // The array length is part of the type, so a new source needs both its own pair and a length of
  // 16. If the length grew alone, the spare entry would be value-initialised: value 0, the same as
  // FlyBalloon, with an empty name.
  static constexpr std::array<std::pair<RewardSource, std::string_view>, 15> entries{{
      {RewardSource::FlyBalloon, "FlyBalloon"},
      {RewardSource::Giveaways, "Giveaways"},
      {RewardSource::DrawBox, "DrawBox"},
      {RewardSource::DailyTask, "DailyTask"},
      {RewardSource::Wheel, "Wheel"},
      {RewardSource::MainMenu, "MainMenu"},
      {RewardSource::GamePlay, "GamePlay"},
      {RewardSource::NewPlayerReward, "NewPlayerReward"},
      {RewardSource::FBReward, "FBReward"},
      {RewardSource::StarReward, "StarReward"},
      {RewardSource::CashBall, "CashBall"},
      {RewardSource::AmazonBall, "AmazonBall"},
      {RewardSource::Task, "Task"},
      {RewardSource::Sign, "Sign"},
      {RewardSource::GiftBox, "GiftBox"},
  }};
};
