#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/platform/HeadlessPlatform.h"
#include "sdk/AttributionClient.h"

namespace {

int64_t NextLogIndex() {
  auto lines = engine::Log::LinesSince(0);
  return lines.empty() ? 0 : lines.back().index + 1;
}

class AttributionClientTest : public ::testing::Test {
 protected:
  // Starts a client with these settings whose receiver keeps every conversion answer.
  void Start(SdkSettings::Attribution settings, const std::string& devKey = "dev-key") {
    client_ = std::make_unique<AttributionClient>(std::move(settings), sent_);
    AttributionClient::Receiver receiver;
    receiver.onConversionDataSuccess = [this](const std::string& data) {
      answers_.push_back(data);
    };
    client_->Start(devKey, "", std::move(receiver));
  }
  void RunSeconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine_.Tick();
  }
  std::string StatusOf(const std::string& answer) {
    return AttributionClient::ConversionDataToDictionary(answer)["af_status"];
  }

  engine::Engine engine_{std::make_unique<engine::HeadlessPlatform>()};
  ServiceEventLog sent_;
  std::unique_ptr<AttributionClient> client_;
  std::vector<std::string> answers_;
};

TEST_F(AttributionClientTest, AnswersOnceAfterTheConfiguredDelayWithTheConfiguredStatus) {
  struct Case {
    const char* status;
    double delay;
  };
  for (const Case& c : {Case{"Organic", 1.0}, Case{"Non-organic", 2.5}}) {
    answers_.clear();
    Start({c.status, c.delay});
    RunSeconds(c.delay - 0.1);
    EXPECT_TRUE(answers_.empty()) << c.status;
    RunSeconds(0.2);
    ASSERT_EQ(answers_.size(), 1u) << c.status;
    EXPECT_EQ(StatusOf(answers_[0]), c.status);
    RunSeconds(10);
    EXPECT_EQ(answers_.size(), 1u) << c.status;
  }
}

TEST_F(AttributionClientTest, WithoutAStatusItNeverAnswers) {
  Start({std::nullopt, 1.0});
  RunSeconds(30);
  EXPECT_TRUE(answers_.empty());
}

TEST_F(AttributionClientTest, AnAnswerDeliveredNowTakesThePlaceOfTheTimedOne) {
  Start({"Organic", 1.0});
  client_->DeliverAnswer("Non-organic");
  RunSeconds(3);
  ASSERT_EQ(answers_.size(), 1u);
  EXPECT_EQ(StatusOf(answers_[0]), "Non-organic");

  client_->DeliverAnswer("Organic");
  ASSERT_EQ(answers_.size(), 2u);
  EXPECT_EQ(StatusOf(answers_[1]), "Organic");
}

TEST_F(AttributionClientTest, NothingIsAnsweredBeforeStartOrAfterTheClientWent) {
  AttributionClient idle({"Organic", 0.5}, sent_);
  idle.DeliverAnswer("Non-organic");
  Start({"Organic", 0.5});
  client_.reset();
  RunSeconds(2);
  EXPECT_TRUE(answers_.empty());
}

TEST_F(AttributionClientTest, ConvertsCallbackTextToADictionaryOfTexts) {
  auto dictionary = AttributionClient::ConversionDataToDictionary(
      R"({"af_status":"Non-organic","is_first_launch":true,"clicks":3,"campaign":null})");
  EXPECT_EQ(dictionary, (std::map<std::string, std::string>{{"af_status", "Non-organic"},
                                                            {"is_first_launch", "true"},
                                                            {"clicks", "3"},
                                                            {"campaign", ""}}));
  int64_t since = NextLogIndex();
  engine::Log::SetConsoleEnabled(false);
  for (const char* bad : {"", "not json", "[1,2]", "\"Organic\"", "{\"af_status\":"})
    EXPECT_TRUE(AttributionClient::ConversionDataToDictionary(bad).empty()) << bad;
  engine::Log::SetConsoleEnabled(true);
  int warnings = 0;
  for (const auto& line : engine::Log::LinesSince(since))
    warnings += line.text.find("conversion data could not be read") != std::string::npos;
  EXPECT_EQ(warnings, 5);
}

TEST_F(AttributionClientTest, EventsAreRecordedAsSentToAttribution) {
  Start({"Organic", 1.0});
  client_->SendEvent("af_open", {});
  client_->SendEvent("af_packb", {{"level", "3"}});
  ASSERT_EQ(sent_.entries().size(), 2u);
  EXPECT_EQ(sent_.entries()[0].kind, ServiceEventLog::Kind::kAttribution);
  EXPECT_EQ(sent_.entries()[0].name, "af_open");
  EXPECT_EQ(sent_.entries()[1].name, "af_packb");
  EXPECT_EQ(sent_.entries()[1].properties, nlohmann::json({{"level", "3"}}));
}

TEST_F(AttributionClientTest, TheDevKeyIsNeverLoggedWhole) {
  const std::string key = "Zq8RkPmW3vTyXs5bN2cH";
  int64_t since = NextLogIndex();
  client_ = std::make_unique<AttributionClient>(SdkSettings::Attribution{}, sent_);
  client_->SetIsDebug(true);
  client_->Start(key, "", {});
  RunSeconds(2);
  bool masked_shown = false;
  for (const auto& line : engine::Log::LinesSince(since)) {
    EXPECT_EQ(line.text.find(key), std::string::npos) << line.text;
    masked_shown =
        masked_shown || line.text.find("****" + key.substr(key.size() - 4)) != std::string::npos;
  }
  EXPECT_TRUE(masked_shown);
  EXPECT_EQ(AttributionClient::MaskSecret("short"), "****");
  EXPECT_EQ(AttributionClient::MaskSecret(""), "(none)");
}

}  // namespace
