#pragma once

#include <optional>
#include <string>
#include <string_view>

// How the local clients of the outside services behave: when ads load and how they fill, what
// attribution answers, where the remote switch and the analytics upload go, and how login,
// review, web view and push answer. Read from the JSON file of --sdk-settings; every member is
// optional and an unknown member is an error, so that a typo is not silently ignored.
struct SdkSettings {
  // What the ad network's inventory does for one ad kind.
  enum class Inventory { kReady, kNone, kFail };
  enum class LoginResult { kSuccess, kCancel, kFail };
  enum class ReviewResult { kShown, kFail };
  enum class WebviewResult { kFinished, kError };

  struct Ads {
    Inventory rewarded = Inventory::kReady;
    Inventory interstitial = Inventory::kReady;
    double loadSeconds = 1.0;
    double fillRate = 1.0;   // 0 to 1: the share of loads that get an ad
    double revenue = 0.012;  // USD per shown ad
    std::string network = "local";
    double rewardedSeconds = 5;  // how long a rewarded ad plays
    double skippableAfter = 5;   // when its close button appears
  };
  struct Attribution {
    std::optional<std::string> status = "Organic";  // nothing: never answers
    double delaySeconds = 1.0;
  };
  struct RemoteSwitch {
    std::string url;  // empty: the address of the service configuration
    double timeoutSeconds = 10;
  };
  struct Analytics {
    std::string uploadUrl;  // empty: events stay in the local log
    int batchSize = 50;
  };
  struct Login {
    LoginResult result = LoginResult::kSuccess;
    double delaySeconds = 0.5;
  };
  struct Review {
    ReviewResult result = ReviewResult::kShown;
  };
  struct Webview {
    WebviewResult result = WebviewResult::kFinished;
    double loadSeconds = 1.0;
  };
  struct Push {
    bool permission = true;
  };

  Ads ads;
  Attribution attribution;
  RemoteSwitch remoteSwitch;
  Analytics analytics;
  Login login;
  Review review;
  Webview webview;
  Push push;

  // The settings a JSON text describes; nothing when it is not JSON, has an unknown member or a
  // value of the wrong kind or range, with `error` saying which.
  static std::optional<SdkSettings> Parse(std::string_view text, std::string& error);
  static std::optional<Inventory> ParseInventory(std::string_view name);
  static const char* InventoryName(Inventory inventory);
  static std::optional<LoginResult> ParseLoginResult(std::string_view name);
};
