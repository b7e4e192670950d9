#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/GraphicsDevice.h"
#include "engine/platform/SdlPlatform.h"

namespace engine {
namespace {

// SDL's dummy video and audio drivers need no display and no sound card.
class SdlPlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  }

  static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }
};

TEST_F(SdlPlatformTest, OpensAWindowOfTheRequestedSize) {
  SdlPlatformOptions options;
  options.window_width = 300;
  options.window_height = 500;
  options.language = "ja";
  options.region = "JP";
  options.safe_area = {0, 40, 0, 20};
  auto platform = SdlPlatform::Create(options);
  ASSERT_NE(platform, nullptr);
  EXPECT_FALSE(platform->isHeadless());
  EXPECT_EQ(platform->screenWidth(), 300);
  EXPECT_EQ(platform->screenHeight(), 500);
  EXPECT_EQ(platform->graphics().outputWidth(), 300);
  EXPECT_EQ(platform->systemLanguage(), "ja");
  EXPECT_EQ(platform->systemRegion(), "JP");
  EXPECT_EQ(platform->safeArea().top, 40);
  EXPECT_EQ(platform->safeArea().bottom, 20);
}

TEST_F(SdlPlatformTest, PollTranslatesEventsAndTakesQuitItself) {
  auto platform = SdlPlatform::Create({});
  ASSERT_NE(platform, nullptr);
  std::vector<InputEvent> drained;
  platform->PollEvents(drained);

  SDL_Event click{};
  click.type = SDL_MOUSEBUTTONDOWN;
  click.button.button = SDL_BUTTON_LEFT;
  click.button.x = 12;
  click.button.y = 34;
  Push(click);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  std::vector<InputEvent> events;
  platform->PollEvents(events);
  ASSERT_EQ(events.size(), 1u);
  const auto& pointer = std::get<PointerEvent>(events[0]);
  EXPECT_EQ(pointer.action, PointerAction::kDown);
  EXPECT_EQ(pointer.position, Vec2(12, 34));
  EXPECT_TRUE(platform->quitRequested());
}

TEST_F(SdlPlatformTest, TextInputRunsOnlyWhenAsked) {
  auto platform = SdlPlatform::Create({});
  ASSERT_NE(platform, nullptr);
  EXPECT_FALSE(SDL_IsTextInputActive());
  platform->SetTextInputActive(true);
  EXPECT_TRUE(SDL_IsTextInputActive());
  platform->SetTextInputActive(false);
  EXPECT_FALSE(SDL_IsTextInputActive());
}

}  // namespace
}  // namespace engine
