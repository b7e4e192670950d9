/*
 * Checks that a LanguageComponent writes translated texts into the Text components below its
 * object and rewrites them when the language changes. The fixture supplies a two-language asset
 * and a small window; tests register child paths with keys, tick the engine to start the
 * component, and switch language through LanguageManager. The last tests cover destruction of
 * texts, components and the manager in different orders.
 */
#include <gtest/gtest.h>

#include "core/text/LanguageComponent.h"
#include "core/text/LanguageManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "unit/core/text/LanguageTestBase.h"

namespace {

using Texts = std::vector<std::tuple<std::string, int, std::string>>;

class LanguageComponentTest : public LanguageTestBase {
 protected:
  void SetUp() override {
    LanguageTestBase::SetUp();
    // Each text is its key name, key number and value. The files must be written before the engine
    // starts with the fixture assets and LanguageManager reads them.
    WriteLanguages({{"English", 0, "Language/Texts/English",
                     Texts{{"claim", 30, "Claim"}, {"lv", 54, "Lv.{0}"}}},
                    {"日本語", 1, "Language/Texts/Japanese",
                     Texts{{"claim", 30, "受け取る"}, {"lv", 54, "レベル{0}"}}}});
    StartWithFixtureAssets();
    LanguageManager::Instance().Init(LanguageTypeEnum::English);
    window = engine_->scene().CreateObject("Window");
    title = window->CreateChild("Title")->AddComponent<engine::Text>();
    level = window->CreateChild("Panel")->CreateChild("Level")->AddComponent<engine::Text>();
    // Has no Text component, for the test of registering a child that cannot show text.
    window->CreateChild("Plain");
  }

  engine::GameObject* window = nullptr;
  engine::Text* title = nullptr;
  engine::Text* level = nullptr;
};

TEST_F(LanguageComponentTest, RegisteredTextsFollowTheLanguageFromStart) {
  auto* component = window->AddComponent<LanguageComponent>();
  component->Register("Title", LanguageEnum::claim);
  component->Register("Panel/Level", LanguageEnum::lv, {"7"});
  EXPECT_EQ(title->text(), "") << "written when the component starts";

  engine_->Tick();
  EXPECT_EQ(title->text(), "Claim");
  EXPECT_EQ(level->text(), "Lv.7");
  EXPECT_EQ(title->languageHint(), "en");

  // No tick follows: the change reaches registered texts within Init itself, and the parameter "7"
  // is kept and filled into the new pattern.
  LanguageManager::Instance().Init(LanguageTypeEnum::Japanese);
  EXPECT_EQ(title->text(), "受け取る");
  EXPECT_EQ(level->text(), "レベル7");
  EXPECT_EQ(level->languageHint(), "ja");
}

TEST_F(LanguageComponentTest, MissingChildrenAndChildrenWithoutTextAreLoggedAndSkipped) {
  auto* component = window->AddComponent<LanguageComponent>();
  int64_t mark = LogMark();
  component->Register("Title/Nothing", LanguageEnum::claim);
  component->Register("Plain", LanguageEnum::claim);
  component->Register("Title", LanguageEnum::claim);
  // The valid third registration logs nothing and is the only one to leave an entry.
  EXPECT_EQ(ErrorsSince(mark),
            (std::vector<std::string>{"没找到多语言Text:Title/Nothing", "不是Text:Plain"}));
  EXPECT_EQ(component->entries().size(), 1u);
}

TEST_F(LanguageComponentTest, DestroyedComponentsAndTextsAreLeftAlone) {
  auto* component = window->AddComponent<LanguageComponent>();
  component->Register("Title", LanguageEnum::claim);
  component->Register("Panel/Level", LanguageEnum::lv, {"2"});
  engine_->Tick();
  engine::GameObject::Destroy(&title->gameObject());
  engine_->Tick();
  LanguageManager::Instance().Init(LanguageTypeEnum::Japanese);
  EXPECT_EQ(level->text(), "レベル2") << "a destroyed text is skipped";

  // Two texts were registered but there is one listener, since the component subscribes once for
  // all its entries.
  ASSERT_EQ(LanguageManager::Instance().OnLanguageChange.size(), 1u);
  engine::GameObject::Destroy(component);
  engine_->Tick();
  EXPECT_EQ(LanguageManager::Instance().OnLanguageChange.size(), 0u);
  // A value that no translation produces, so any late write by the destroyed component would be
  // visible.
  level->SetText("kept");
  LanguageManager::Instance().Init(LanguageTypeEnum::English);
  EXPECT_EQ(level->text(), "kept");
}

TEST_F(LanguageComponentTest, ComponentsOutlivingTheManagerDoNotCreateANewOne) {
  window->AddComponent<LanguageComponent>()->Register("Title", LanguageEnum::claim);
  engine_->Tick();
  // The manager goes first, then the window. Cleaning up the component must not call the manager
  // into existence again merely to unsubscribe.
  SharedInstances::ResetAll();
  engine::GameObject::Destroy(window);
  engine_->Tick();
  EXPECT_FALSE(LanguageManager::HasInstance());
}

}  // namespace
