/*
 * Turns a template's "AudioSource" entry into a component: the fields are read into a Settings
 * value, the clip is loaded through the context's resources, and the component is added last, so a
 * failed read leaves the object without one.
 */
#include "engine/assets/AudioClip.h"
#include "engine/assets/AudioSource.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateContext.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

using nlohmann::json;

bool ReadAudioSource(GameObject& object, const json& fields, TemplateContext& ctx) {
  AudioSource::Settings settings;
  std::string clip_path;
  if (!ctx.ReadString(fields, "clip", clip_path) ||
      !ctx.ReadFloat(fields, "volume", settings.volume) ||
      !ctx.ReadBool(fields, "loop", settings.loop) ||
      !ctx.ReadBool(fields, "mute", settings.mute) ||
      !ctx.ReadBool(fields, "playOnAwake", settings.play_on_awake))
    return false;
  // An empty path is accepted and leaves the clip null; Play then does nothing until SetClip
  // supplies one.
  if (!clip_path.empty()) {
    settings.clip = ctx.resources().LoadAudioClip(clip_path);
    if (!settings.clip) {
      ctx.Error("audio clip \"" + clip_path + "\" not found");
      return false;
    }
  }
  object.AddComponent<AudioSource>(std::move(settings));
  return true;
}

}  // namespace

void RegisterAudioComponents(ComponentRegistry& registry) {
  registry.Register("AudioSource", ReadAudioSource);
}

}  // namespace engine
