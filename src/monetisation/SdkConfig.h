/*
 * Holds each outside service's identifiers in a plain struct of its own, beside the text and the
 * JSON tree. The groups are public members that callers read straight from the singleton, while
 * loading and filling are private, so outside callers cannot ask for them again. The text and the
 * tree are handed out as const references, which are tied to this object's life.
 */
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "core/controller/LazySingleton.h"

// The outside services' identifiers, shipped as one encrypted JSON text ("Config/config_a":
// Base64 of AES-128-ECB with PKCS7 padding). Loaded once, on first use.
class SdkConfig : public LazySingleton<SdkConfig> {
 public:
  static constexpr const char* kConfigPath = "Config/config_a";

  struct Basic {
    std::string version, bIName, platform, gameName, packageName, email, oneSignalAppID,
        abTestServer;
  };
  struct DataEye {
    // Starts false, so a group nobody has filled does not pass for a usable one; the other service
    // groups start the same way.
    bool Vaild = false;
    std::string AppID, ServerUrl;
    // Look names up with find or at: operator[] would add an empty entry for an unknown name.
    std::map<std::string, std::string> events;
  };
  struct Adjust {
    bool Vaild = false;
    std::string AppID;
    std::map<std::string, std::string> events;
  };
  struct Max {
    bool Vaild = false;
    std::string SdkKey, AdMobId, InterstitialAdUnitId, RewardedAdUnitId, BannerAdUnitId,
        OpenAdUnitId, MRecAdUnitId, BigoAppId;
  };
  struct Tp {
    bool Vaild = false;
    std::string AppId, AppLovinKey, AdMobId, InterstitialAdUnitId, RewardedAdUnitId, BannerAdUnitId,
        OpenAdUnitId, MRecAdUnitId;
  };
  struct Facebook {
    bool Vaild = false;
    std::string AppID;
  };
  struct Appsflyer {
    bool Vaild = false;
    std::string DevKey;
  };

  SdkConfig();

  // Decrypts an encrypted configuration text; the error names what went wrong.
  static bool Decrypt(const std::string& encrypted, const std::string& password, std::string& plain,
                      std::string& error);
  static bool Encrypt(const std::string& plain, const std::string& password, std::string& encrypted,
                      std::string& error);

  const std::string& ConfigText() const { return text; }
  const nlohmann::json& ConfigJsonNode() const { return node; }
  bool IsLoad() const { return isLoad; }

  Basic basic;
  DataEye dataEye;
  Adjust adjust;
  Max max;
  Tp tradPlus;
  Facebook facebook;
  Appsflyer appsflyer;

 private:
  void Load();
  void Fill();

  std::string text;
  nlohmann::json node;
  bool isLoad = false;
};
