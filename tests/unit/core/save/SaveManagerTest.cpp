/*
 * Runs the save manager against a real store file, a headless engine with a settable clock and two
 * small table sheets. StartGame builds that world; a test then stores a record or none, calls
 * Load, changes data or runs Tick, and compares the record in memory, the record on disk and the
 * messages sent. Load decides between using the stored record and starting a new one, while Tick
 * carries the delayed write and the daily refresh. The save manager, tables and preferences are
 * shared state that outlives a single fixture, so it has to be reset between tests.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "core/controller/SharedInstances.h"
#include "core/runtime/EventCenter.h"
#include "core/runtime/InvariantDateTime.h"
#include "core/runtime/Messages.h"
#include "core/runtime/TimeFormat.h"
#include "core/save/PrefsUtil.h"
#include "core/save/SaveManager.h"
#include "core/tables/TableManager.h"
#include "core/text/LanguageManager.h"
#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/HeadlessPlatform.h"
#include "support/TempDir.h"

namespace {

using engine::DateTime;
using Json = nlohmann::ordered_json;

// BR is listed by A and B, MX by A alone. A and B weigh 0, so they can come up through the country
// match but not through the weighted pick, where C has 1 part in 4 and D has 3.
const char* const kUserGroups =
    "GroupId,Country,Weight,NoRvTimes,WheelRewardIsB\n"
    "A,BR|MX,0,0,false\n"
    "B,US|BR,0,2,true\n"
    "C,,1,0,false\n"
    "D,IN,3,0,false\n";
// The first row's ActiveDur of 259200 seconds is three days; the second row's 60 would give a
// clearly different end time if it were used.
const char* const kNewPlayerActive =
    "NeedCash,ActiveDur,AmazonConditionDay,AmazonConditionAd,CashFirstNum,AmazonFirstNum\n"
    "2000,259200,3,10,500,300\n"
    "5000,60,1,1,1,1\n";
const char* const kUserGroupsHeaderOnly = "GroupId,Country,Weight,NoRvTimes,WheelRewardIsB\n";
const char* const kNewPlayerActiveHeaderOnly =
    "NeedCash,ActiveDur,AmazonConditionDay,AmazonConditionAd,CashFirstNum,AmazonFirstNum\n";

const DateTime kStart = DateTime::FromFields(2025, 12, 26, 3, 42, 0);

// The messages sent while it listens, by name, in order.
class SentMessages {
 public:
  // The callbacks registered here hold `this`, so the object has to stay in place for as long as
  // messages can reach it.
  SentMessages() {
    Listen<GoldChangedMsg>("Gold");
    Listen<CashChangedMsg>("Cash");
    Listen<AmazonChangedMsg>("Amazon");
    Listen<KeyChangedMsg>("Key");
    Listen<DailyRefreshMsg>("DailyRefresh");
    Listen<FragmentChangedMsg>("Fragment");
    Listen<GiveawaysTokenChangedMsg>("GiveawaysToken");
    Listen<HammerChangedMsg>("Hammer");
    Listen<BrushPropChangedMsg>("BrushProp");
    Listen<ResetPropChangedMsg>("ResetProp");
    Listen<RemovePropChangedMsg>("RemoveProp");
    Listen<ScoreChangedMsg>("Score");
    Listen<ShowCashOutGuideMsg>("ShowCashOutGuide");
    Listen<PropCountChangedMsg>("PropCount");
  }
  std::vector<std::string> names;
  ScoreChangedMsg lastScore;

 private:
  template <class M>
  void Listen(std::string name) {
    // The name is copied into the callback, and a suffix is added when a message carries
    // unexpected values, so comparing plain names also checks part of the contents.
    EventCenter::Subscribe<M>(
        this, [this, name](const M& message) { names.push_back(name + Detail(message)); });
  }
  template <class M>
  std::string Detail(const M& message) {
    // Chosen at compile time by whether the message has an AnimDur member. With AnimDur and
    // BeginValue both at 0 the plain name stays; otherwise the suffix makes the comparison fail.
    if constexpr (requires { message.AnimDur; }) {
      return message.AnimDur == 0 && message.BeginValue == 0 ? "" : "(animated)";
    } else if constexpr (std::is_same_v<M, ScoreChangedMsg>) {
      lastScore = message;
      return "";
    } else if constexpr (std::is_same_v<M, ShowCashOutGuideMsg>) {
      return message.guideType == GuideType::Cashout_Amazon ? "" : "(other guide)";
    } else {
      return "";
    }
  }
};

class SaveManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetConsoleEnabled(false);
    sink_ = engine::Log::AddSink([this](const engine::LogLine& line) {
      if (line.level == engine::LogLevel::kError) errors_.push_back(line.text);
    });
  }
  void TearDown() override {
    // Shared instances go while the engine still exists, and the sink goes after both, so errors
    // logged during the teardown still land in errors_.
    SharedInstances::ResetAll();
    engine_.reset();
    engine::Log::RemoveSink(sink_);
    engine::Log::SetConsoleEnabled(true);
  }

  // An engine at `start` whose tables are the given sheets, a store, and the player's country.
  void StartGame(DateTime start = kStart, std::string country = "BR",
                 const char* userGroups = kUserGroups,
                 const char* newPlayerActive = kNewPlayerActive) {
    dir_.Write("assets/Tables/UserGroup_UserGroup.csv", userGroups);
    dir_.Write("assets/Tables/CashOut_NewPlayerActive.csv", newPlayerActive);
    auto platform =
        std::make_unique<engine::HeadlessPlatform>(engine::HeadlessPlatformOptions{.start = start});
    // Taken before the platform is moved into the engine, which owns it from then on; the pointer
    // is good until engine_ is reset.
    platform_ = platform.get();
    engine::EngineOptions options;
    options.asset_roots = {dir_.path() / "assets"};
    engine_ = std::make_unique<engine::Engine>(std::move(platform), options);
    TableManager::Instance().LoadAll();
    PrefsUtil::AttachStore(engine::KeyValueStore::Open(dir_.path() / "prefs.db"));
    ASSERT_NE(PrefsUtil::Store(), nullptr);
    LanguageManager::Instance().SetCountryCode(country);
    messages_ = std::make_unique<SentMessages>();
    errors_.clear();  // the sheets this fixture leaves out
  }

  // What a crash right now would leave: the record as the file on disk holds it.
  std::optional<GameData> RecordOnDisk() {
    // A separate store on the same file does not see values that the attached store has yet to
    // write.
    auto store = engine::KeyValueStore::Open(dir_.path() / "prefs.db");
    if (!store || !store->HasKey(SaveManager::saveKey)) return std::nullopt;
    return GameData::FromJson(Json::parse(store->GetString(SaveManager::saveKey)));
  }

  std::string DiskRecordText() {
    auto record = RecordOnDisk();
    return record ? Text(*record) : "";
  }
  static std::string Text(const GameData& record) { return record.ToJson().dump(1); }

  void StoreRecord(const GameData& record) {
    PrefsUtil::SetObject(SaveManager::saveKey, record);
    PrefsUtil::Save();
  }

  // Frames of the engine's clock, each followed by the save manager's per-frame work.
  void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
      // The engine moves its clock first, so the delta handed to the save manager belongs to this
      // frame.
      engine_->Tick();
      save().Tick(engine_->clock().unscaledDeltaTime());
    }
  }

  static SaveManager& save() { return SaveManager::Instance(); }
  // Dereferences Data, so Load has to have made a record before this is called.
  static GameData& data() { return *SaveManager::Instance().Data; }
  std::vector<std::string>& sent() { return messages_->names; }

  TempDir dir_;
  engine::HeadlessPlatform* platform_ = nullptr;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<SentMessages> messages_;
  std::vector<std::string> errors_;
  int sink_ = 0;
};

TEST_F(SaveManagerTest, FirstStartWritesANewRecordInTheStoredForm) {
  StartGame();
  EXPECT_FALSE(PrefsUtil::HasKey(SaveManager::saveKey));
  save().Load();
  ASSERT_NE(save().Data, nullptr);

  auto store = engine::KeyValueStore::Open(dir_.path() / "prefs.db");
  // The key is spelled out instead of taken from saveKey, so a changed key, under which records
  // already stored would no longer be found, fails here.
  ASSERT_TRUE(store->HasKey("Q517Data")) << "written to disk at once";
  Json stored = Json::parse(store->GetString("Q517Data"));
  // GroupId is picked at random between A and B for BR, so the expected record borrows the one
  // that was chosen. The dates follow from the start time: 259200 seconds lead to 12/29/2025 and
  // eight days to 01/03/2026.
  Json expected = GameData::CreateNew(kStart, 259200, data().GroupId).ToJson();
  EXPECT_EQ(stored.dump(1), expected.dump(1));
  EXPECT_EQ(stored["RegisterTime"], "12/26/2025 03:42:00");
  EXPECT_EQ(stored["GiveawaysRefreshTime"], "01/03/2026 03:42:00");
  EXPECT_EQ(stored["NewPlayerActiveEndTime"], "12/29/2025 03:42:00")
      << "ActiveDur of the first NewPlayerActive row";
  EXPECT_TRUE(data().GroupId == "A" || data().GroupId == "B") << data().GroupId;
  const std::regex dateForm(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d)");
  for (const char* name : {"RegisterTime", "LastLoginTime", "LastRefreshDataTime",
                           "GiveawaysRefreshTime", "NewPlayerActiveEndTime"})
    EXPECT_TRUE(std::regex_match(stored[name].get<std::string>(), dateForm)) << name;
  EXPECT_EQ(errors_, std::vector<std::string>{});
}

TEST_F(SaveManagerTest, LoadReadsTheStoredRecordAndStampsTheLogin) {
  StartGame();
  // Made three days before the start, so its reset moment, eight days after creation, is still
  // five days ahead.
  GameData stored = GameData::CreateNew(kStart.AddDays(-3), 60, "D");
  stored.Gold = 900;
  stored.FragmentNums[2] = 4;
  StoreRecord(stored);

  save().Load();
  GameData expected = stored;
  expected.LastLoginTime = kStart;
  EXPECT_EQ(Text(data()), Text(expected)) << "the reset moment is still ahead: fragments kept";
  EXPECT_TRUE(sent().empty());
  save().Tick(1.f);
  EXPECT_EQ(DiskRecordText(), Text(data())) << "the login stamp is a change to write";
}

struct GridCase {
  double secondsSinceReset;
  double secondsToNextReset;
};

TEST_F(SaveManagerTest, LateStartKeepsTheEightDayResetGridAndClearsFragments) {
  StartGame();
  // The period is 691200 seconds, eight days. The time left is the period minus the rounded-up
  // seconds since the last reset modulo the period: 20 days are 1728000 seconds, which is 345600
  // past a grid point, so 691200 - 345600 = 345600 seconds remain, four days. Landing exactly on a
  // grid point gives a whole period, not zero.
  const GridCase cases[] = {
      {20 * 86400, 4 * 86400},  // reopened 20 days after the last reset moment
      {1, 691200 - 1},         {691200, 691200}, {16 * 86400 + 5, 691200 - 5},
      {0.5, 691200 - 1},  // seconds since are rounded up
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.secondsSinceReset);
    GameData stored = GameData::CreateNew(kStart.AddDays(-30), 60, "A");
    stored.GiveawaysRefreshTime = kStart.AddSeconds(-c.secondsSinceReset);
    stored.FragmentNums = {5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2};
    StoreRecord(stored);
    sent().clear();

    save().Load();
    EXPECT_EQ(data().GiveawaysRefreshTime, kStart.AddSeconds(c.secondsToNextReset));
    EXPECT_EQ(data().FragmentNums, std::vector<int>(11, 0));
    EXPECT_EQ(sent(), std::vector<std::string>{"Fragment"});
  }
}

TEST_F(SaveManagerTest, UnreadableStoredTextIsKeptAsideAndANewRecordStarts) {
  StartGame();
  // Some of the texts do not parse, others parse to something that is not an object; both kinds
  // are treated alike.
  for (const char* text : {"{\"Gold\": 5", "not json", "[1, 2, 3]", "\"Q517\"", "7", ""}) {
    SCOPED_TRACE(text);
    // The clock stands still, so each round uses the same backup key; without clearing, a backup
    // from the round before could satisfy the HasKey check.
    PrefsUtil::DeleteAll();
    PrefsUtil::SetString(SaveManager::saveKey, text);
    PrefsUtil::Save();
    errors_.clear();

    save().Load();
    // The key ends in the current time as year, month, day, hour, minute and second: 2025-12-26
    // 03:42:00 becomes 20251226034200.
    std::string backupKey = SaveManager::UnreadableBackupKey(kStart);
    EXPECT_EQ(backupKey, "Q517Data_unreadable_20251226034200");
    auto store = engine::KeyValueStore::Open(dir_.path() / "prefs.db");
    ASSERT_TRUE(store->HasKey(backupKey));
    EXPECT_EQ(store->GetString(backupKey), text);
    EXPECT_FALSE(errors_.empty());
    EXPECT_EQ(Text(data()), Text(GameData::CreateNew(kStart, 259200, data().GroupId)));
    EXPECT_EQ(DiskRecordText(), Text(data())) << "the new record replaces the unreadable text";
  }
}

TEST_F(SaveManagerTest, DeeplyNestedStoredRecordIsKeptAsideAndANewRecordStarts) {
  StartGame();
  // A field holding 50,000 nested arrays: walking it recursively would overflow the stack.
  std::string text =
      R"({"Gold": 5, "ADID": )" + std::string(50000, '[') + std::string(50000, ']') + "}";
  PrefsUtil::SetString(SaveManager::saveKey, text);
  PrefsUtil::Save();

  save().Load();
  auto store = engine::KeyValueStore::Open(dir_.path() / "prefs.db");
  EXPECT_EQ(store->GetString(SaveManager::UnreadableBackupKey(kStart)), text);
  EXPECT_EQ(Text(data()), Text(GameData::CreateNew(kStart, 259200, data().GroupId)));
  EXPECT_EQ(DiskRecordText(), Text(data()));
  ASSERT_FALSE(errors_.empty());
  // The stored text is over 100,000 characters long, so a message quoting it whole would break
  // this limit.
  for (const std::string& line : errors_) EXPECT_LT(line.size(), 400u) << "a bounded log line";
}

struct ResetFieldCase {
  const char* name;
  const char* member;  // the member changed in a readable record
  const char* stored;  // its stored JSON value
  const char* logged;  // what the log says about it
};

TEST_F(SaveManagerTest, RecordWithResetFieldsIsUsedAndItsOriginalTextKept) {
  StartGame();
  const ResetFieldCase cases[] = {
      {"gold out of range", "Gold", "99999999999", "member Gold is out of range (99999999999)"},
      {"date of another form", "RegisterTime", R"("2025-12-20T08:00:00")",
       "member RegisterTime is not a date-time of the form MM/dd/yyyy HH:mm:ss"},
      {"fragment out of range", "FragmentNums", "[1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 99999999999]",
       "member FragmentNums has an entry 10 that is out of range"},
      {"prize list of another length", "GiveawaysFirstGet", "[true]",
       "GiveawaysFirstGet has 1 entries instead of 11"},
      {"wrong type", "Key", R"("2")", "member Key has the wrong type"},
  };
  for (const ResetFieldCase& c : cases) {
    SCOPED_TRACE(c.name);
    PrefsUtil::DeleteAll();
    GameData record = GameData::CreateNew(kStart.AddDays(-3), 60, "B");
    record.Cash = 321;
    Json json = record.ToJson();
    // The bad value goes into the JSON because a typed field such as Gold could not hold it; the
    // record is then stored as text instead of through StoreRecord.
    json[c.member] = Json::parse(c.stored);
    std::string text = json.dump();
    PrefsUtil::SetString(SaveManager::saveKey, text);
    PrefsUtil::Save();
    errors_.clear();

    save().Load();
    EXPECT_EQ(data().Cash, 321) << "the readable fields are kept";
    EXPECT_EQ(data().GroupId, "B");
    auto store = engine::KeyValueStore::Open(dir_.path() / "prefs.db");
    EXPECT_EQ(store->GetString(SaveManager::UnreadableBackupKey(kStart)), text)
        << "on disk before the next save overwrites the record";
    // Two messages are looked for: one describing the member's problem and one listing what was
    // reset. With the parentheses right around the name, the second matches only if no other
    // member is on the list.
    bool named = false, summed = false;
    for (const std::string& line : errors_) {
      named |= line.find(c.logged) != std::string::npos;
      summed |=
          line.find(std::string("reset to their defaults (") + c.member + ")") != std::string::npos;
    }
    EXPECT_TRUE(named) << testing::PrintToString(errors_);
    EXPECT_TRUE(summed) << testing::PrintToString(errors_);
  }
}

TEST_F(SaveManagerTest, ReadableRecordKeepsNoBackup) {
  StartGame();
  StoreRecord(GameData::CreateNew(kStart.AddDays(-3), 60, "B"));
  save().Load();
  EXPECT_FALSE(PrefsUtil::HasKey(SaveManager::UnreadableBackupKey(kStart)));
  EXPECT_EQ(errors_, std::vector<std::string>{});
}

TEST_F(SaveManagerTest, RecordWithoutFragmentListsGetsThemFilled) {
  StartGame();
  PrefsUtil::SetString(SaveManager::saveKey, R"({"Gold": 5, "Key": 1})");
  save().Load();
  EXPECT_EQ(data().Gold, 5);
  EXPECT_EQ(data().FragmentNums, std::vector<int>(11, 0));
  EXPECT_EQ(data().GiveawaysFirstGet, std::vector<bool>(11, false));
  EXPECT_GT(data().GiveawaysRefreshTime, kStart) << "a record without a reset moment gets one";
  // Prize rewards are counted in FragmentNums by index, so they rely on Load having filled the
  // missing list to eleven entries.
  save().AddReward(RewardType::CashCard, 2);
  save().AddReward(RewardType::Macbook, 1);
  EXPECT_EQ(save().GetBalance(RewardType::CashCard), 2);
  EXPECT_EQ(save().GetBalance(RewardType::Macbook), 1);
}

TEST_F(SaveManagerTest, ChangedRecordIsOnDiskWithinASecond) {
  StartGame();
  save().Load();
  ASSERT_EQ(RecordOnDisk()->Gold, 0);

  // A direct field write announces nothing, so Tick has to find the change by itself. Half a
  // second is too early to write; the second half completes the second.
  data().Gold = 77;  // game code writes fields directly
  save().Tick(0.5f);
  EXPECT_EQ(RecordOnDisk()->Gold, 0);
  save().Tick(0.5f);
  EXPECT_EQ(RecordOnDisk()->Gold, 77);

  save().AddReward(RewardType::Cash, 5);
  // The wait starts again after a write: 0.9 seconds more are not enough, 0.1 on top of them are.
  save().Tick(0.9f);
  EXPECT_EQ(RecordOnDisk()->Cash, 0);
  save().Tick(0.1f);
  EXPECT_EQ(DiskRecordText(), Text(data()));
}

TEST_F(SaveManagerTest, UnchangedRecordIsNotWrittenAgain) {
  StartGame();
  save().Load();
  PrefsUtil::SetInt("probe", 1);  // a pending change that only a write would flush
  for (int i = 0; i < 3; ++i) save().Tick(1.f);
  EXPECT_TRUE(PrefsUtil::Store()->HasUnsavedChanges());
  // A real change makes the record be written, and saving the store flushes the probe along with
  // it.
  data().GuideStep = 2;
  save().Tick(1.f);
  EXPECT_FALSE(PrefsUtil::Store()->HasUnsavedChanges());
}

TEST_F(SaveManagerTest, DailyRefreshRunsOnceRightAfterEachMidnight) {
  StartGame(DateTime::FromFields(2025, 12, 26, 23, 59, 58));
  GameData stored = GameData::CreateNew(DateTime::FromFields(2025, 12, 20, 8, 0, 0), 60, "A");
  // Already refreshed on the 26th, so nothing is due until midnight, two seconds after the start.
  stored.LastRefreshDataTime = DateTime::FromFields(2025, 12, 26, 8, 0, 0);
  stored.LoginDay = 3;
  stored.GiveawaysToken = 0;
  stored.HasReceiveSignReward = true;
  StoreRecord(stored);
  save().Load();
  std::vector<DateTime> refreshes;
  EventCenter::Subscribe<DailyRefreshMsg>(
      &refreshes, [&](const DailyRefreshMsg&) { refreshes.push_back(TimeFormat::Now()); });

  RunFrames(5 * 60);
  DateTime midnight = DateTime::FromFields(2025, 12, 27);
  ASSERT_EQ(refreshes.size(), 1u);
  EXPECT_GE(refreshes[0], midnight);
  EXPECT_LT(refreshes[0], midnight.AddSeconds(0.1));
  EXPECT_EQ(data().LastRefreshDataTime, refreshes[0]);
  EXPECT_EQ(data().LoginDay, 4);
  EXPECT_EQ(data().GiveawaysToken, 1);
  EXPECT_FALSE(data().HasReceiveSignReward);
  EXPECT_EQ(std::count(sent().begin(), sent().end(), "GiveawaysToken"), 1);

  // Set back to true so that the second midnight has something to clear; the clock then jumps
  // close to the end of the 27th.
  data().HasReceiveSignReward = true;
  platform_->virtualClock().SetNow(DateTime::FromFields(2025, 12, 27, 23, 59, 58));
  RunFrames(5 * 60);
  ASSERT_EQ(refreshes.size(), 2u);
  EXPECT_GE(refreshes[1], DateTime::FromFields(2025, 12, 28));
  EXPECT_EQ(data().LoginDay, 5);
  EXPECT_FALSE(data().HasReceiveSignReward);
  EXPECT_EQ(std::count(sent().begin(), sent().end(), "GiveawaysToken"), 1)
      << "the token was still there";
  EXPECT_EQ(std::count(sent().begin(), sent().end(), "DailyRefresh"), 2);
}

TEST_F(SaveManagerTest, FirstFrameRefreshesWhenTheLastRefreshWasAnEarlierDay) {
  StartGame(DateTime::FromFields(2025, 12, 27, 10, 0, 0));
  // Last refreshed on the 25th, with two midnights gone by since: LoginDay still grows by one,
  // from 2 to 3, and 120 more frames on the same day leave it alone.
  GameData stored = GameData::CreateNew(DateTime::FromFields(2025, 12, 25, 22, 0, 0), 60, "A");
  stored.LoginDay = 2;
  StoreRecord(stored);
  save().Load();
  RunFrames(1);
  EXPECT_EQ(data().LoginDay, 3);
  RunFrames(120);
  EXPECT_EQ(data().LoginDay, 3);
}

struct KeyCase {
  int keys;
  int amount;
  bool updateText;
  int keysAfter;
  bool messageSent;
};

TEST_F(SaveManagerTest, KeysStayWithinZeroAndThreeAndOnlyAChangeIsAnnounced) {
  StartGame();
  save().Load();
  // Sums are clamped: 2 + 4 ends at 3 and 1 - 3 at 0. A count already above three is not raised,
  // so 4 + 1 stays 4 without a message, while 5 + 0 is brought down to 3 and announced. With
  // updateText false the count changes silently.
  const KeyCase cases[] = {
      {3, 1, true, 3, false},  {3, 5, true, 3, false},  {0, -1, true, 0, false},
      {0, -5, true, 0, false}, {1, 0, true, 1, false},  {2, 1, true, 3, true},
      {2, 4, true, 3, true},   {0, 1, true, 1, true},   {3, -1, true, 2, true},
      {1, -3, true, 0, true},  {2, 1, false, 3, false}, {4, 1, true, 4, false},
      {5, 0, true, 3, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.keys << " + " << c.amount);
    data().Key = c.keys;
    sent().clear();
    save().AddReward(RewardType::Key, c.amount, c.updateText);
    EXPECT_EQ(data().Key, c.keysAfter);
    EXPECT_EQ(sent(), c.messageSent ? std::vector<std::string>{"Key"} : std::vector<std::string>{});
  }
}

TEST_F(SaveManagerTest, BalanceOfEachRewardType) {
  StartGame();
  save().Load();
  GameData& d = data();
  d.Gold = 11;
  d.Cash = 22;
  d.Key = 3;
  d.Amazon = 44;
  d.Gem = 55;
  // Prize types 5 to 15 map to entries 0 to 10, so type 5 must report 100 and type 15 must report
  // 110.
  for (int i = 0; i < 11; ++i) d.FragmentNums[static_cast<size_t>(i)] = 100 + i;
  // Nonzero, so that a balance read from one of these fields would show; GetBalance gives 0 for
  // their reward types.
  d.CurScore = d.TotalScore = 66;
  d.Hammer = 7;
  d.GameAllScore = 88;
  d.PropPlus = d.PropDelete = 9;
  d.CurHammerPropsNum = 10;
  for (int value = 0; value <= 27; ++value) {
    auto type = static_cast<RewardType>(value);
    int expected = 0;
    if (type == RewardType::Gold) expected = 11;
    if (type == RewardType::Cash) expected = 22;
    if (type == RewardType::Key) expected = 3;
    if (type == RewardType::Amazon) expected = 44;
    if (type == RewardType::Gem) expected = 55;
    if (IsPrizeType(type)) expected = 100 + value - 5;
    EXPECT_EQ(save().GetBalance(type), expected) << EnumName(type);
  }
  EXPECT_EQ(save().GetBalance(RewardType::Score), 0);
  EXPECT_EQ(save().GetBalance(RewardType::Hammer), 0);
}

struct RewardRow {
  RewardType type;
  std::vector<std::string> changedMembers;  // each grows by the amount
  std::vector<std::string> withText;        // messages sent when asked to update texts
  std::vector<std::string> always;          // messages sent either way
};

std::vector<RewardRow> RewardRows() {
  // Key has no row because its clamp at three would break the rule that a balance grows by the
  // full amount. The Amazon guide is announced with or without text updates, as long as
  // FirstGetAmazon is false.
  std::vector<RewardRow> rows = {
      {RewardType::Gold, {"Gold"}, {"Gold"}, {}},
      {RewardType::Cash, {"Cash"}, {"Cash"}, {}},
      {RewardType::Amazon, {"Amazon"}, {"Amazon", "ShowCashOutGuide"}, {"ShowCashOutGuide"}},
      {RewardType::Gem, {"Gem"}, {}, {}},
      {RewardType::HammerProp, {"CurHammerPropsNum"}, {"Hammer"}, {}},
      {RewardType::ResetProp, {"CurResetPropsNum"}, {"ResetProp"}, {}},
      {RewardType::RemoveProp, {"CurRemovePropsNum"}, {"RemoveProp"}, {}},
      {RewardType::BrushProp, {"CurBrushPropsNum"}, {"BrushProp"}, {}},
      {RewardType::Score, {"CurScore", "TotalScore"}, {"Score"}, {}},
      {RewardType::Hammer, {"Hammer"}, {"Hammer"}, {}},
      {RewardType::GameAllScore, {"GameAllScore"}, {}, {}},
      {RewardType::PropPlus, {"PropPlus"}, {"PropCount"}, {}},
      {RewardType::PropDelete, {"PropDelete"}, {"PropCount"}, {}},
      {RewardType::Empty, {}, {}, {}},
      {RewardType::Giveaways, {}, {}, {}},
      {RewardType::Rate, {}, {}, {}},
  };
  for (int value = 5; value <= 15; ++value)
    rows.push_back({static_cast<RewardType>(value), {"FragmentNums"}, {"Fragment"}, {"Fragment"}});
  return rows;
}

enum class Credit { WithText, WithoutText, WithFly };

TEST_F(SaveManagerTest, EveryRewardTypeChangesItsBalanceAndSendsItsMessages) {
  StartGame();
  save().Load();
  const int amount = 7;
  for (const RewardRow& row : RewardRows()) {
    for (Credit credit : {Credit::WithText, Credit::WithoutText, Credit::WithFly}) {
      SCOPED_TRACE(testing::Message()
                   << EnumName(row.type) << " credit " << static_cast<int>(credit));
      // A new record for each round, so amounts do not add up across rounds and FirstGetAmazon is
      // false whenever the guide is expected.
      GameData before = GameData::CreateNew(kStart, 60, "A");
      before.Gold = 1000;
      before.TotalScore = 500;
      before.CurScore = 40;
      *save().Data = before;
      sent().clear();

      if (credit == Credit::WithFly)
        save().AddRewardWithFly(row.type, amount, {10.f, 20.f});
      else
        save().AddReward(row.type, amount, credit == Credit::WithText);

      // The whole record is compared, so a reward that touches a field outside its row fails. This
      // also pins that crediting Amazon leaves FirstGetAmazon as it was.
      Json expected = before.ToJson();
      for (const std::string& member : row.changedMembers) {
        if (member == "FragmentNums") {
          size_t index = static_cast<size_t>(FragmentIndex(row.type));
          expected[member][index] = expected[member][index].get<int>() + amount;
        } else {
          expected[member] = expected[member].get<int>() + amount;
        }
      }
      EXPECT_EQ(data().ToJson().dump(1), expected.dump(1));
      EXPECT_EQ(sent(), credit == Credit::WithoutText ? row.always : row.withText);
      // The score message counts from TotalScore, 500 to 507, not from CurScore, which starts at
      // 40.
      if (row.type == RewardType::Score && credit != Credit::WithoutText) {
        EXPECT_EQ(messages_->lastScore.BeginNum, 500);
        EXPECT_EQ(messages_->lastScore.EndNum, 507);
      }
    }
  }
}

TEST_F(SaveManagerTest, CostsArePaidWithNegativeAmountsAndNotClamped) {
  StartGame();
  save().Load();
  data().Cash = 100;
  // 100 - 300 gives -200: unlike keys, this balance can go below zero, so AddReward does not tell
  // whether the player can pay.
  save().AddReward(RewardType::Cash, -300);
  EXPECT_EQ(data().Cash, -200);
  data().Gold = 50;
  save().AddRewardWithFly(RewardType::Gold, -80, {});
  EXPECT_EQ(data().Gold, -30);
  data().FirstGetAmazon = true;
  sent().clear();
  save().AddReward(RewardType::Amazon, 10);
  EXPECT_EQ(sent(), std::vector<std::string>{"Amazon"}) << "the gift-card guide ran already";
}

struct SaturationCase {
  int balance;
  int amount;
  int after;
};

TEST_F(SaveManagerTest, BalancesStopAtTheIntLimitsInsteadOfWrapping) {
  StartGame();
  save().Load();
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  // Just the end result is limited: kMax + kMin is -1 by plain addition, while kMax + 1 stays at
  // kMax where a wrapping 32-bit sum would give kMin.
  const SaturationCase cases[] = {
      {kMax - 5, 10, kMax}, {kMax, 1, kMax},    {kMax, kMax, kMax}, {kMin + 5, -10, kMin},
      {kMin, -1, kMin},     {kMin, kMin, kMin}, {kMax, kMin, -1},   {kMax - 5, 5, kMax},
      {100, -300, -200},    {kMin, kMax, -1},   {0, kMax, kMax},
  };
  // Macbook stands for the prize types, whose balances live in the list and not in fields of their
  // own.
  for (RewardType type : {RewardType::Gold, RewardType::Cash, RewardType::Amazon, RewardType::Gem,
                          RewardType::Hammer, RewardType::PropPlus, RewardType::Macbook}) {
    for (const SaturationCase& c : cases) {
      SCOPED_TRACE(testing::Message() << EnumName(type) << " " << c.balance << " + " << c.amount);
      GameData& d = data();
      int* field = type == RewardType::Gold     ? &d.Gold
                   : type == RewardType::Cash   ? &d.Cash
                   : type == RewardType::Amazon ? &d.Amazon
                   : type == RewardType::Gem    ? &d.Gem
                   : type == RewardType::Hammer ? &d.Hammer
                   : type == RewardType::PropPlus
                       ? &d.PropPlus
                       : &d.FragmentNums[static_cast<size_t>(FragmentIndex(type))];
      *field = c.balance;
      save().AddReward(type, c.amount);
      EXPECT_EQ(*field, c.after);
    }
  }
}

TEST_F(SaveManagerTest, ResetFragmentsAndAdsWatched) {
  StartGame();
  save().Load();
  data().FragmentNums = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  save().ResetFragments();
  EXPECT_EQ(data().FragmentNums, std::vector<int>(11, 0));
  EXPECT_EQ(sent(), std::vector<std::string>{"Fragment"});
  save().OnAdWatched();
  save().OnAdWatched();
  EXPECT_EQ(data().WatchAdTimes, 2);
}

// New records made without storage, so each Load makes one.
std::map<std::string, int> GroupsOfNewRecords(int records) {
  PrefsUtil::AttachStore(nullptr);
  std::map<std::string, int> groups;
  for (int i = 0; i < records; ++i) {
    SaveManager::Instance().Load();
    // operator[] starts a missing group at 0, and a group that was not picked gets no entry, which
    // the size and count checks rely on.
    ++groups[SaveManager::Instance().Data->GroupId];
  }
  return groups;
}

TEST_F(SaveManagerTest, CountryListedByTwoGroupsPicksOneOfThem) {
  StartGame(kStart, "BR");
  auto groups = GroupsOfNewRecords(100);
  EXPECT_EQ(groups.size(), 2u);
  // An even pick gives about 50 each in 100 records, so a floor of 20 leaves wide room for chance.
  EXPECT_GT(groups["A"], 20) << "weights play no part among the country's groups";
  EXPECT_GT(groups["B"], 20);
}

TEST_F(SaveManagerTest, CountryListedByOneGroupAlwaysPicksIt) {
  StartGame(kStart, "MX");
  EXPECT_EQ(GroupsOfNewRecords(20), (std::map<std::string, int>{{"A", 20}}));
}

TEST_F(SaveManagerTest, CountryListedByNoGroupPicksByWeight) {
  for (const char* country : {"JP", ""}) {
    SCOPED_TRACE(country);
    StartGame(kStart, country);
    auto groups = GroupsOfNewRecords(400);
    EXPECT_EQ(groups.count("A") + groups.count("B"), 0u) << "weight 0 is never picked";
    // With weights of 1 and 3, 400 records give about 100 times C and 300 times D; both bounds
    // leave room for chance.
    EXPECT_GT(groups["C"], 50);
    EXPECT_GT(groups["D"], 2 * groups["C"]) << "D weighs three times C";
    // StartGame builds a new engine before its assignment drops the old one, so the old one has to
    // be gone before the next round.
    SharedInstances::ResetAll();
    engine_.reset();
  }
}

TEST_F(SaveManagerTest, EmptySheetsAreLoggedAndTheRecordStillStarts) {
  StartGame(kStart, "BR", kUserGroupsHeaderOnly, kNewPlayerActiveHeaderOnly);
  save().Load();
  ASSERT_NE(save().Data, nullptr);
  EXPECT_EQ(data().GroupId, "");
  // With no row to take ActiveDur from, nothing is added and the active time ends where it starts.
  EXPECT_EQ(data().NewPlayerActiveEndTime, kStart);
  EXPECT_EQ(errors_.size(), 2u);
  EXPECT_TRUE(RecordOnDisk());
}

}  // namespace
