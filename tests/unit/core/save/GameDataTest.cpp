/*
 * Checks how a player record turns into JSON and back: the stored member order, the defaults, and
 * what happens to values that do not fit. The reference is one JSON text of a new record;
 * CreateNew must reproduce it, and a variant with changed values must survive FromJson followed by
 * ToJson. The damaged-input tests hold a log-capturing object while they read, because a skipped
 * member shows both as a default in the record and as a logged line. Reading fails as a whole when
 * the JSON is not an object; a bad member costs just that member.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/GameData.h"
#include "engine/base/Log.h"

namespace {

using engine::DateTime;
using Json = nlohmann::ordered_json;

// The error and warning lines logged while it lives.
class LoggedProblems {
 public:
  // The sink's lambda holds `this`, so the object has to stay where it was built until the
  // destructor removes the sink; a sink left behind would write into a destroyed vector.
  LoggedProblems() {
    engine::Log::SetConsoleEnabled(false);
    sink_ = engine::Log::AddSink([this](const engine::LogLine& line) {
      if (line.level >= engine::LogLevel::kWarning) lines.push_back(line.text);
    });
  }
  ~LoggedProblems() {
    engine::Log::RemoveSink(sink_);
    engine::Log::SetConsoleEnabled(true);
  }
  std::vector<std::string> lines;

 private:
  int sink_;
};

const DateTime kNow = DateTime::FromFields(2025, 12, 26, 3, 42, 0);

// Every member of a new record, in the stored order, with its value.
const char* const kNewRecordJson = R"({
  "RegisterTime": "12/26/2025 03:42:00",
  "LastLoginTime": "12/26/2025 03:42:00",
  "LastRefreshDataTime": "12/26/2025 03:42:00",
  "ADID": "",
  "WatchAdTimes": 0,
  "PlayGameTimes": 0,
  "LoginDay": 1,
  "GroupId": "G7",
  "GetMoreKeysTimes": 0,
  "Key": 0,
  "TotalOpenBoxTimes": 0,
  "PlayWheelTimes": 0,
  "Gold": 0,
  "Amazon": 0,
  "Cash": 0,
  "Gem": 0,
  "FirstGetCash": false,
  "FirstGetAmazon": false,
  "GiveawaysToken": 1,
  "GiveawaysFirstGet": [false, false, false, false, false, false, false, false, false, false, false],
  "GiveawaysRefreshTime": "01/03/2026 03:42:00",
  "FragmentNums": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
  "GiveawaysPlayCount": 0,
  "SendOpenBoxTimes": 0,
  "WheelPlayCount": 0,
  "OpenGiftBoxTimes": 0,
  "GetGiftTimes": 0,
  "UseItemCount": 0,
  "HasFbReward": false,
  "CurHammerPropsNum": 5,
  "CurResetPropsNum": 5,
  "CurRemovePropsNum": 5,
  "CurBrushPropsNum": 5,
  "SaveStarData": [],
  "IsGameGuide": false,
  "CurLevel": 1,
  "CurScore": 0,
  "TotalScore": 0,
  "CurResurgenceTimes": 0,
  "StarCount": 0,
  "TotalStar": 0,
  "GuideStep": 0,
  "GameCurScore": 0,
  "ClearUpTimes": 0,
  "NewPlayerSteps": 12,
  "GameCurMergeMaxNum": 0,
  "GameCurMergeCount": 0,
  "GameCurScoreGift": 0,
  "GameIsCanContinue": false,
  "Hammer": 1,
  "NewPlayerActiveEndTime": "12/26/2025 04:42:00",
  "oldGoldTemp": 0,
  "oldCashTemp": 0,
  "oldScoreAllTemp": 0,
  "GameAllScore": 0,
  "GameBestScore": 0,
  "LastWheelGrade": 0,
  "ShowIV": false,
  "MoveStep": 0,
  "PropPlus": 1,
  "PropDelete": 1,
  "GetGemTimesOutNewPlayerCash": 0,
  "HasReceiveSignReward": false,
  "HasShowSignReward": false,
  "SignIndex": 0,
  "CashOutBindIndex": -1,
  "GemRewardIndex": 0
})";

// ordered_json iterates in insertion order, so comparing two of these lists checks order as well
// as presence.
std::vector<std::string> MemberNames(const Json& json) {
  std::vector<std::string> names;
  for (const auto& [name, value] : json.items()) names.push_back(name);
  return names;
}

TEST(GameDataTest, NewRecordHasEveryFieldAndDefaultInStoredOrder) {
  Json expected = Json::parse(kNewRecordJson);
  Json actual = GameData::CreateNew(kNow, 3600, "G7").ToJson();
  EXPECT_EQ(MemberNames(actual), MemberNames(expected));
  // Comparing the text also catches a change of number type, since 0 and 0.0 are equal as JSON
  // values but print differently.
  EXPECT_EQ(actual.dump(1), expected.dump(1));
}

// The class defaults are not those of a new record: GiveawaysToken is 0 here but 1 in a new
// record, and the four prop counts are 0 instead of 5.
TEST(GameDataTest, ReadingStartsFromTheClassDefaults) {
  auto read = GameData::FromJson(Json::object());
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, GameData{});
  Json json = read->ToJson();
  for (const auto& [name, value] : json.items()) {
    SCOPED_TRACE(name);
    // The two nonzero defaults are picked out by name first, as the general number branch below
    // would expect 0 for them.
    if (name == "NewPlayerSteps") {
      EXPECT_EQ(value, 12);
    } else if (name == "CashOutBindIndex") {
      EXPECT_EQ(value, -1);
    } else if (value.is_number()) {
      EXPECT_EQ(value, 0);
    } else if (value.is_boolean()) {
      EXPECT_EQ(value, false);
    } else if (name.ends_with("Time")) {
      EXPECT_EQ(value, "01/01/0001 00:00:00");
    } else if (name == "GiveawaysFirstGet" || name == "FragmentNums") {
      EXPECT_EQ(value.size(), 11u) << "the lists are always there";
      // A JSON number and a JSON boolean do not compare equal, so the two alternatives serve the
      // two lists: 0 for FragmentNums, false for GiveawaysFirstGet.
      for (const auto& entry : value) EXPECT_TRUE(entry == 0 || entry == false);
    } else {
      EXPECT_TRUE(value == "" || value == Json::array()) << value.dump();
    }
  }
}

// Gives every member a value of its type that differs from the new record's and from every other
// member's, so a member read into the wrong field or not read at all shows.
Json EveryMemberChanged() {
  Json json = Json::parse(kNewRecordJson);
  int n = 100;
  for (auto& [name, value] : json.items()) {
    ++n;
    if (value.is_number()) {
      value = n;
    } else if (value.is_boolean()) {
      value = true;
    } else if (name.ends_with("Time")) {
      // The remainders keep the parts in range; the day stays at or below 28, valid in any month.
      // RegisterTime comes first with n = 101, giving month 101 % 12 + 1 = 6, day 101 % 28 + 1 =
      // 18 and time 05:41:47, the seconds being 707 % 60.
      value = fmt::format("{:02}/{:02}/2030 {:02}:{:02}:{:02}", n % 12 + 1, n % 28 + 1, n % 24,
                          n % 60, (n * 7) % 60);
    } else if (value.is_string()) {
      value = "text" + std::to_string(n);
    } else if (name == "FragmentNums") {
      for (int i = 0; i < 11; ++i) value[i] = n + i;
    } else if (name == "GiveawaysFirstGet") {
      for (int i = 0; i < 11; i += 2) value[i] = true;
    } else if (name == "SaveStarData") {
      value =
          Json::parse(R"([{"r": 1, "c": 2, "ColorIndex": 3}, {"r": 4, "c": 0, "ColorIndex": -1}])");
    }
  }
  return json;
}

TEST(GameDataTest, JsonRoundTripKeepsEveryMember) {
  Json changed = EveryMemberChanged();
  auto read = GameData::FromJson(changed);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->ToJson().dump(1), changed.dump(1));
  // Checks against hand-written values catch a mistake that reading and writing make alike, such
  // as two swapped members, which the round trip alone would hide.
  EXPECT_EQ(read->SaveStarData[1], (SaveStarInfo{4, 0, -1}));
  EXPECT_EQ(read->RegisterTime, DateTime::FromFields(2030, 6, 18, 5, 41, 47));
  EXPECT_EQ(GameData::FromJson(read->ToJson()), read);
}

TEST(GameDataTest, MissingMembersKeepTheirDefaults) {
  auto read = GameData::FromJson(Json::parse(R"({"Gold": 250, "Key": 2, "GroupId": "B"})"));
  ASSERT_TRUE(read);
  GameData expected;
  expected.Gold = 250;
  expected.Key = 2;
  expected.GroupId = "B";
  EXPECT_EQ(*read, expected);
}

// Nothing is converted: digits in a string, 2.5, a 1 for a flag and a null are refused, and
// 3000000000 is above the int limit of 2147483647. The member named Unknown adds no log line,
// which is why ten lines are expected for ten names.
TEST(GameDataTest, MembersOfTheWrongTypeAreSkippedAndLogged) {
  LoggedProblems log;
  auto read = GameData::FromJson(Json::parse(R"({
    "Gold": "12", "Key": 2.5, "Gem": 3000000000, "FirstGetCash": 1, "GroupId": 5,
    "RegisterTime": "2025-12-26 03:42:00", "GiveawaysFirstGet": [true, 1],
    "SaveStarData": {"r": 1}, "LoginDay": null, "Cash": 40, "Amazon": -7, "ShowIV": true,
    "NewPlayerSteps": true, "Unknown": "ignored"
  })"));
  ASSERT_TRUE(read);
  GameData expected;
  expected.Cash = 40;
  expected.Amazon = -7;
  expected.ShowIV = true;
  EXPECT_EQ(*read, expected);
  const char* skipped[] = {"Gold",
                           "Key",
                           "Gem",
                           "FirstGetCash",
                           "GroupId",
                           "RegisterTime",
                           "GiveawaysFirstGet",
                           "SaveStarData",
                           "LoginDay",
                           "NewPlayerSteps"};
  EXPECT_EQ(log.lines.size(), std::size(skipped));
  for (const char* name : skipped) {
    bool named = false;
    // The spaces around the name keep a short one such as Key from matching inside a longer word.
    for (const auto& line : log.lines)
      named |= line.find(std::string(" ") + name + " ") != line.npos;
    EXPECT_TRUE(named) << name;
  }
}

TEST(GameDataTest, ResetFieldsAreNamedAndTheAdvertisingIdNeverLogged) {
  LoggedProblems log;
  std::vector<std::string> reset;
  auto read = GameData::Read(Json::parse(R"({
    "ADID": 38400000811, "Gold": 99999999999, "Cash": -99999999999, "GroupId": "B",
    "LastLoginTime": "12/26/2025 3:42"
  })"),
                             reset);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->GroupId, "B");
  EXPECT_EQ(read->Gold, 0);
  // The names come back in the record's stored order, not in that of the input, where ADID stands
  // first and LastLoginTime last. The log lines follow the same order, and the indexes used below
  // depend on it.
  EXPECT_EQ(reset, (std::vector<std::string>{"LastLoginTime", "ADID", "Gold", "Cash"}));
  ASSERT_EQ(log.lines.size(), 4u);
  for (const auto& line : log.lines) EXPECT_EQ(line.find("38400000811"), line.npos) << line;
  EXPECT_NE(log.lines[1].find("member ADID has the wrong type"), std::string::npos);
  EXPECT_NE(log.lines[2].find("member Gold is out of range (99999999999)"), std::string::npos);
  EXPECT_NE(log.lines[3].find("member Cash is out of range"), std::string::npos);

  // Cleared so that the second check sees names added by its own call alone. The record used there
  // carries unset dates, which have to be readable too.
  reset.clear();
  ASSERT_TRUE(GameData::Read(GameData::CreateNew(GameData::UnsetTime(), 0, "A").ToJson(), reset));
  EXPECT_TRUE(reset.empty()) << "a record as written has nothing to reset";
}

TEST(GameDataTest, StarCellsReadTheirMembers) {
  auto read = GameData::FromJson(
      Json::parse(R"({"SaveStarData": [{"c": 3}, {"r": 2, "c": 1, "ColorIndex": 4}]})"));
  ASSERT_TRUE(read);
  // The braces hold r, c and ColorIndex in that order, so {"c": 3} reads as {0, 3, 0}.
  EXPECT_EQ(read->SaveStarData, (std::vector<SaveStarInfo>{{0, 3, 0}, {2, 1, 4}}));

  LoggedProblems log;
  auto wrong = GameData::FromJson(Json::parse(R"({"SaveStarData": [{"r": 1}, {"r": "2"}]})"));
  ASSERT_TRUE(wrong);
  EXPECT_TRUE(wrong->SaveStarData.empty()) << "a list with one bad entry is skipped as a whole";
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST(GameDataTest, SomethingOtherThanAnObjectIsNotARecord) {
  LoggedProblems log;
  // All five texts parse as JSON, so the refusal comes from FromJson and not from the parser.
  for (const char* text : {"[1, 2]", "5", "null", "\"Q517\"", "true"})
    EXPECT_FALSE(GameData::FromJson(Json::parse(text))) << text;
  EXPECT_EQ(log.lines.size(), 5u);
}

// A short list is padded with defaults and a long one cut to its first eleven entries: 13 numbers
// leave 1 to 11. Both count as problems, hence two log lines.
TEST(GameDataTest, FragmentListsOfAnyLengthGetElevenEntries) {
  LoggedProblems log;
  auto read = GameData::FromJson(Json::parse(R"({
    "GiveawaysFirstGet": [true, false, true],
    "FragmentNums": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13]
  })"));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->GiveawaysFirstGet, (std::vector<bool>{true, false, true, false, false, false,
                                                        false, false, false, false, false}));
  EXPECT_EQ(read->FragmentNums, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(log.lines.size(), 2u);

  auto empty = GameData::FromJson(Json::parse(R"({"GiveawaysFirstGet": [], "FragmentNums": []})"));
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->GiveawaysFirstGet.size(), 11u);
  EXPECT_EQ(empty->FragmentNums, std::vector<int>(11, 0));
}

}  // namespace
