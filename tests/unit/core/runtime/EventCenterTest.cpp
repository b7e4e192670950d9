/*
 * Sends messages through the static EventCenter and records in one vector which handlers ran and
 * in what order. A handler is filed under its message type and an owner address, one for each
 * pair, and handlers run in the order they were registered. Owners that are scene objects or
 * components lose their handlers once destroyed; other owners keep theirs until they unsubscribe.
 * Tests that need scene objects make a bare Scene.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/controller/SharedInstances.h"
#include "core/runtime/EventCenter.h"
#include "core/runtime/Messages.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "unit/engine/LogCapture.h"

namespace {

class EventCenterTest : public ::testing::Test {
 protected:
  // Handlers hold references into the fixture, so the shared state is reset while the fixture
  // still exists.
  void TearDown() override { SharedInstances::ResetAll(); }
  // Only the addresses matter: they serve as two different owners.
  int owner_a = 0, owner_b = 0;
  std::vector<int> received;
};

TEST_F(EventCenterTest, DeliversInRegistrationOrderAndIgnoresASecondSubscribe) {
  EventCenter::Subscribe<GoldChangedMsg>(
      &owner_a, [&](const GoldChangedMsg& m) { received.push_back(m.BeginValue); });
  EventCenter::Subscribe<GoldChangedMsg>(
      &owner_b, [&](const GoldChangedMsg& m) { received.push_back(m.BeginValue * 10); });
  // owner_a already listens for this message, so this handler is ignored and -1 never arrives.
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

// Counts its own constructions, to show whether SendNew built a message.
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
    // owner_a is still subscribed, so this empty handler is ignored. Had it replaced the running
    // one, the second send below would add nothing.
    EventCenter::Subscribe<RestartGameMsg>(&owner_a, [](const RestartGameMsg&) {});
  });
  EventCenter::Subscribe<RestartGameMsg>(&owner_b,
                                         [&](const RestartGameMsg&) { received.push_back(2); });
  EventCenter::Send(RestartGameMsg{});
  // owner_b was removed before its turn but still hears the send in progress. The next send adds
  // only 1.
  EXPECT_EQ(received, (std::vector<int>{1, 2}));
  EventCenter::Send(RestartGameMsg{});
  EXPECT_EQ(received, (std::vector<int>{1, 2, 1}));
  EXPECT_EQ(EventCenter::HandlerCount<RestartGameMsg>(), 1u);
}

// A window that subscribes in OnEnable and forgets to unsubscribe; its handler writes to itself.
class ForgetfulWindow : public engine::Component {
 public:
  // Not owned. The handler writes through it, so it must be set before the first send.
  std::vector<int>* journal = nullptr;
  int lastGold = 0;

 protected:
  void OnEnable() override {
    EventCenter::Subscribe<GoldChangedMsg>(this, [this](const GoldChangedMsg& m) {
      lastGold = m.BeginValue;
      journal->push_back(m.BeginValue);
    });
  }
};

TEST_F(EventCenterTest, ADestroyedOwnersHandlersAreDroppedAndNeverCalled) {
  engine::test::LogCapture capture;
  engine::Scene scene;
  engine::GameObject* object = scene.CreateObject("UI_Forgetful");
  // Switched off first so that OnEnable, and with it the subscription, waits until the journal is
  // set.
  object->SetActive(false);
  auto* window = object->AddComponent<ForgetfulWindow>();
  window->journal = &received;
  object->SetActive(true);
  engine::GameObject* bar = scene.CreateObject("TopBar");
  EventCenter::Subscribe<GoldChangedMsg>(
      bar, [&](const GoldChangedMsg& m) { received.push_back(m.BeginValue * 10); });
  EventCenter::Send(GoldChangedMsg{0, 1});
  EXPECT_EQ(received, (std::vector<int>{1, 10}));

  engine::GameObject::Destroy(object);
  // After this the window is gone, and its handler, which holds a bare this pointer, must not run
  // again.
  scene.FlushDestroyed();
  EventCenter::Send(GoldChangedMsg{0, 2});
  EXPECT_EQ(received, (std::vector<int>{1, 10, 20})) << "only the living owner hears it";
  EXPECT_EQ(EventCenter::HandlerCount<GoldChangedMsg>(), 1u);

  engine::GameObject::Destroy(bar);
  scene.FlushDestroyed();
  EventCenter::SendNew<GoldChangedMsg>();
  EXPECT_EQ(received.size(), 3u);
  EXPECT_EQ(EventCenter::HandlerCount<GoldChangedMsg>(), 0u);

  // One report for the window and one for the bar, although three sends were made.
  EXPECT_EQ(capture.Count("dropped 1 GoldChangedMsg handler"), 2)
      << "each forgotten subscription is reported once";
}

TEST_F(EventCenterTest, AnOwnerThatIsNoSceneObjectKeepsItsHandlerUntilItUnsubscribes) {
  engine::test::LogCapture capture;
  engine::Scene scene;
  engine::GameObject* window = scene.CreateObject("UI_Window");
  EventCenter::Subscribe<KeyChangedMsg>(window,
                                        [&](const KeyChangedMsg&) { received.push_back(1); });
  // A plain int is not destroyed with the scene, so this handler outlives the window's.
  EventCenter::Subscribe<KeyChangedMsg>(&owner_a,
                                        [&](const KeyChangedMsg&) { received.push_back(2); });
  engine::GameObject::Destroy(window);
  scene.FlushDestroyed();
  EventCenter::SendNew<KeyChangedMsg>();
  EXPECT_EQ(received, std::vector<int>{2});
  EventCenter::Unsubscribe<KeyChangedMsg>(&owner_a);
  EXPECT_EQ(EventCenter::HandlerCount<KeyChangedMsg>(), 0u);
}

}  // namespace
