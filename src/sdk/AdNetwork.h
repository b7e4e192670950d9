#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/scene/Weak.h"
#include "sdk/AdEvents.h"
#include "sdk/AdKind.h"
#include "sdk/SdkSettings.h"

namespace engine {
class GameObject;
}
class AdOverlay;

// The local ad mediation network: the client library the game's ad policy drives, with the same
// calls and events as a real one. Ads load after `loadSeconds`, filled with probability
// `fillRate`; an inventory of "fail" makes loads fail and "none" keeps them pending until the
// inventory changes. A shown ad is a full-screen view above everything else (its own canvas),
// which blocks the input below it: a rewarded ad pays once its countdown has run out, and its
// close button appears after `skippableAfter` seconds; an interstitial can be closed after
// kInterstitialClosableAfter seconds. A rewarded ad stays up after paying until the player
// closes it. The banner is a strip at the bottom centre; creating it shows it.
//
// Every event is delivered on a later frame than the call that caused it, in order.
class AdNetwork {
 public:
  static constexpr int kCanvasSortingOrder = 30000;
  static constexpr double kInterstitialClosableAfter = 1;
  static constexpr const char* kCanvasName = "AdNetworkCanvas";
  static constexpr const char* kOverlayTemplate = "Prefabs/AdNetwork/AdOverlay";
  static constexpr const char* kBannerTemplate = "Prefabs/AdNetwork/AdBanner";
  static constexpr const char* kPartnerVersion = "1.0.0";
  static constexpr const char* kPartnerVersionName = "local";

  // What the bidding partner network reports once it has started.
  struct PartnerStatus {
    bool initialized = false;
    std::string version;
    std::string versionName;
  };

  explicit AdNetwork(SdkSettings::Ads settings);
  ~AdNetwork();
  AdNetwork(const AdNetwork&) = delete;
  AdNetwork& operator=(const AdNetwork&) = delete;

  AdEvents& events() { return events_; }
  const SdkSettings::Ads& settings() const { return settings_; }

  // Start-up: the key first, then initialisation, which reports `sdkInitialized` with the
  // device's country. Without a key nothing initialises (logged).
  void SetSdkKey(std::string key);
  void InitializeSdk();
  bool isInitialized() const { return initialized_; }
  // The partner network the mediation also bids with; `done` reports whether it started (it
  // needs an app id).
  void InitializePartner(const std::string& appId, const std::string& channel, bool debugLog,
                         std::function<void(const PartnerStatus&)> done);
  // The local network has no debugger window: this logs that it was asked for.
  void ShowMediationDebugger();

  // Full-screen ads by ad unit id. A load of a unit that is loading or loaded does nothing; a
  // load before initialisation fails. Showing a unit that is not loaded, or while another ad is
  // up, fails to display.
  void LoadRewardedAd(const std::string& adUnitId);
  void LoadInterstitial(const std::string& adUnitId);
  bool IsRewardedAdReady(const std::string& adUnitId) const;
  bool IsInterstitialReady(const std::string& adUnitId) const;
  void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = {});
  void ShowInterstitial(const std::string& adUnitId, const std::string& placement = {});

  // The one banner: created (and shown) at the bottom centre, then shown and hidden.
  void CreateBanner(const std::string& adUnitId);
  void ShowBanner(const std::string& adUnitId);
  void HideBanner(const std::string& adUnitId);

  // The tester's side (automation driver, tests). Loads from now on, and pending ones, follow
  // the new inventory; ads already loaded stay loaded.
  void SetInventory(SdkSettings::Inventory rewarded, SdkSettings::Inventory interstitial);
  // Ends the ad that is showing as if watched to the end and closed (a rewarded ad pays), or
  // closed early (pays nothing unless its countdown had already run out). False when none shows.
  bool FinishShowing();
  bool CloseShowing();

  std::optional<AdKind> showing() const { return showing_; }
  bool bannerCreated() const;
  bool bannerVisible() const;
  // Whether any unit of the kind has an ad loaded.
  bool IsReady(AdKind kind) const;
  SdkSettings::Inventory inventory(AdKind kind) const;

 private:
  enum class LoadState { kIdle, kLoading, kReady };
  using Units = std::map<std::string, LoadState>;

  Units& UnitsOf(AdKind kind) { return units_[static_cast<size_t>(kind)]; }
  const Units& UnitsOf(AdKind kind) const { return units_[static_cast<size_t>(kind)]; }
  FullScreenAdEvents& EventsOf(AdKind kind);
  bool IsLoaded(AdKind kind, const std::string& adUnitId) const;
  AdInfo InfoFor(const std::string& adUnitId, const std::string& placement = {}) const;

  void Load(AdKind kind, const std::string& adUnitId);
  static engine::Task LoadRun(std::weak_ptr<AdNetwork*> self, AdKind kind, std::string adUnitId,
                              double seconds);
  void FinishLoad(AdKind kind, const std::string& adUnitId);

  void Show(AdKind kind, const std::string& adUnitId, const std::string& placement);
  bool BuildOverlay(AdKind kind, const std::string& placement);
  void PayReward();
  void EndShowing();

  // Queues an event for delivery from the frame loop.
  void Post(std::function<void()> event);
  static engine::Task DeliverRun(std::weak_ptr<AdNetwork*> self);
  void DeliverPending();

  engine::GameObject* Host();

  SdkSettings::Ads settings_;
  AdEvents events_;
  std::string sdk_key_;
  bool initialized_ = false;
  std::array<Units, 2> units_;

  std::optional<AdKind> showing_;
  AdInfo showing_info_;
  bool reward_paid_ = false;
  engine::Weak<engine::GameObject> host_;
  engine::Weak<AdOverlay> overlay_;
  engine::Weak<engine::GameObject> banner_;
  std::string banner_id_;

  std::deque<std::function<void()>> pending_;
  bool delivering_ = false;
  // Running tasks hold a weak copy: they end doing nothing once the network is gone.
  std::shared_ptr<AdNetwork*> self_;
};
