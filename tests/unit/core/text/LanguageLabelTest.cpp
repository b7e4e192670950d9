/*
 * Checks a component that shows the translation of a key in the Text beside it, using a prefab and
 * two small languages written to a temporary asset root. The fixture writes the assets, starts the
 * engine, registers the component readers and then initialises the language manager, so a test can
 * instantiate a prefab at once. Labels follow a language change through the manager's
 * OnLanguageChange event, and the tests read the result from the Text of the same object.
 */
#include <gtest/gtest.h>

#include "core/text/LanguageComponentReaders.h"
#include "core/text/LanguageLabel.h"
#include "core/text/LanguageManager.h"
#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "unit/core/text/LanguageTestBase.h"

namespace {

using Texts = std::vector<std::tuple<std::string, int, std::string>>;

class LanguageLabelTest : public LanguageTestBase {
 protected:
  void SetUp() override {
    LanguageTestBase::SetUp();
    // The numbers must be those of the keys in LanguageEnum, because texts are looked up by number
    // and not by the name written next to it.
    WriteLanguages({{"English", 0, "Language/Texts/English",
                     Texts{{"claim", 30, "Claim"}, {"spin", 20, "Spin"}, {"lv", 54, "Lv.{0}"}}},
                    {"繁體中文", 8, "Language/Texts/ChineseTraditional",
                     Texts{{"claim", 30, "領取"}, {"spin", 20, "轉動"}, {"lv", 54, "等級{0}"}}}});
    // The label of "Level" comes before its text element.
    WriteAsset("Prefabs/Labelled.json", R"({
      "name": "Panel",
      "children": [
        {"name": "Title", "components": [
          {"type": "Text", "text": "placeholder"}, {"type": "LanguageLabel", "key": "claim"}]},
        {"name": "Level", "components": [
          {"type": "LanguageLabel", "key": "lv", "params": ["5"]}, {"type": "Text"}]}
      ]})");
    StartWithFixtureAssets();
    // Has to happen before a prefab is instantiated, since "LanguageLabel" entries are built by a
    // registered reader.
    RegisterLanguageComponents(engine_->resources().components());
    LanguageManager::Instance().Init(LanguageTypeEnum::English);
  }

  engine::GameObject* Instantiate(const std::string& path, std::string* error = nullptr) {
    return engine_->resources().Instantiate(path, nullptr, error);
  }
  // The child and its component must both exist, because the pointers are dereferenced unchecked;
  // tests therefore assert the root first.
  static engine::Text& TextOf(engine::GameObject* root, const char* path) {
    return *root->Find(path)->GetComponent<engine::Text>();
  }
  static LanguageLabel& LabelOf(engine::GameObject* root, const char* path) {
    return *root->Find(path)->GetComponent<LanguageLabel>();
  }
};

TEST_F(LanguageLabelTest, TemplateLabelsShowTheirKeyAndFollowTheLanguage) {
  engine::GameObject* root = Instantiate("Prefabs/Labelled");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(TextOf(root, "Title").text(), "Claim");
  // The label is listed ahead of its Text here, so this holds only if the label does not depend on
  // the Text being built first.
  EXPECT_EQ(TextOf(root, "Level").text(), "Lv.5");
  EXPECT_EQ(LabelOf(root, "Level").params(), std::vector<std::string>{"5"});
  EXPECT_EQ(LabelOf(root, "Title").curKey(), "claim");

  // Nothing touches the labels after this call: the existing objects update because Init raises
  // the change event.
  LanguageManager::Instance().Init(LanguageTypeEnum::ChineseTraditional);
  EXPECT_EQ(TextOf(root, "Title").text(), "領取");
  EXPECT_EQ(TextOf(root, "Level").text(), "等級5");
  EXPECT_EQ(TextOf(root, "Title").languageHint(), "zh-TW");
  EXPECT_EQ(LabelOf(root, "Title").curLanguage(), LanguageTypeEnum::ChineseTraditional);
}

TEST_F(LanguageLabelTest, SetKeyAndSetParamsRefreshAtOnce) {
  engine::GameObject* root = Instantiate("Prefabs/Labelled");
  ASSERT_NE(root, nullptr);
  LabelOf(root, "Title").SetKey("spin");
  EXPECT_EQ(TextOf(root, "Title").text(), "Spin");
  EXPECT_EQ(LabelOf(root, "Title").curKey(), "spin");
  LabelOf(root, "Level").SetParams({"12"});
  EXPECT_EQ(TextOf(root, "Level").text(), "Lv.12");
  LabelOf(root, "Level").SetParams({});
  EXPECT_EQ(TextOf(root, "Level").text(), "Lv.{0}") << "no parameters: the text as it is";

  int64_t mark = LogMark();
  LabelOf(root, "Title").SetKey("no_such_key");
  EXPECT_EQ(TextOf(root, "Title").text(), "no_such_key不存在");
  EXPECT_TRUE(Contains(ErrorsSince(mark), "没有此枚举信息no_such_key"));
}

TEST_F(LanguageLabelTest, DestroyedLabelsStopListening) {
  engine::GameObject* root = Instantiate("Prefabs/Labelled");
  ASSERT_NE(root, nullptr);
  // The prefab holds two labels, and each adds one listener.
  EXPECT_EQ(LanguageManager::Instance().OnLanguageChange.size(), 2u);
  engine::GameObject::Destroy(root);
  // One frame runs before the recount, so a destruction that is completed by the frame has taken
  // effect.
  engine_->Tick();
  EXPECT_EQ(LanguageManager::Instance().OnLanguageChange.size(), 0u);
}

TEST_F(LanguageLabelTest, TheReaderRefusesMalformedFields) {
  struct Case {
    const char* component;
    const char* error;
  };
  const Case cases[] = {
      {R"({"type": "LanguageLabel", "key": "claim", "params": "5"})",
       "\"params\" must be an array of strings"},
      {R"({"type": "LanguageLabel", "key": "claim", "params": [5]})",
       "\"params\" must be an array of strings"},
      {R"({"type": "LanguageLabel"})", "LanguageLabel needs a \"key\""},
      {R"({"type": "LanguageLabel", "key": 30})", "\"key\""},
  };
  // A new path for each case keeps a prefab cached under an earlier path from being returned.
  int n = 0;
  for (const Case& c : cases) {
    std::string path = "Prefabs/Bad" + std::to_string(n++);
    WriteAsset(path + ".json", std::string(R"({"name": "Bad", "components": [{"type": "Text"}, )") +
                                   c.component + "]}");
    std::string error;
    EXPECT_EQ(Instantiate(path, &error), nullptr) << c.component;
    // Only a part of the message is compared, so the reader may add context such as the place of
    // the fault.
    EXPECT_NE(error.find(c.error), std::string::npos) << c.component << ": " << error;
  }
}

}  // namespace
