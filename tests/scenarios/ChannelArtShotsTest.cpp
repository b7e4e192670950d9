// The cash-out pictures as the game loads them: every payment channel has its five pictures at
// their sizes, and every order state its tag and its sliced card background. Contact sheets of
// them are laid out on screen: the channels in two sheets of thirteen (name, card, icon, logo,
// bubble, reward card), and the order cards stretched with their tag and ink texts on them in
// English, German (long words) and Thai. The sheets are written as pictures only when
// CHIPMERGE_SHOTS_DIR names a folder (into its "channel-art" folder).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "cashout/PayChannel.h"
#include "core/controller/GameConst.h"
#include "core/controller/MainController.h"
#include "core/runtime/ResLoader.h"
#include "core/windows/UIManager.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/GameHarness.h"
#include "support/ShotsFolder.h"

namespace {

// Six columns of 176 (the name and five pictures) take 1056 of the 1080 width, so a seventh column
// would not fit.
constexpr float kSheetCell = 176;
constexpr float kSheetRow = 140;
// Thirteen rows of 140 take 1820 of the 1920 height; more rows or taller ones would run off the
// screen.
constexpr int kChannelsPerSheet = 13;

// The prefix is joined with a channel's name to make the sprite name, and size is the native size
// that sprite must have.
struct ChannelPicture {
  const char* prefix;
  engine::Vec2 size;
};

// The last prefix is joined with every channel's name like the other four, whatever word it
// contains.
constexpr ChannelPicture kChannelPictures[] = {
    {"Card_", {120, 96}},      {"Icon_", {128, 128}},          {"card_logo_", {128, 128}},
    {"pay_bubble_", {96, 64}}, {"reward_paypal_", {192, 160}},
};

// Tag and background are sprite names in the cash-out atlas, while the two keys are looked up as
// texts in the running language. Outline colours the rim of the tag's text.
struct StatePicture {
  const char* tag;
  const char* background;
  const char* tagKey;
  const char* bodyKey;
  engine::Color outline;
};

// Takes 0xRRGGBB and gives an opaque colour: 0x3b2466 becomes 59/255, 36/255, 102/255. Red is not
// masked, so a value above 0xffffff would push it past 1.
constexpr engine::Color ChannelArtColour(unsigned rgb) {
  return {static_cast<float>(rgb >> 16) / 255.f, static_cast<float>((rgb >> 8) & 0xff) / 255.f,
          static_cast<float>(rgb & 0xff) / 255.f, 1};
}

constexpr engine::Color kInk = ChannelArtColour(0x3b2466);

// The order states' pictures as an order card pairs them, with texts they carry.
const StatePicture kStatePictures[] = {
    {"state_tag1", "state_bg1", "redeem_task_text13", "redeem_task_text3",
     ChannelArtColour(0x97460a)},
    {"state_tag2", "state_bg1", "redeem_page_text16", "redeem_page_text15",
     ChannelArtColour(0x163f8a)},
    {"state_tag3", "state_bg3", "redeem_page_text11", "redeem_task_text17",
     ChannelArtColour(0x43198a)},
    {"state_tag4", "state_bg4", "redeem_page_text16", "redeem_page_text7",
     ChannelArtColour(0x6e0f1c)},
};

class ChannelArtSheets : public ::testing::Test {
 protected:
  // The language goes into the harness options, so it has to be known at construction; that is why
  // the derived fixtures pass it up.
  explicit ChannelArtSheets(const char* language) : game_(FullSizeScreen(language)) {}

  // Static because it runs while game_ is still being built. The fixed positions on the sheets are
  // laid out for this 1080 by 1920 screen.
  static GameOptions FullSizeScreen(const char* language) {
    GameOptions options = GameHarness::Defaults();
    options.language = language;
    options.width = 1080;
    options.height = 1920;
    return options;
  }

  // The result can be null for a missing picture, so the tests check it before they read its size
  // or border.
  const engine::Sprite* Picture(const char* atlas, const std::string& name) {
    return ResLoader::Instance().GetSprite(atlas, name);
  }

  // A full-screen sheet on the top layer, over an opaque backdrop.
  engine::GameObject* NewSheet() {
    engine::GameObject& layer =
        UIManager::Instance().GetLayerParent(UILayer::PromptLayer)->gameObject();
    engine::GameObject* sheet = layer.CreateChild("ChannelArtSheet");
    // Anchors at opposite corners with a zero size delta make the sheet follow the size of its
    // layer.
    sheet->transform().SetAnchors({0, 0}, {1, 1});
    sheet->transform().SetSizeDelta({0, 0});
    sheet->AddComponent<engine::Image>()->SetColor(ChannelArtColour(0x8d8cff));
    return sheet;
  }

  // Draws the sprite at the given size, whatever its native one. A null sprite still makes a node,
  // named "Missing". The image is returned so that a caller can switch it to sliced.
  engine::Image* Place(engine::GameObject& parent, const engine::Sprite* sprite,
                       engine::Vec2 position, engine::Vec2 size) {
    engine::GameObject* node = parent.CreateChild(sprite ? sprite->name : "Missing");
    node->transform().SetSizeDelta(size);
    node->transform().SetLocalPosition(position);
    auto* image = node->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    return image;
  }

  // At its native size, or shrunk to fit a sheet cell.
  void PlaceInCell(engine::GameObject& parent, const engine::Sprite* sprite,
                   engine::Vec2 position) {
    // The sprite must not be null here, unlike in Place.
    engine::Vec2 size = sprite->size();
    // One factor for both sides keeps the proportions, and the 1 stops small pictures from
    // growing. A 192x160 picture gets min(1, 168/192, 134/160) = 0.8375 and is drawn about
    // 161x134; a 128x128 one stays as it is.
    float fit = std::min({1.f, (kSheetCell - 8) / size.x, (kSheetRow - 6) / size.y});
    Place(parent, sprite, position, {size.x * fit, size.y * fit});
  }

  engine::Text* Label(engine::GameObject& parent, const std::string& text, engine::Vec2 position,
                      engine::Vec2 size, int fontSize) {
    engine::GameObject* node = parent.CreateChild("Label");
    node->transform().SetSizeDelta(size);
    node->transform().SetLocalPosition(position);
    auto* label = node->AddComponent<engine::Text>();
    label->SetFontName("Bold");
    // The text may shrink to half its font size to fit the box, so 34 can go down to 17. Long
    // translations depend on this.
    label->SetBestFit(true, fontSize / 2, fontSize);
    label->SetHorizontalOverflow(engine::HorizontalOverflow::kOverflow);
    label->SetAlignment(engine::TextAlignment::kMiddleCenter);
    label->SetText(text);
    return label;
  }

  void Shot(const std::string& name) {
    // The frame lets changes just made to the sheet reach the screen before the picture is taken.
    // It runs even when no picture is written.
    game_.Frames(1);
    if (auto dir = ShotsFolder("channel-art")) {
      EXPECT_TRUE(game_.session().Screenshot((*dir / name).string()));
    }
  }

  GameHarness game_;
};

class ChannelArtShotsTest : public ChannelArtSheets {
 protected:
  ChannelArtShotsTest() : ChannelArtSheets("en") {}
};

class StateArtShotsTest : public ChannelArtSheets,
                          public ::testing::WithParamInterface<const char*> {
 protected:
  // GetParam is static and its value is set before the fixture is constructed, so it can be read
  // here although the parameter base is built after ChannelArtSheets.
  StateArtShotsTest() : ChannelArtSheets(GetParam()) {}
};

TEST_F(ChannelArtShotsTest, EveryChannelHasItsFivePicturesAtTheirSizes) {
  game_.Frames(1);
  // The channels come from the enum's name table, so a channel added there is checked without a
  // change here.
  const auto& channels = EnumNameTable<PayChannel>::entries;
  std::vector<engine::GameObject*> sheets;
  for (size_t i = 0; i < channels.size(); ++i) {
    // Index 0 opens the first sheet, so sheets.back() is valid from the start; index 13 opens the
    // second.
    if (i % kChannelsPerSheet == 0) sheets.push_back(NewSheet());
    engine::GameObject& sheet = *sheets.back();
    const std::string channel(channels[i].second);
    // Row centres run from 840 for the first channel of a sheet down to -840 for the thirteenth.
    float y = 910 - kSheetRow / 2 - static_cast<float>(i % kChannelsPerSheet) * kSheetRow;
    float x = -448;
    Label(sheet, channel, {x, y}, {kSheetCell - 8, 60}, 34)->SetOutline(kInk, 3);
    for (const ChannelPicture& picture : kChannelPictures) {
      // Moving on before the lookup leaves a gap for a missing picture instead of shifting the
      // later ones into its column. The centres are -272, -96, 80, 256 and 432.
      x += kSheetCell;
      const engine::Sprite* sprite = Picture(GameConst::AtlasCashOutCard, picture.prefix + channel);
      if (!sprite) {
        // The loop goes on after a failure, so one run names all the missing pictures.
        ADD_FAILURE() << "no picture " << picture.prefix << channel;
        continue;
      }
      EXPECT_EQ(sprite->size().x, picture.size.x) << sprite->name;
      EXPECT_EQ(sprite->size().y, picture.size.y) << sprite->name;
      PlaceInCell(sheet, sprite, {x, y});
    }
  }
  for (size_t i = 0; i < sheets.size(); ++i) {
    // The sheets lie on top of each other with opaque backdrops, so one alone is left active for
    // its shot.
    for (size_t other = 0; other < sheets.size(); ++other) sheets[other]->SetActive(other == i);
    Shot("channels_" + std::to_string(i + 1) + ".png");
  }
}

TEST_P(StateArtShotsTest, TheOrderStatesHaveSlicedTagsAndBackgrounds) {
  game_.Frames(1);
  engine::GameObject* sheet = NewSheet();
  float y = 740;
  for (const StatePicture& state : kStatePictures) {
    SCOPED_TRACE(state.tag);
    const engine::Sprite* tag = Picture(GameConst::AtlasCashOut, state.tag);
    const engine::Sprite* background = Picture(GameConst::AtlasCashOut, state.background);
    // Fatal checks, because the lines below read through both pointers.
    ASSERT_NE(tag, nullptr);
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(tag->size().x, 220);
    EXPECT_EQ(tag->size().y, 64);
    EXPECT_GT(tag->border.left, 0) << "the tag stretches between its ends";
    EXPECT_GT(tag->border.right, 0);
    // With no top or bottom border the tag can be widened but not made taller, which is why it is
    // placed below at its native height of 64.
    EXPECT_EQ(tag->border.top + tag->border.bottom, 0) << "the tag keeps its height";
    EXPECT_EQ(background->size().x, 960);
    EXPECT_EQ(background->size().y, 360);
    EXPECT_FALSE(background->border.IsZero());

    // Drawn 20 higher than its native 360, so the slicing is put to use.
    Place(*sheet, background, {0, y}, {960, 380})->SetType(engine::ImageType::kSliced);
    Place(*sheet, tag, {-250, y + 120}, {360, 64})->SetType(engine::ImageType::kSliced);
    Label(*sheet, MainController::GetTextByName(state.tagKey), {-244, y + 122}, {260, 56}, 38)
        ->SetOutline(state.outline, 4);
    Label(*sheet, "$ 1,000.00", {0, y + 20}, {800, 90}, 72)->SetColor(kInk);
    engine::Text* body =
        Label(*sheet, MainController::GetTextByName(state.bodyKey), {0, y - 100}, {800, 110}, 44);
    // Replaces the bold font and the overflow that Label sets: a body text has to break into lines
    // within its 800 width.
    body->SetFontName("Regular");
    body->SetHorizontalOverflow(engine::HorizontalOverflow::kWrap);
    body->SetColor(kInk);
    // Cards are 380 high, so a step of 410 leaves 30 between them. Their centres are 740, 330, -80
    // and -490.
    y -= 410;
  }
  // Below the cards the tags appear once more at native size and unsliced, to compare with the
  // stretched ones. After the loop y is -900, so this row sits at -760, under the last card's edge
  // at -680.
  float x = -390;
  for (const StatePicture& state : kStatePictures) {
    Place(*sheet, Picture(GameConst::AtlasCashOut, state.tag), {x, y + 140}, {220, 64});
    x += 260;
  }
  // The language in the name keeps the three runs from overwriting each other's picture.
  Shot(std::string("states_") + GetParam() + ".png");
}

// The parameter becomes the test's name suffix, where GoogleTest accepts only letters, digits and
// underscores; a code such as "pt-br" would need changing first.
INSTANTIATE_TEST_SUITE_P(Languages, StateArtShotsTest, ::testing::Values("en", "de", "th"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
