/*
 * Answers calls to Android methods from the configured device description. Class and method names
 * must match exactly; anything else gives nullopt, which callers can tell apart from a real 0 or
 * false.
 */
#include "sdk/AndroidBridge.h"

// Created on the first call; Configure changes this one shared object.
AndroidBridge& AndroidBridge::Instance() {
  static AndroidBridge bridge;
  return bridge;
}

std::optional<int> AndroidBridge::CallStaticInt(const std::string& className,
                                                const std::string& method) const {
  bool version_class =
      className == "com.pqv.bridgekit.Util" || className == "com.Gradle.AndroidUtil";
  if (version_class && method == "GetAndroidVersion") return device_.androidVersion;
  return std::nullopt;
}

std::optional<bool> AndroidBridge::CallStaticBool(const std::string& className,
                                                  const std::string& method) const {
  if (className == "com.morvane.notchscreenfit.NotchScreenHelper" && method == "hasNotch")
    return device_.hasNotch;
  return std::nullopt;
}
