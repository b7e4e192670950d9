/*
 * Drives an AdNetwork inside a headless engine and checks the events and UI it produces. Listeners
 * turn the network's callbacks into short strings in events_, and each test compares that list
 * with the text it expects. Results arrive on later frames, so a test has to advance the engine
 * between a call and its check; Start, Frames, RunSeconds and Events do that. Taps enter as
 * pointer input on the platform and reach the ad through the engine's own routing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/AdNetwork.h"

namespace {

using Inventory = SdkSettings::Inventory;

class AdNetworkTest : public ::testing::Test {
 protected:
  // Can be called again within one test: the new network is built first, then the assignment
  // destroys the old one. Listeners go on before InitializeSdk so that nothing is missed, and the
  // final clear drops the initialisation event, which leaves a test with its own events alone.
  void Start(SdkSettings::Ads settings = {}) {
    network_ = std::make_unique<AdNetwork>(std::move(settings));
    Record();
    network_->SetSdkKey("key");
    network_->InitializeSdk();
    Frames(1);
    events_.clear();
  }
  // Listeners belong to the current network's events, so a test that builds a network by hand has
  // to call this again, or events_ stays empty.
  void Record() {
    AdEvents& e = network_->events();
    e.sdkInitialized.AddListener([this](const AdNetworkConfiguration& c) {
      events_.push_back("initialised " + c.countryCode);
    });
    RecordKind("rewarded", e.rewarded);
    RecordKind("interstitial", e.interstitial);
    e.rewardReceived.AddListener([this](const AdInfo& i) { Add("rewarded reward", i); });
    e.bannerClicked.AddListener([this](const AdInfo& i) { Add("banner clicked", i); });
    e.bannerRevenuePaid.AddListener([this](const AdInfo& i) { Add("banner revenue", i); });
  }
  // The lambdas outlive this call, so they capture kind by value; e is used just to register them.
  void RecordKind(const std::string& kind, FullScreenAdEvents& e) {
    e.loaded.AddListener([this, kind](const AdInfo& i) { Add(kind + " loaded", i); });
    e.loadFailed.AddListener([this, kind](const AdInfo& i, const std::string& why) {
      Add(kind + " load failed (" + why + ")", i);
    });
    e.displayed.AddListener([this, kind](const AdInfo& i) { Add(kind + " displayed", i); });
    e.clicked.AddListener([this, kind](const AdInfo& i) { Add(kind + " clicked", i); });
    e.displayFailed.AddListener([this, kind](const AdInfo& i, const std::string& why) {
      Add(kind + " display failed (" + why + ")", i);
    });
    e.hidden.AddListener([this, kind](const AdInfo& i) { Add(kind + " hidden", i); });
    e.revenuePaid.AddListener([this, kind](const AdInfo& i) {
      // Keeps the whole record of the last full-screen payment, because the event string holds no
      // more than the ad unit. Banner payments leave it alone.
      revenue_ = i;
      Add(kind + " revenue", i);
    });
  }
  void Add(const std::string& what, const AdInfo& info) {
    events_.push_back(what + " " + info.adUnitIdentifier);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.Tick();
  }
  // Counts 60 frames to the second. Adding 0.5 rounds to the nearest frame, so a product that
  // lands just under a whole number does not lose one: 1.9 s gives 114 frames and 0.2 s gives 12.
  void RunSeconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
  // Waits six frames beyond the load time and then drops the loaded event. Start must have run
  // with settings that let the load succeed. A failed ASSERT here leaves this helper but not the
  // test that called it.
  void LoadRewarded() {
    network_->LoadRewardedAd("rv");
    RunSeconds(network_->settings().loadSeconds + 0.1);
    ASSERT_TRUE(network_->IsRewardedAdReady("rv"));
    events_.clear();
  }

  engine::GameObject* Node(const std::string& path) {
    return engine_.scene().Find(std::string(AdNetwork::kCanvasName) + "/" + path);
  }
  // A node that does not exist counts as inactive, so a false result covers both a hidden element
  // and one that was not built.
  bool IsActive(const std::string& path) {
    engine::GameObject* node = Node(path);
    return node && node->activeInHierarchy();
  }
  std::string Text(const std::string& path) {
    engine::GameObject* node = Node(path);
    auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "";
  }
  // Presses and releases at a point in canvas units from the canvas centre, through the input
  // routing, and runs the frame that handles it.
  void TapCanvasPoint(engine::Vec2 point) {
    // The canvas serves just to turn the point into pixels. The pointer events carry screen
    // positions, so the input routing decides which canvas receives them.
    engine::Canvas* canvas = engine_.RootCanvases().back();
    engine::Vec2 pixel = canvas->CanvasToScreen().Apply(point);
    platform_->InjectPointer({engine::PointerAction::kDown, pixel});
    platform_->InjectPointer({engine::PointerAction::kUp, pixel});
    Frames(1);
  }
  // Checks first that the node is showing, since a tap at the place of a hidden node would hit
  // whatever else is there. Corners 0 and 2 lie diagonally opposite, so their average is the
  // centre, which goes back to canvas units for TapCanvasPoint.
  void Tap(const std::string& path) {
    engine::GameObject* node = Node(path);
    ASSERT_TRUE(node && node->activeInHierarchy()) << path;
    auto corners = node->transform().GetWorldCorners();
    engine::Vec2 centre = (corners[0] + corners[2]) * 0.5f;
    engine::Canvas* canvas = engine_.RootCanvases().back();
    TapCanvasPoint(canvas->transform().InverseTransformPoint(centre));
  }
  // What was delivered, once the frames that deliver have run.
  std::vector<std::string> Events() {
    // These two frames count towards the ad's timers too. The exchange empties the list, so the
    // next call reports what came after this one; tests that must not advance time read events_
    // directly.
    Frames(2);
    return std::exchange(events_, {});
  }

  // The engine owns the platform; this pointer is kept for injecting input. It must be declared
  // before engine_, because members are initialised in declaration order and engine_ takes it
  // over.
  engine::HeadlessPlatform* platform_ = new engine::HeadlessPlatform();
  engine::Engine engine_{std::unique_ptr<engine::Platform>(platform_)};
  // Declared after engine_, so it is destroyed first, while the engine and its scene still exist.
  std::unique_ptr<AdNetwork> network_;
  std::vector<std::string> events_;
  AdInfo revenue_;
};

using Strings = std::vector<std::string>;

// Builds the network by hand because Start would set the key. The refused first attempt must leave
// the network able to initialise once a key is there.
TEST_F(AdNetworkTest, InitialisesWithTheSdkKeyAndReportsTheDeviceCountry) {
  network_ = std::make_unique<AdNetwork>(SdkSettings::Ads{});
  Record();
  engine::Log::SetConsoleEnabled(false);
  network_->InitializeSdk();
  engine::Log::SetConsoleEnabled(true);
  Frames(2);
  EXPECT_FALSE(network_->isInitialized()) << "no key, no initialisation";
  network_->SetSdkKey("key");
  network_->InitializeSdk();
  EXPECT_FALSE(network_->isInitialized()) << "initialisation is reported on a later frame";
  EXPECT_EQ(Events(), Strings{"initialised US"});
  EXPECT_TRUE(network_->isInitialized());
}

TEST_F(AdNetworkTest, LoadBeforeInitialisationFails) {
  network_ = std::make_unique<AdNetwork>(SdkSettings::Ads{});
  Record();
  network_->LoadInterstitial("iv");
  EXPECT_EQ(Events(), Strings{"interstitial load failed (the ad network is not initialised) iv"});
}

// Brackets the two-second load time: nothing may arrive after 1.9 s (114 frames), and the outcome
// must be there after 2.1 s (126 frames). With failing inventory the reason is the inventory even
// at a full fill rate.
TEST_F(AdNetworkTest, LoadEndsAfterTheLoadTimeAsTheInventoryAndFillRateSay) {
  struct Case {
    Inventory inventory;
    double fillRate;
    const char* outcome;
  };
  for (const Case& c : {Case{Inventory::kReady, 1.0, "rewarded loaded rv"},
                        Case{Inventory::kReady, 0.0, "rewarded load failed (no fill) rv"},
                        Case{Inventory::kFail, 1.0, "rewarded load failed (no inventory) rv"}}) {
    SdkSettings::Ads settings;
    settings.rewarded = c.inventory;
    settings.fillRate = c.fillRate;
    settings.loadSeconds = 2;
    Start(settings);
    network_->LoadRewardedAd("rv");
    RunSeconds(1.9);
    EXPECT_TRUE(events_.empty()) << c.outcome;
    RunSeconds(0.2);
    EXPECT_EQ(Events(), Strings{c.outcome});
    EXPECT_EQ(network_->IsRewardedAdReady("rv"), c.inventory == Inventory::kReady && c.fillRate > 0)
        << c.outcome;
    EXPECT_FALSE(network_->IsInterstitialReady("rv")) << "the kinds load apart";
  }
}

// Uses a new ad unit for each of the 40 loads, so no load meets an ad that is already loaded.
// Fills are counted by asking the network and misses from the events; a sum of 40 shows that no
// load was left open. The bounds allow 6 to 34 fills, which leaves room for chance.
TEST_F(AdNetworkTest, FillRateDrawsFromTheEngineRandomSource) {
  SdkSettings::Ads settings;
  settings.fillRate = 0.5;
  settings.loadSeconds = 0;
  Start(settings);
  int filled = 0, missed = 0;
  for (int i = 0; i < 40; ++i) {
    network_->LoadInterstitial("iv" + std::to_string(i));
    Frames(2);
    filled += network_->IsInterstitialReady("iv" + std::to_string(i));
  }
  for (const std::string& e : Events()) missed += e.find("no fill") != std::string::npos;
  EXPECT_GT(filled, 5);
  EXPECT_GT(missed, 5);
  EXPECT_EQ(filled + missed, 40);
}

TEST_F(AdNetworkTest, WithNoInventoryALoadWaitsUntilTheInventoryChanges) {
  SdkSettings::Ads settings;
  settings.interstitial = Inventory::kNone;
  Start(settings);
  network_->LoadInterstitial("iv");
  RunSeconds(30);
  EXPECT_TRUE(events_.empty());
  EXPECT_FALSE(network_->IsInterstitialReady("iv"));
  network_->LoadInterstitial("iv");
  // The rewarded inventory comes first and the interstitial one second, so the pending
  // interstitial load is the one that fails.
  network_->SetInventory(Inventory::kReady, Inventory::kFail);
  EXPECT_EQ(Events(), Strings{"interstitial load failed (no inventory) iv"})
      << "the pending load follows the new inventory; the second load was ignored";
}

// Follows the five-second countdown by frames. Events() has used 2, two seconds more make 122 and
// the text reads 3; 2.8 s more make 290, or about 4.83 s, still without a reward; the last 0.3 s
// make 308, about 5.13 s, and the reward is in.
TEST_F(AdNetworkTest, RewardedAdPaysWhenItsCountdownRunsOutAndClosesWhenThePlayerSaysSo) {
  Start();
  LoadRewarded();
  network_->ShowRewardedAd("rv", "gift box");
  EXPECT_EQ(network_->showing(), AdKind::kRewarded);
  EXPECT_FALSE(network_->IsRewardedAdReady("rv")) << "a shown ad is used up";
  EXPECT_EQ(Events(), (Strings{"rewarded displayed rv", "rewarded revenue rv"}));
  EXPECT_EQ(revenue_.networkName, "local");
  EXPECT_EQ(revenue_.placement, "gift box");
  EXPECT_DOUBLE_EQ(revenue_.revenue, 0.012);
  EXPECT_EQ(Text("AdOverlay/Card/Title"), "test ad");
  EXPECT_EQ(Text("AdOverlay/Card/Kind"), "rewarded");
  EXPECT_EQ(Text("AdOverlay/Card/Placement"), "gift box");
  EXPECT_EQ(Text("AdOverlay/Countdown/Text"), "5");
  RunSeconds(2);
  EXPECT_EQ(Text("AdOverlay/Countdown/Text"), "3");
  RunSeconds(2.8);
  EXPECT_TRUE(events_.empty());
  EXPECT_FALSE(IsActive("AdOverlay/CloseBtn"));
  RunSeconds(0.3);
  EXPECT_EQ(Events(), Strings{"rewarded reward rv"});
  EXPECT_TRUE(IsActive("AdOverlay/RewardEarned"));
  EXPECT_FALSE(IsActive("AdOverlay/Countdown"));
  RunSeconds(10);
  EXPECT_EQ(network_->showing(), AdKind::kRewarded) << "it stays up until closed";
  Tap("AdOverlay/CloseBtn");
  EXPECT_EQ(network_->showing(), std::nullopt);
  EXPECT_EQ(Events(), Strings{"rewarded hidden rv"});
  EXPECT_FALSE(IsActive("AdOverlay"));
}

// The close button comes after two seconds, well before the countdown would end. Display and
// revenue are still reported; the reward alone is missing. The ten seconds at the end pass the old
// end of the countdown, to show that closing cancelled the reward as well.
TEST_F(AdNetworkTest, RewardedAdClosedBeforeItsEndPaysNothing) {
  SdkSettings::Ads settings;
  settings.skippableAfter = 2;
  Start(settings);
  LoadRewarded();
  network_->ShowRewardedAd("rv");
  EXPECT_FALSE(IsActive("AdOverlay/Card/Placement")) << "no placement, no line";
  RunSeconds(1.9);
  EXPECT_FALSE(IsActive("AdOverlay/CloseBtn"));
  RunSeconds(0.2);
  Tap("AdOverlay/CloseBtn");
  EXPECT_EQ(Events(),
            (Strings{"rewarded displayed rv", "rewarded revenue rv", "rewarded hidden rv"}));
  RunSeconds(10);
  EXPECT_TRUE(Events().empty());
}

// Both calls return true when they end an ad and false when none is showing. Finishing delivers
// the reward before the hidden event.
TEST_F(AdNetworkTest, FinishPaysAndClosesCloseOnlyCloses) {
  struct Case {
    bool finish;
    Strings events;
  };
  for (const Case& c : {Case{true, {"rewarded reward rv", "rewarded hidden rv"}},
                        Case{false, {"rewarded hidden rv"}}}) {
    Start();
    LoadRewarded();
    network_->ShowRewardedAd("rv");
    RunSeconds(1);
    events_.clear();
    EXPECT_TRUE(c.finish ? network_->FinishShowing() : network_->CloseShowing());
    EXPECT_EQ(Events(), c.events);
    EXPECT_FALSE(network_->FinishShowing()) << "nothing left to end";
    EXPECT_FALSE(network_->CloseShowing());
  }
}

TEST_F(AdNetworkTest, InterstitialClosesAfterAMomentAndTappingItsCardIsAClick) {
  Start();
  network_->LoadInterstitial("iv");
  RunSeconds(1.1);
  network_->ShowInterstitial("iv", "leaving");
  Frames(1);
  events_.clear();
  // Few frames have passed since the ad was shown, so the close button must still be missing after
  // the two taps below.
  EXPECT_FALSE(IsActive("AdOverlay/Countdown"));
  EXPECT_EQ(Text("AdOverlay/Card/Kind"), "interstitial");
  Tap("AdOverlay/Card");
  TapCanvasPoint({0, 900});  // the backdrop above the card takes the tap without a click
  EXPECT_EQ(Events(), Strings{"interstitial clicked iv"});
  EXPECT_FALSE(IsActive("AdOverlay/CloseBtn"));
  RunSeconds(AdNetwork::kInterstitialClosableAfter);
  Tap("AdOverlay/CloseBtn");
  EXPECT_EQ(Events(), Strings{"interstitial hidden iv"});
}

TEST_F(AdNetworkTest, TheAdBlocksInputBelowItsCanvas) {
  Start();
  LoadRewarded();
  engine::GameObject* game = engine_.scene().CreateObject("Game");
  game->AddComponent<engine::Canvas>();
  engine::GameObject* button = game->CreateChild("Button");
  // Large enough to lie under the tapped point, 900 units above the centre. The first tap proves
  // that the button can be reached there, so a count that stays at 1 afterwards is due to the ad.
  button->transform().SetSizeDelta({2000, 4000});
  button->AddComponent<engine::Image>();
  int clicks = 0;
  button->AddComponent<engine::Button>()->onClick().AddListener([&] { ++clicks; });
  TapCanvasPoint({0, 900});
  EXPECT_EQ(clicks, 1);
  network_->ShowRewardedAd("rv");
  TapCanvasPoint({0, 900});
  EXPECT_EQ(clicks, 1);
}

TEST_F(AdNetworkTest, ShowingFailsWithoutALoadedAdOrWhileAnotherShows) {
  Start();
  network_->ShowInterstitial("iv");
  EXPECT_EQ(Events(), Strings{"interstitial display failed (no ad is loaded) iv"});
  LoadRewarded();
  network_->LoadInterstitial("iv");
  RunSeconds(1.1);
  events_.clear();
  // Both calls come before the next frame, so the second is refused because of an ad that was
  // shown moments earlier, and the events keep the order of the calls.
  network_->ShowRewardedAd("rv");
  network_->ShowInterstitial("iv");
  EXPECT_EQ(Events(), (Strings{"rewarded displayed rv", "rewarded revenue rv",
                               "interstitial display failed (another ad is showing) iv"}));
  EXPECT_TRUE(network_->IsInterstitialReady("iv")) << "the refused ad stays loaded";
}

// Creating a banner shows it and pays once. Hiding keeps it created, and of the two ShowBanner
// calls just the first pays, since the second finds it visible. Anchor and pivot at (0.5, 0) hold
// the strip's bottom edge to the middle of the canvas bottom.
TEST_F(AdNetworkTest, BannerShowsAtTheBottomCentrePaysPerShowAndReportsClicks) {
  Start();
  EXPECT_FALSE(network_->bannerCreated());
  network_->CreateBanner("banner");
  EXPECT_TRUE(network_->bannerVisible());
  EXPECT_EQ(Text("AdBanner/Text"), "test banner");
  EXPECT_EQ(Events(), Strings{"banner revenue banner"});
  Tap("AdBanner");
  EXPECT_EQ(Events(), Strings{"banner clicked banner"});
  network_->HideBanner("banner");
  EXPECT_TRUE(network_->bannerCreated());
  EXPECT_FALSE(network_->bannerVisible());
  network_->ShowBanner("banner");
  network_->ShowBanner("banner");
  EXPECT_TRUE(network_->bannerVisible());
  EXPECT_EQ(Events(), Strings{"banner revenue banner"});
  engine::RectTransform& strip = Node("AdBanner")->transform();
  EXPECT_EQ(strip.anchorMin(), (engine::Vec2{0.5f, 0.f}));
  EXPECT_EQ(strip.pivot(), (engine::Vec2{0.5f, 0.f}));
}

// Destroys the network with a load pending and a banner up. The two seconds afterwards pass the
// moment the load would have ended, so a callback still tied to the dead network would run here.
TEST_F(AdNetworkTest, EventsStopWithTheNetwork) {
  Start();
  network_->LoadRewardedAd("rv");
  network_->CreateBanner("banner");
  network_.reset();
  RunSeconds(2);
  EXPECT_EQ(engine_.scene().Find(AdNetwork::kCanvasName), nullptr);
}

}  // namespace
