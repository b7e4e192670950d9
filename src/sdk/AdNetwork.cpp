/*
 * Simulates an ad network inside the game and reports through events that Post queues for a later
 * frame. Load moves a unit from idle to loading, LoadRun waits, and FinishLoad makes it ready or
 * idle again. Show uses up a ready ad, builds its overlay and remembers it as the one ad showing
 * until EndShowing; the overlay's callbacks lead back to PayReward and EndShowing. Tasks hold a
 * weak handle to the network, so one that resumes after its destruction ends without touching it.
 */
#include "sdk/AdNetwork.h"

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/async/TaskScheduler.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIEventListener.h"
#include "sdk/AdOverlay.h"

using Inventory = SdkSettings::Inventory;

// The shared pointer owns a small cell holding this address, not the network itself; its expiry is
// what tells a waiting task that the network is gone.
AdNetwork::AdNetwork(SdkSettings::Ads settings)
    : settings_(std::move(settings)), self_(std::make_shared<AdNetwork*>(this)) {}

// The views go at once: nothing they do may reach this network any more.
AdNetwork::~AdNetwork() {
  // The overlay's callbacks capture this network, so they are cleared first. The banner sits under
  // the same host and is switched off with it.
  if (AdOverlay* overlay = overlay_.Get()) overlay->Detach();
  if (engine::GameObject* host = host_.Get()) {
    host->SetActive(false);
    engine::GameObject::Destroy(host);
  }
}

void AdNetwork::SetSdkKey(std::string key) {
  sdk_key_ = std::move(key);
}

void AdNetwork::InitializeSdk() {
  if (sdk_key_.empty()) {
    engine::Log::Error("ad network: cannot initialise without an SDK key");
    return;
  }
  // The flag turns true on delivery, not here, so a load requested right after this call still
  // fails as not initialised.
  Post([this] {
    initialized_ = true;
    AdNetworkConfiguration configuration;
    configuration.countryCode = engine::Engine::Current().platform().systemRegion();
    events_.sdkInitialized.Invoke(configuration);
  });
}

void AdNetwork::InitializePartner(const std::string& appId, const std::string& channel,
                                  bool debugLog, std::function<void(const PartnerStatus&)> done) {
  PartnerStatus status;
  status.initialized = !appId.empty();
  status.version = kPartnerVersion;
  status.versionName = kPartnerVersionName;
  if (debugLog) engine::Log::Info("ad network: partner app {} on channel {}", appId, channel);
  Post([status, done = std::move(done)] {
    if (done) done(status);
  });
}

void AdNetwork::ShowMediationDebugger() {
  engine::Log::Info("ad network: the local network has no mediation debugger to show");
}

void AdNetwork::LoadRewardedAd(const std::string& adUnitId) {
  Load(AdKind::kRewarded, adUnitId);
}

void AdNetwork::LoadInterstitial(const std::string& adUnitId) {
  Load(AdKind::kInterstitial, adUnitId);
}

bool AdNetwork::IsRewardedAdReady(const std::string& adUnitId) const {
  return IsLoaded(AdKind::kRewarded, adUnitId);
}

bool AdNetwork::IsInterstitialReady(const std::string& adUnitId) const {
  return IsLoaded(AdKind::kInterstitial, adUnitId);
}

void AdNetwork::ShowRewardedAd(const std::string& adUnitId, const std::string& placement) {
  Show(AdKind::kRewarded, adUnitId, placement);
}

void AdNetwork::ShowInterstitial(const std::string& adUnitId, const std::string& placement) {
  Show(AdKind::kInterstitial, adUnitId, placement);
}

FullScreenAdEvents& AdNetwork::EventsOf(AdKind kind) {
  return kind == AdKind::kRewarded ? events_.rewarded : events_.interstitial;
}

bool AdNetwork::IsLoaded(AdKind kind, const std::string& adUnitId) const {
  const Units& units = UnitsOf(kind);
  auto it = units.find(adUnitId);
  return it != units.end() && it->second == LoadState::kReady;
}

bool AdNetwork::IsReady(AdKind kind) const {
  for (const auto& [id, state] : UnitsOf(kind))
    if (state == LoadState::kReady) return true;
  return false;
}

Inventory AdNetwork::inventory(AdKind kind) const {
  return kind == AdKind::kRewarded ? settings_.rewarded : settings_.interstitial;
}

AdInfo AdNetwork::InfoFor(const std::string& adUnitId, const std::string& placement) const {
  AdInfo info;
  info.adUnitIdentifier = adUnitId;
  info.networkName = settings_.network;
  info.placement = placement;
  info.revenue = settings_.revenue;
  return info;
}

void AdNetwork::SetInventory(Inventory rewarded, Inventory interstitial) {
  settings_.rewarded = rewarded;
  settings_.interstitial = interstitial;
}

// ---- Loading

void AdNetwork::Load(AdKind kind, const std::string& adUnitId) {
  if (!initialized_) {
    Post([this, kind, info = InfoFor(adUnitId)] {
      EventsOf(kind).loadFailed.Invoke(info, "the ad network is not initialised");
    });
    return;
  }
  // The first load of a unit inserts it, and a new map entry starts at zero, which is kIdle; that
  // enumerator has to stay first.
  LoadState& state = UnitsOf(kind)[adUnitId];
  // A repeated request returns without an event, so listeners get one result for each load that
  // really starts.
  if (state != LoadState::kIdle) return;
  state = LoadState::kLoading;
  engine::Engine::Current().tasks().Start(LoadRun(self_, kind, adUnitId, settings_.loadSeconds),
                                          nullptr, "ad load");
}

// After the load time the inventory decides; while it is "none" the load waits for it to change.
engine::Task AdNetwork::LoadRun(std::weak_ptr<AdNetwork*> self, AdKind kind, std::string adUnitId,
                                double seconds) {
  co_await engine::RealSeconds{seconds};
  for (;;) {
    // Locked anew after each wait, since the network may have been destroyed in the meantime.
    auto network = self.lock();
    if (!network) co_return;
    if ((*network)->inventory(kind) != Inventory::kNone) {
      (*network)->FinishLoad(kind, adUnitId);
      co_return;
    }
    // The strong handle must be dropped before suspending. Kept across frames, it would hold the
    // cell alive after the network is gone, and the next lock would succeed with a dangling
    // address.
    network.reset();
    co_await engine::NextFrame{};
  }
}

void AdNetwork::FinishLoad(AdKind kind, const std::string& adUnitId) {
  LoadState& state = UnitsOf(kind)[adUnitId];
  std::string failure;
  // The inventory is asked before the fill rate, so a "fail" inventory fails even at a fill rate
  // of 1 and draws no random number.
  if (inventory(kind) == Inventory::kFail)
    failure = "no inventory";
  else if (!engine::Engine::Current().random().Chance(static_cast<float>(settings_.fillRate)))
    failure = "no fill";
  // A failed unit goes back to idle before its event is posted, so a loadFailed listener can
  // request the next load straight from its handler.
  state = failure.empty() ? LoadState::kReady : LoadState::kIdle;
  Post([this, kind, failure, info = InfoFor(adUnitId)] {
    if (failure.empty())
      EventsOf(kind).loaded.Invoke(info);
    else
      EventsOf(kind).loadFailed.Invoke(info, failure);
  });
}

// ---- Showing

void AdNetwork::Show(AdKind kind, const std::string& adUnitId, const std::string& placement) {
  AdInfo info = InfoFor(adUnitId, placement);
  std::string failure;
  // BuildOverlay is tried last because it creates the view, which must not happen when another
  // check fails. A failure leaves the load state alone, so an ad whose view could not be built
  // stays ready.
  if (showing_)
    failure = "another ad is showing";
  else if (!IsLoaded(kind, adUnitId))
    failure = "no ad is loaded";
  else if (!BuildOverlay(kind, placement))
    failure = "the ad view cannot be built";
  if (!failure.empty()) {
    Post([this, kind, info, failure] { EventsOf(kind).displayFailed.Invoke(info, failure); });
    return;
  }
  // Showing uses the ad up; the unit has to be loaded again before its next show.
  UnitsOf(kind)[adUnitId] = LoadState::kIdle;
  showing_ = kind;
  showing_info_ = info;
  reward_paid_ = false;
  // One queue entry for both events keeps the revenue directly behind the display, with no other
  // event in between.
  Post([this, kind, info] {
    EventsOf(kind).displayed.Invoke(info);
    EventsOf(kind).revenuePaid.Invoke(info);
  });
}

bool AdNetwork::BuildOverlay(AdKind kind, const std::string& placement) {
  engine::GameObject* host = Host();
  if (!host) return false;
  std::string error;
  engine::GameObject* view =
      engine::Engine::Current().resources().Instantiate(kOverlayTemplate, host, &error);
  if (!view) {
    engine::Log::Error("ad network: {}", error);
    return false;
  }
  auto* overlay = view->AddComponent<AdOverlay>();
  overlay_ = overlay;
  AdOverlay::Timing timing;
  timing.rewardSeconds = settings_.rewardedSeconds;
  timing.closableAfter =
      kind == AdKind::kRewarded ? settings_.skippableAfter : kInterstitialClosableAfter;
  AdOverlay::Callbacks callbacks;
  callbacks.onClick = [this] {
    if (!showing_) return;
    // Kind and info are copied at the moment of the tap, because the ad may be closed and another
    // one up by the time the event is delivered.
    Post([this, kind = *showing_, info = showing_info_] { EventsOf(kind).clicked.Invoke(info); });
  };
  callbacks.onCountdownDone = [this] { PayReward(); };
  callbacks.onClose = [this] { EndShowing(); };
  overlay->Play(kind, placement, timing, std::move(callbacks));
  return true;
}

void AdNetwork::PayReward() {
  // An empty optional also differs from kRewarded, so this returns when no ad is up. The flag
  // limits a showing to one payout, although both the countdown and FinishShowing come here.
  if (showing_ != AdKind::kRewarded || reward_paid_) return;
  reward_paid_ = true;
  Post([this, info = showing_info_] { events_.rewardReceived.Invoke(info); });
}

void AdNetwork::EndShowing() {
  if (!showing_) return;
  AdKind kind = *showing_;
  // Cleared before the hidden event is queued, so a listener of that event can already show the
  // next ad.
  showing_.reset();
  if (AdOverlay* overlay = overlay_.Get()) {
    // Detached before it is destroyed, so the old view reports nothing more even if its object
    // lives on for a while.
    overlay->Detach();
    engine::GameObject::Destroy(&overlay->gameObject());
  }
  overlay_.Reset();
  Post([this, kind, info = showing_info_] { EventsOf(kind).hidden.Invoke(info); });
}

bool AdNetwork::FinishShowing() {
  if (!showing_) return false;
  // The order matters: EndShowing clears `showing_`, after which PayReward would do nothing. It
  // also puts rewardReceived ahead of hidden in the queue.
  PayReward();
  EndShowing();
  return true;
}

bool AdNetwork::CloseShowing() {
  if (!showing_) return false;
  EndShowing();
  return true;
}

// ---- Banner

void AdNetwork::CreateBanner(const std::string& adUnitId) {
  // The old banner goes before the new one is built, so if building fails there is no banner at
  // all.
  if (engine::GameObject* old = banner_.Get()) engine::GameObject::Destroy(old);
  banner_.Reset();
  engine::GameObject* host = Host();
  if (!host) return;
  std::string error;
  engine::GameObject* banner =
      engine::Engine::Current().resources().Instantiate(kBannerTemplate, host, &error);
  if (!banner) {
    engine::Log::Error("ad network: {}", error);
    return;
  }
  // Below a full-screen ad that is up.
  banner->SetAsFirstSibling();
  banner_ = banner;
  banner_id_ = adUnitId;
  engine::UIEventListener::Get(*banner).onClick = [this](engine::GameObject&,
                                                         const engine::PointerEventData&) {
    Post([this, info = InfoFor(banner_id_)] { events_.bannerClicked.Invoke(info); });
  };
  Post([this, info = InfoFor(adUnitId)] { events_.bannerRevenuePaid.Invoke(info); });
}

void AdNetwork::ShowBanner(const std::string& adUnitId) {
  engine::GameObject* banner = banner_.Get();
  if (!banner || adUnitId != banner_id_) {
    engine::Log::Warning("ad network: no banner {} to show", adUnitId);
    return;
  }
  // Only a change from hidden to shown earns revenue; showing a banner that is already up posts
  // nothing.
  if (banner->activeSelf()) return;
  banner->SetActive(true);
  Post([this, info = InfoFor(adUnitId)] { events_.bannerRevenuePaid.Invoke(info); });
}

void AdNetwork::HideBanner(const std::string& adUnitId) {
  engine::GameObject* banner = banner_.Get();
  if (banner && adUnitId == banner_id_) banner->SetActive(false);
}

bool AdNetwork::bannerCreated() const {
  return static_cast<bool>(banner_);
}

bool AdNetwork::bannerVisible() const {
  engine::GameObject* banner = banner_.Get();
  // Asks the whole hierarchy, so a hidden banner still counts as created but not as visible.
  return banner && banner->activeInHierarchy();
}

// ---- Delivery

engine::GameObject* AdNetwork::Host() {
  // Built on first need, and again whenever the weak reference no longer yields an object.
  if (engine::GameObject* host = host_.Get()) return host;
  if (!engine::Engine::HasCurrent()) return nullptr;
  engine::GameObject* host = engine::Engine::Current().scene().CreateObject(kCanvasName);
  host->AddComponent<engine::Canvas>()->SetSortingOrder(kCanvasSortingOrder);
  host_ = host;
  return host;
}

void AdNetwork::Post(std::function<void()> event) {
  pending_.push_back(std::move(event));
  // The first event of a batch starts the delivery task and later ones join it. Without a current
  // engine the event stays queued until a later Post finds one and starts the task.
  if (delivering_ || !engine::Engine::HasCurrent()) return;
  delivering_ = true;
  engine::Engine::Current().tasks().Start(DeliverRun(self_), nullptr, "ad events");
}

engine::Task AdNetwork::DeliverRun(std::weak_ptr<AdNetwork*> self) {
  co_await engine::NextFrame{};
  if (auto network = self.lock()) (*network)->DeliverPending();
}

// An event's listeners may cause further events; they are delivered in the same pass.
void AdNetwork::DeliverPending() {
  std::weak_ptr<AdNetwork*> self = self_;
  while (!pending_.empty()) {
    // Taken off the queue before it runs, because its listeners may append to the queue through
    // Post.
    std::function<void()> event = std::move(pending_.front());
    pending_.pop_front();
    event();
    if (self.expired()) return;
  }
  // Cleared only once the queue is empty; until then events posted by listeners find it set and
  // start no second task.
  delivering_ = false;
}
