#pragma once

#include <string>
#include <vector>

#include "core/text/LanguageEnum.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

namespace engine {
class Text;
}

// Localises text elements below its object that a window registers at run time: every registered
// text is rewritten when it starts and whenever the language is (re)loaded.
class LanguageComponent : public engine::Component {
 public:
  struct LanguageInfo {
    engine::Weak<engine::Text> text;
    LanguageEnum languageEnum;
    // Fills the text's placeholders when not empty.
    std::vector<std::string> paramArray;
  };

  // Adds the text element at `childPath` below this object ("" is the object itself); logs and
  // adds nothing when there is no such child or it has no text element.
  void Register(const std::string& childPath, LanguageEnum key,
                std::vector<std::string> params = {});
  void Refresh();
  const std::vector<LanguageInfo>& entries() const { return languageInfo; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  std::vector<LanguageInfo> languageInfo;
  int mLanguageManagerHashCode = 0;
};
