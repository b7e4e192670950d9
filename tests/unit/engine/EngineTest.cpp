#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/platform/HeadlessPlatform.h"

namespace engine {
namespace {

// The engine's lifetime rules hold in every build, not only where assertions are compiled in.
TEST(EngineDeathTest, CurrentWithoutAnEngineStopsWithAClearMessage) {
  ASSERT_FALSE(Engine::HasCurrent());
  EXPECT_DEATH(Engine::Current(), "Engine::Current\\(\\) was called while no engine exists");
}

TEST(EngineDeathTest, ASecondEngineStopsWithAClearMessage) {
  Engine first(std::make_unique<HeadlessPlatform>());
  EXPECT_DEATH({ Engine second(std::make_unique<HeadlessPlatform>()); },
               "a second engine was created");
}

TEST(EngineTest, CurrentIsTheLivingEngine) {
  {
    Engine engine(std::make_unique<HeadlessPlatform>());
    EXPECT_EQ(&Engine::Current(), &engine);
  }
  EXPECT_FALSE(Engine::HasCurrent());
}

}  // namespace
}  // namespace engine
