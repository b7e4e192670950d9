#pragma once

// The full-screen ad kinds of the ad network.
enum class AdKind { kRewarded, kInterstitial };

// "rewarded" or "interstitial", as the automation names them.
constexpr const char* AdKindName(AdKind kind) {
  return kind == AdKind::kRewarded ? "rewarded" : "interstitial";
}
