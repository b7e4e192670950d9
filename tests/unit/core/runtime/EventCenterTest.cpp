#include <gtest/gtest.h>

#include <vector>

#include "core/runtime/EventCenter.h"
#include "core/runtime/Messages.h"
#include "core/controller/SharedInstances.h"

namespace {

class EventCenterTest : public ::testing::Test {
 protected:
  void TearDown() override { SharedInstances::ResetAll(); }
  int owner_a = 0, owner_b = 0;
  std::vector<int> received;
};

TEST_F(EventCenterTest, DeliversInRegistrationOrderAndIgnoresASecondSubscribe) {
  EventCenter::Subscribe<GoldChangedMsg>(
      &owner_a, [&](const GoldChangedMsg& m) { received.push_back(m.BeginValue); });
  EventCenter::Subscribe<GoldChangedMsg>(
      &owner_b, [&](const GoldChangedMsg& m) { received.push_back(m.BeginValue * 10); });
  EventCenter::Subscribe<GoldChangedMsg>(&owner_a,
                                         [&](const GoldChangedMsg&) { received.push_back(-1); });
  EventCenter::Send(GoldChangedMsg{0.5f, 7});
  EXPECT_EQ(received, (std::vector<int>{7, 70}));
}

TEST_F(EventCenterTest, UnsubscribeThenSubscribeAgain) {
  auto handler = [&](const KeyChangedMsg&) { received.push_back(1); };
  EventCenter::Subscribe<KeyChangedMsg>(&owner_a, handler);
  EventCenter::Unsubscribe<KeyChangedMsg>(&owner_a);
  EventCenter::SendNew<KeyChangedMsg>();
  EXPECT_TRUE(received.empty());
  EventCenter::Subscribe<KeyChangedMsg>(&owner_a, handler);
  EventCenter::SendNew<KeyChangedMsg>();
  EXPECT_EQ(received.size(), 1u);
}

struct Counted {
  Counted() { ++constructed; }
  static inline int constructed = 0;
};

TEST_F(EventCenterTest, SendNewWithoutAGroupCreatesNothing) {
  EventCenter::SendNew<Counted>();
  EXPECT_EQ(Counted::constructed, 0);
  EventCenter::Subscribe<Counted>(&owner_a, [](const Counted&) {});
  EventCenter::SendNew<Counted>();
  EXPECT_EQ(Counted::constructed, 1);
}

TEST_F(EventCenterTest, ChangesDuringASendTakeEffectFromTheNextSend) {
  EventCenter::Subscribe<RestartGameMsg>(&owner_a, [&](const RestartGameMsg&) {
    received.push_back(1);
    EventCenter::Unsubscribe<RestartGameMsg>(&owner_b);
    EventCenter::Subscribe<RestartGameMsg>(&owner_a, [](const RestartGameMsg&) {});
  });
  EventCenter::Subscribe<RestartGameMsg>(&owner_b,
                                         [&](const RestartGameMsg&) { received.push_back(2); });
  EventCenter::Send(RestartGameMsg{});
  EXPECT_EQ(received, (std::vector<int>{1, 2}));
  EventCenter::Send(RestartGameMsg{});
  EXPECT_EQ(received, (std::vector<int>{1, 2, 1}));
  EXPECT_EQ(EventCenter::HandlerCount<RestartGameMsg>(), 1u);
}

}  // namespace
