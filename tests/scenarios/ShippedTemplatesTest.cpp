// Every template the game ships builds in the running game, lives through a frame and a drawn
// screenshot, and goes again; a template that does not is named with its file and the error.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/windows/UIManager.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "support/GameHarness.h"

namespace {

const std::filesystem::path kAssets = TEST_DATA_DIR "/../../assets";

// "Prefabs/UI/PopupFrame" for assets/Prefabs/UI/PopupFrame.json, for every template file.
std::vector<std::string> ShippedTemplatePaths() {
  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kAssets / "Prefabs")) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    std::filesystem::path relative = entry.path().lexically_relative(kAssets);
    paths.push_back(relative.replace_extension().generic_string());
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

// The shot of each template, to look at: test-output/templates/Prefabs_UI_PopupFrame.png.
std::string ShotFile(std::string path) {
  std::replace(path.begin(), path.end(), '/', '_');
  return std::string(TEST_OUTPUT_DIR) + "/templates/" + path + ".png";
}

TEST(ShippedTemplatesTest, FindsTheWindowsAndTheirSharedParts) {
  std::vector<std::string> paths = ShippedTemplatePaths();
  for (const char* expected :
       {"Prefabs/UIPanelPrefabs/UI_Loading", "Prefabs/UIPanelPrefabs/UI_Setting",
        "Prefabs/UI/PopupFrame", "Prefabs/UI/ButtonWide", "Prefabs/UI/BalanceBadge"})
    EXPECT_NE(std::find(paths.begin(), paths.end(), expected), paths.end()) << expected;
}

TEST(ShippedTemplatesTest, EveryTemplateBuildsRunsAFrameAndDraws) {
  GameHarness game;
  game.Frames(1);
  engine::GameObject& layer =
      UIManager::Instance().GetLayerParent(UILayer::PromptLayer)->gameObject();
  std::filesystem::create_directories(std::string(TEST_OUTPUT_DIR) + "/templates");
  for (const std::string& path : ShippedTemplatePaths()) {
    SCOPED_TRACE(path);
    std::string error;
    engine::GameObject* built =
        engine::Engine::Current().resources().Instantiate(path, &layer, &error);
    if (!built) {
      ADD_FAILURE() << path << ".json does not load:\n" << error;
      continue;
    }
    game.Frames(1);
    EXPECT_TRUE(game.session().Screenshot(ShotFile(path))) << path;
    engine::GameObject::Destroy(built);
    game.Frames(1);
    EXPECT_EQ(layer.childCount(), 0u) << path << " left objects behind";
  }
}

}  // namespace
