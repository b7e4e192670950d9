// The loading screen and the settings popup on the screens players have: phones of 16:9 and 20:9
// and a 3:4 tablet. Every popup part lies inside the screen, the texts show every line they
// measured, and a screenshot of each is kept to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "core/controller/MainController.h"
#include "core/windows/UI_Setting.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "support/GameHarness.h"

namespace {

struct Screen {
  int width;
  int height;
  std::string Name() const { return std::to_string(width) + "x" + std::to_string(height); }
};

GameOptions OptionsFor(Screen screen, const char* language = "en", const char* country = "US") {
  GameOptions options = GameHarness::Defaults();
  options.width = screen.width;
  options.height = screen.height;
  options.language = language;
  options.country = country;
  return options;
}

void OpenSettings(GameHarness& game) {
  game.Frames(1);
  ASSERT_NE(MainController::OpenWindow<UI_Setting>(std::any{}, nullptr, true), nullptr);
  game.Advance(0.5);
}

std::string ShotPath(const std::string& name) {
  std::filesystem::path dir = std::filesystem::path(TEST_OUTPUT_DIR) / "screen-fit";
  std::filesystem::create_directories(dir);
  return (dir / (name + ".png")).string();
}

engine::Vec2 CanvasSize() {
  auto canvases = engine::Engine::Current().RootCanvases();
  return canvases.empty() ? engine::Vec2{} : canvases.front()->transform().sizeDelta();
}

class ScreenFitTest : public ::testing::TestWithParam<Screen> {};

TEST_P(ScreenFitTest, TheSettingsPopupLiesInsideTheScreen) {
  const Screen screen = GetParam();
  GameHarness game(OptionsFor(screen));
  game.Advance(1);
  EXPECT_TRUE(game.session().Screenshot(ShotPath("loading-" + screen.Name())));
  OpenSettings(game);
  EXPECT_TRUE(game.session().Screenshot(ShotPath("settings-" + screen.Name())));

  const engine::Vec2 canvas = CanvasSize();
  EXPECT_GE(canvas.x, 1080.f - 0.01f);
  EXPECT_GE(canvas.y, 1920.f - 0.01f);
  for (const char* path : {"UI_Setting/Panel", "UI_Setting/Panel/CloseBtn",
                           "UI_Setting/Panel/TitleRibbon", "UI_Setting/Panel/ContactUsBtn"}) {
    auto rect = game.session().NodeInfo(path).at("rect");
    float x = rect.at("x"), y = rect.at("y"), w = rect.at("w"), h = rect.at("h");
    EXPECT_GE(x, -0.01f) << path;
    EXPECT_GE(y, -0.01f) << path;
    EXPECT_LE(x + w, canvas.x + 0.01f) << path;
    EXPECT_LE(y + h, canvas.y + 0.01f) << path;
  }
  // Taps land where the popup is drawn.
  EXPECT_EQ(game.Tap("UI_Setting/Panel/CloseBtn"), "UI_Setting/Panel/CloseBtn");
}

// With a notch the layers start below it, while a popup's dimmed background still covers the
// whole screen, notch included.
TEST_P(ScreenFitTest, LayersLeaveTheNotchAndThePopupBackgroundCoversIt) {
  const Screen screen = GetParam();
  GameOptions options = OptionsFor(screen);
  options.notch = true;
  options.android_version = 27;
  GameHarness game(options);
  OpenSettings(game);
  const engine::Vec2 canvas = CanvasSize();
  const float notch = 60.f * canvas.y / static_cast<float>(screen.height);
  auto layer = game.session().NodeInfo("PopupLayerParent").at("rect");
  EXPECT_NEAR(layer.at("y").get<float>(), notch, 0.5f);
  EXPECT_NEAR(layer.at("y").get<float>() + layer.at("h").get<float>(), canvas.y, 0.5f);
  auto background = game.session().NodeInfo("UI_Setting/Bg").at("rect");
  EXPECT_NEAR(background.at("y").get<float>(), 0.f, 0.5f);
  EXPECT_NEAR(background.at("h").get<float>(), canvas.y, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenFitTest,
                         ::testing::Values(Screen{540, 960}, Screen{540, 1200}, Screen{720, 1600},
                                           Screen{1200, 1600}),
                         [](const auto& info) { return info.param.Name(); });

// The "About us" panel's paragraphs at the default window size show the same lines as at the
// reference size: none is dropped for being measured at one size and drawn at another.
class AboutTextFitTest : public ::testing::TestWithParam<std::pair<const char*, const char*>> {
 protected:
  // The lines drawn of each paragraph, with a screenshot of the panel.
  static std::map<std::string, int> DrawnLines(Screen screen, const char* language,
                                               const char* country) {
    GameHarness game(OptionsFor(screen, language, country));
    OpenSettings(game);
    EXPECT_TRUE(game.session().Screenshot(
        ShotPath(std::string("settings-") + language + "-" + screen.Name())));
    game.Tap("UI_Setting/Panel/TeamOfUsBtn");
    game.Frames(2);
    EXPECT_TRUE(game.session().Screenshot(
        ShotPath(std::string("about-") + language + "-" + screen.Name())));
    std::map<std::string, int> lines;
    for (const char* name : {"Text1", "Text2"}) {
      std::string path = std::string("UI_Setting/TeamOfUs/MaskBG/View/Mask/Content/") + name;
      engine::GameObject* node = game.session().FindNode(path);
      auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
      EXPECT_NE(text, nullptr) << path;
      lines[name] = text ? text->drawnLineCount() : 0;
    }
    return lines;
  }
};

TEST_P(AboutTextFitTest, ParagraphsKeepEveryLineAtTheDefaultWindowSize) {
  auto [language, country] = GetParam();
  std::map<std::string, int> reference = DrawnLines({1080, 1920}, language, country);
  std::map<std::string, int> small = DrawnLines({540, 960}, language, country);
  EXPECT_EQ(small, reference);
  for (const auto& [name, count] : reference) EXPECT_GE(count, 2) << name;
}

INSTANTIATE_TEST_SUITE_P(Languages, AboutTextFitTest,
                         ::testing::Values(std::pair{"de", "DE"}, std::pair{"lo", "LA"},
                                           std::pair{"th", "TH"}),
                         [](const auto& info) { return std::string(info.param.first); });

}  // namespace
