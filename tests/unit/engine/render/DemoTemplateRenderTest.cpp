// The demo screen built from its template and drawn off-screen, as a player's window would show it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/platform/GraphicsDevice.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

class DemoTemplateRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ =
        std::make_unique<Engine>(std::make_unique<HeadlessPlatform>(HeadlessPlatformOptions{}));
    canvas_ = engine_->scene().CreateObject("Canvas");
    canvas_->AddComponent<Canvas>();
    std::string error;
    demo_ = engine_->resources().Instantiate("Prefabs/Demo/EngineDemo", canvas_, &error);
    ASSERT_NE(demo_, nullptr) << error;
    engine_->Tick();
    engine_->Tick();
  }

  // The colour at the centre of a node, as drawn.
  Color CentreOf(const char* path) {
    GameObject* node = demo_->Find(path);
    EXPECT_NE(node, nullptr) << path;
    if (!node) return {};
    auto corners = node->transform().GetWorldCorners();
    Vec2 centre = (corners[0] + corners[2]) * 0.5f;
    Vec2 pixel = canvas_->GetComponent<Canvas>()->WorldToScreen(centre);
    return engine_->platform().graphics().ReadPixel(static_cast<int>(pixel.x),
                                                    static_cast<int>(pixel.y));
  }

  static void ExpectNear(Color actual, Color expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, 0.08f) << what;
    EXPECT_NEAR(actual.g, expected.g, 0.08f) << what;
    EXPECT_NEAR(actual.b, expected.b, 0.08f) << what;
  }

  std::unique_ptr<Engine> engine_;
  GameObject* canvas_ = nullptr;
  GameObject* demo_ = nullptr;
};

TEST_F(DemoTemplateRenderTest, DrawsBackgroundPanelTilesAndButton) {
  std::filesystem::create_directories(TEST_OUTPUT_DIR);
  std::string file = std::string(TEST_OUTPUT_DIR) + "/engine_demo.png";
  ASSERT_TRUE(engine_->SaveScreenshot(file));
  ASSERT_TRUE(std::filesystem::exists(file));

  ExpectNear(engine_->platform().graphics().ReadPixel(4, 4),
             {0x1b / 255.f, 0x21 / 255.f, 0x40 / 255.f, 1}, "background");
  ExpectNear(CentreOf("Panel/Swatches/Red"), {0xe5 / 255.f, 0x48 / 255.f, 0x4d / 255.f, 1},
             "red tile");
  ExpectNear(CentreOf("Panel/Swatches/Blue"), {0x3e / 255.f, 0x63 / 255.f, 0xdd / 255.f, 1},
             "blue tile");
  Color button_edge = CentreOf("Panel/OkButton");
  EXPECT_GT(button_edge.r + button_edge.g + button_edge.b, 1.5f) << "the label's white letters";
  Color label = CentreOf("Panel/Title");
  EXPECT_LT(label.r, 0.6f) << "dark title letters over the light panel";
  auto* title = demo_->Find("Panel/Title")->GetComponent<Text>();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text(), "Engine Demo");
}

}  // namespace
}  // namespace engine
