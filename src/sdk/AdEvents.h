#pragma once

#include <string>

#include "engine/ui/Signal.h"

// What an ad event is about: the ad unit it belongs to and, once it is shown, the network that
// filled it, where it was shown and what it earned (USD).
struct AdInfo {
  std::string adUnitIdentifier;
  std::string networkName;
  std::string placement;
  double revenue = 0;
};

// Facts the network learns while it initialises.
struct AdNetworkConfiguration {
  std::string countryCode;
};

// The callbacks of one full-screen ad kind. Failures carry a text saying why.
struct FullScreenAdEvents {
  engine::Signal<const AdInfo&> loaded;
  engine::Signal<const AdInfo&, const std::string&> loadFailed;
  engine::Signal<const AdInfo&> displayed;
  engine::Signal<const AdInfo&> clicked;
  engine::Signal<const AdInfo&, const std::string&> displayFailed;
  engine::Signal<const AdInfo&> hidden;
  engine::Signal<const AdInfo&> revenuePaid;
};

// The callbacks of the ad network, delivered on the main thread from the frame loop (never from
// inside the call that caused them), in the order they happened.
struct AdEvents {
  engine::Signal<const AdNetworkConfiguration&> sdkInitialized;
  FullScreenAdEvents interstitial;
  FullScreenAdEvents rewarded;
  // A rewarded ad was watched to the end.
  engine::Signal<const AdInfo&> rewardReceived;
  engine::Signal<const AdInfo&> bannerClicked;
  engine::Signal<const AdInfo&> bannerRevenuePaid;
};
