// The language texts: one language's texts file replaced by the input, loaded by the language
// manager as at start-up, its texts filled with placeholder values and laid out and drawn in a
// wrapping label with the language's fonts.
//
// Input: one byte choosing the language (in the order of the language list), then the JSON text of
// its texts file.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "core/controller/SharedInstances.h"
#include "core/runtime/EnumNames.h"
#include "core/text/FormatPlaceholders.h"
#include "core/text/LanguageManager.h"
#include "core/text/LanguageTypeEnum.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace {

// Enough texts per input to meet several of them in one label, few enough to stay fast.
constexpr size_t kMaxDrawnTexts = 4;
const std::vector<std::string> kParameters = {"12", "3.50", "Chip Merge", "ทองคำ", "{0}"};

engine::Engine* game_engine = nullptr;
engine::Text* label = nullptr;

void BuildLabel() {
  engine::GameObject* canvas = game_engine->scene().CreateObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::GameObject* node = game_engine->scene().CreateObject("Label", canvas);
  node->transform().SetSizeDelta({600.f, 240.f});
  label = node->AddComponent<engine::Text>();
}

// Best fit and overflow vary with the text, so each input meets more than one way of laying out.
void DrawInLabel(const std::string& text, LanguageTypeEnum language, size_t index) {
  label->SetLanguageHint(std::string(LanguageManager::TextLanguageHint(language)));
  label->SetBestFit(index % 2 == 1, 10, 60);
  label->SetHorizontalOverflow(index % 3 == 2 ? engine::HorizontalOverflow::kOverflow
                                              : engine::HorizontalOverflow::kWrap);
  label->SetText(text);
  label->preferredHeight();
  game_engine->Tick();
  game_engine->RenderFrame();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  static auto engine =
      fuzz::MakeHeadlessEngine({fuzz::ScratchDir()}, {.width = 270, .height = 480});
  game_engine = engine.get();
  BuildLabel();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  constexpr int kLanguages = static_cast<int>(LanguageTypeEnum::LanguageTypeEnumCount);
  auto language = static_cast<LanguageTypeEnum>(data[0] % kLanguages);
  std::string file = "Language/Texts/" + std::string(EnumName(language)) + ".json";
  fuzz::WriteFile(fuzz::ScratchDir() / file, fuzz::AsText(data + 1, size - 1));

  game_engine->resources().ClearCaches();
  SharedInstances::ResetAll();
  LanguageManager& manager = LanguageManager::Instance();
  manager.Init(language);
  const std::vector<LanguageValue>& values = manager.CurLanguage().allValue;
  for (size_t i = 0; i < values.size(); ++i) {
    std::string text = manager.GetText(values[i].languageEnumName);
    std::string filled = FormatPlaceholders(text, kParameters);
    if (i < kMaxDrawnTexts) DrawInLabel(filled, language, i);
  }
  return 0;
}
