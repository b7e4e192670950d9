#pragma once

#include <map>
#include <optional>
#include <string>

// Calls into Android helper classes by name. On the desktop there is no Android: the answers are
// a device description set at start-up (from the platform and the command line), so the game's
// Android-dependent paths (notch, Android version, locale) behave as on a configured device.
class AndroidBridge {
 public:
  struct Device {
    int androidVersion = 33;
    bool hasNotch = false;
    std::string localeLanguage = "en";
    std::string localeCountry = "US";
    std::string model = "Desktop";
    // The advertising identifier the device answers with, and whether tracking is allowed.
    std::string advertisingId = "00000000-0000-4000-8000-000000000000";
    bool trackingEnabled = true;
  };

  static AndroidBridge& Instance();
  void Configure(Device device) { device_ = std::move(device); }
  const Device& device() const { return device_; }

  // A static method of an Android class answering an int or a bool; nothing for classes and
  // methods the desktop does not provide.
  std::optional<int> CallStaticInt(const std::string& className, const std::string& method) const;
  std::optional<bool> CallStaticBool(const std::string& className, const std::string& method) const;

 private:
  Device device_;
};
