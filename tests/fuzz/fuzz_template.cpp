// The window templates: the input is read as a template file, built under a canvas with every
// component type of the game, run for one frame, drawn and destroyed.
//
// Input: the JSON text of a template.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "core/text/LanguageComponentReaders.h"
#include "core/windows/CoreWindows.h"
#include "core/windows/WindowClasses.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace {

constexpr const char* kTemplatePath = "Prefabs/Fuzz/Input";

engine::Engine* game_engine = nullptr;
engine::GameObject* canvas = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  static auto engine =
      fuzz::MakeHeadlessEngine({fuzz::ScratchDir()}, {.width = 270, .height = 480});
  game_engine = engine.get();
  CoreWindows::Register();
  WindowClasses::RegisterTemplateReaders(game_engine->resources().components());
  RegisterLanguageComponents(game_engine->resources().components());
  canvas = game_engine->scene().CreateObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::WriteFile(fuzz::ScratchDir() / (std::string(kTemplatePath) + ".json"),
                  fuzz::AsText(data, size));
  game_engine->resources().ForgetTemplate(kTemplatePath);
  std::string error;
  engine::GameObject* built = game_engine->resources().Instantiate(kTemplatePath, canvas, &error);
  if (!built) return 0;
  game_engine->Tick();
  game_engine->RenderFrame();
  engine::GameObject::Destroy(built);
  game_engine->Tick();
  return 0;
}
