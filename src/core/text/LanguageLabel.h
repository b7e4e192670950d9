#pragma once

#include <string>
#include <vector>

#include "core/text/LanguageTypeEnum.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

namespace engine {
class Text;
}

// Localises the text element on its own object from a key name set in the template: the text is
// written when the label is created and whenever the language is (re)loaded.
class LanguageLabel : public engine::Component {
 public:
  explicit LanguageLabel(std::string key = {}, std::vector<std::string> params = {});

  const std::string& key() const { return mValue; }
  const std::vector<std::string>& params() const { return mParams; }
  void SetKey(std::string name);
  void SetParams(std::vector<std::string> params);
  void Refresh();
  // The key and language last written.
  const std::string& curKey() const { return mCurKey; }
  LanguageTypeEnum curLanguage() const { return mCurLanguage; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::string mValue;
  std::vector<std::string> mParams;
  engine::Weak<engine::Text> mText;
  std::string mCurKey;
  LanguageTypeEnum mCurLanguage = LanguageTypeEnum::English;
  int mLanguageManagerHashCode = 0;
};
