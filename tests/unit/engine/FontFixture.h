#pragma once

#include <gtest/gtest.h>

#include "engine/assets/FontLibrary.h"
#include "engine/assets/Resources.h"

namespace engine::test {

// The game's font configuration loaded once per test suite, as the engine loads it.
class FontFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    resources_ = new Resources(Resources::DefaultRoots());
    fonts_ = new FontLibrary(*resources_);
  }
  static void TearDownTestSuite() {
    delete fonts_;
    delete resources_;
    fonts_ = nullptr;
    resources_ = nullptr;
  }

  static inline Resources* resources_ = nullptr;
  static inline FontLibrary* fonts_ = nullptr;
};

}  // namespace engine::test
