/*
 * Checks the listener list behind language changes: one callback per owner address, and safe edits
 * while a raise is running.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/text/LanguageChangeEvent.h"

namespace {

TEST(LanguageChangeEventTest, OneCallbackPerOwnerInOrderOfAdding) {
  LanguageChangeEvent event;
  std::string calls;
  int a = 0, b = 0;
  event.Add(&a, [&] { calls += "a"; });
  event.Add(&b, [&] { calls += "b"; });
  event.Add(&a, [&] { calls += "A"; });
  EXPECT_EQ(event.size(), 2u);
  event.Raise();
  EXPECT_EQ(calls, "Ab") << "adding again replaces the owner's callback in its place";

  event.Remove(&b);
  EXPECT_FALSE(event.Contains(&b));
  calls.clear();
  event.Raise();
  EXPECT_EQ(calls, "A");
}

TEST(LanguageChangeEventTest, ChangesDuringARaiseApplyToTheNextRound) {
  LanguageChangeEvent event;
  std::string calls;
  int a = 0, b = 0, c = 0;
  // The first callback edits the list mid-raise: b is removed before its turn and must not run,
  // while c must wait for the next raise.
  event.Add(&a, [&] {
    calls += "a";
    event.Remove(&b);
    event.Add(&c, [&] { calls += "c"; });
  });
  event.Add(&b, [&] { calls += "b"; });
  event.Raise();
  EXPECT_EQ(calls, "a") << "a listener removed during the round is not called";
  calls.clear();
  event.Raise();
  EXPECT_EQ(calls, "ac");
}

}  // namespace
