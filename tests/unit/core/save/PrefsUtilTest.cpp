/*
 * Exercises typed reads and writes over a key-value store in a temporary directory: enums as their
 * names, ints with a range check, and objects as JSON text. SetUp attaches a new store and then
 * starts counting error lines. The count lets a test tell an absent key, which falls back
 * silently, from an unusable value, which falls back and logs an error.
 */
#include <gtest/gtest.h>

#include "core/controller/SharedInstances.h"
#include "core/save/GameData.h"
#include "core/save/PrefsUtil.h"
#include "engine/base/Log.h"
#include "rewards/RewardSource.h"
#include "rewards/RewardType.h"
#include "support/TempDir.h"

namespace {

class PrefsUtilTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PrefsUtil::AttachStore(engine::KeyValueStore::Open(dir_.path() / "prefs.db"));
    ASSERT_NE(PrefsUtil::Store(), nullptr);
    engine::Log::SetConsoleEnabled(false);
    // The comparison adds 1 or 0, so warnings do not count.
    sink_ = engine::Log::AddSink(
        [this](const engine::LogLine& line) { errors_ += line.level == engine::LogLevel::kError; });
  }
  void TearDown() override {
    engine::Log::RemoveSink(sink_);
    engine::Log::SetConsoleEnabled(true);
    SharedInstances::ResetAll();
  }
  int ErrorsLogged() const { return errors_; }

  TempDir dir_;
  int sink_ = 0;
  int errors_ = 0;
};

TEST_F(PrefsUtilTest, EnumIsStoredAsItsName) {
  PrefsUtil::SetEnum("reward", RewardType::LV_Bag);
  EXPECT_EQ(PrefsUtil::GetString("reward"), "LV_Bag");
  EXPECT_EQ(PrefsUtil::GetEnum("reward", RewardType::Empty), RewardType::LV_Bag);
  PrefsUtil::SetEnum("source", RewardSource::GiftBox);
  EXPECT_EQ(PrefsUtil::GetString("source"), "GiftBox");
  EXPECT_EQ(PrefsUtil::GetEnum("source", RewardSource::Wheel), RewardSource::GiftBox);
  EXPECT_EQ(ErrorsLogged(), 0);
}

TEST_F(PrefsUtilTest, EnumReadGivesTheDefaultWhenAbsentOrUnnamed) {
  EXPECT_EQ(PrefsUtil::GetEnum("absent", RewardType::Gem), RewardType::Gem);
  EXPECT_EQ(ErrorsLogged(), 0);
  // RewardType has a Gold, but the lower-case text does not name it. The int stored next is not
  // accepted as an enum either, which makes two errors.
  PrefsUtil::SetString("reward", "gold");
  EXPECT_EQ(PrefsUtil::GetEnum("reward", RewardType::Key), RewardType::Key);
  PrefsUtil::SetInt("number", 1);
  EXPECT_EQ(PrefsUtil::GetEnum("number", RewardType::Key), RewardType::Key);
  EXPECT_EQ(ErrorsLogged(), 2);
}

TEST_F(PrefsUtilTest, EnumValueWithoutANameIsNotStored) {
  PrefsUtil::SetEnum("reward", static_cast<RewardType>(99));
  EXPECT_FALSE(PrefsUtil::HasKey("reward"));
  EXPECT_EQ(ErrorsLogged(), 1);
}

TEST_F(PrefsUtilTest, StoredIntBeyondTheIntRangeGivesTheDefault) {
  struct Case {
    int64_t stored;
    int read;
  };
  const Case cases[] = {
      {1, 1},
      {-7, -7},
      {2147483647, 2147483647},
      {-2147483648LL, -2147483648LL},
      {4294967297LL, 5},  // would read as 1, a flag turned on
      {2147483648LL, 5},
      {-2147483649LL, 5},
  };
  for (const Case& c : cases) {
    // Goes straight to the store to plant values wider than the int that GetInt returns; three of
    // the seven do not fit, hence three errors.
    PrefsUtil::Store()->SetInt("n", c.stored);
    EXPECT_EQ(PrefsUtil::GetInt("n", 5), c.read) << c.stored;
  }
  EXPECT_EQ(ErrorsLogged(), 3);
  // Read after the error count, which therefore covers the int cases alone.
  PrefsUtil::Store()->SetInt("flag", 4294967297LL);
  EXPECT_FALSE(PrefsUtil::GetBool("flag", false));
}

TEST_F(PrefsUtilTest, ObjectIsStoredAsItsJsonText) {
  GameData data =
      GameData::CreateNew(engine::DateTime::FromFields(2025, 12, 26, 3, 42, 0), 60, "A");
  data.Gold = 1234;
  data.SaveStarData = {{1, 2, 3}};
  PrefsUtil::SetObject("record", data);
  EXPECT_EQ(PrefsUtil::GetString("record"), data.ToJson().dump());
  EXPECT_EQ(PrefsUtil::GetObject<GameData>("record"), data);
  PrefsUtil::Save();

  // A second store opened on the same file sees what Save put on disk, not what the attached store
  // holds in memory.
  auto reopened = engine::KeyValueStore::Open(dir_.path() / "prefs.db");
  ASSERT_NE(reopened, nullptr);
  auto json = nlohmann::ordered_json::parse(reopened->GetString("record"));
  EXPECT_EQ(GameData::FromJson(json), data);
}

TEST_F(PrefsUtilTest, ObjectReadGivesNothingWhenAbsentOrUnreadable) {
  EXPECT_FALSE(PrefsUtil::GetObject<GameData>("absent"));
  EXPECT_EQ(ErrorsLogged(), 0);
  // This text is cut off and cannot be parsed; the next one parses but is not an object. Both give
  // an empty result.
  PrefsUtil::SetString("record", "{\"Gold\": ");
  EXPECT_FALSE(PrefsUtil::GetObject<GameData>("record"));
  PrefsUtil::SetString("record", "[1, 2]");
  EXPECT_FALSE(PrefsUtil::GetObject<GameData>("record"));
  EXPECT_EQ(ErrorsLogged(), 2);
}

}  // namespace
