/*
 * Turns the JSON fields of a template into Animator and ParticleBurst components. For an Animator,
 * control descends from clips to tracks to keys, and each level extends a `where` text so that an
 * error names the exact spot. Every reader returns false at the first problem, after an error has
 * been reported to the context, and its callers pass that straight up. A component is added to the
 * object only once its fields have been read and checked, so a failed read leaves no
 * half-configured component behind. Optional fields keep the value their variable held before the
 * read.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleBurst.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateContext.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

using nlohmann::json;

// Returns false in every case, so a reader can report a problem and stop in one return statement.
bool Fail(TemplateContext& ctx, const std::string& where, const std::string& message) {
  ctx.Error(where + ": " + message);
  return false;
}

// A missing "ease" is a success that leaves `out` alone, so the caller's starting value acts as
// the default: linear for a track, the track's ease for a key.
bool ReadEaseName(const json& fields, const std::string& where, TemplateContext& ctx, Ease& out) {
  std::string name;
  if (!fields.contains("ease")) return true;
  if (!ctx.ReadString(fields, "ease", name)) return false;
  if (!ParseEase(name, out)) return Fail(ctx, where, "unknown ease \"" + name + "\"");
  return true;
}

// Reports nothing itself; the caller words the error. Array components are taken as written,
// without clamping, and a missing fourth one means opaque: [1, 0.5, 0] becomes (1, 0.5, 0, 1).
bool ReadColorValue(const json& value, Color& out) {
  if (value.is_string()) return Color::Parse(value.get_ref<const std::string&>().c_str(), out);
  if (!value.is_array() || value.size() < 3 || value.size() > 4) return false;
  for (const json& v : value)
    if (!v.is_number()) return false;
  out = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
         value.size() == 4 ? value[3].get<float>() : 1.f};
  return true;
}

// Checks the JSON type against the property and stores the result in the slots that
// AnimationTrack::Apply reads for it. Slots a property does not use stay zero, which also keeps
// them zero when Sample blends two keys.
bool ReadKeyValue(const json& value, AnimatedProperty property, const std::string& where,
                  TemplateContext& ctx, AnimationKey& key) {
  switch (property) {
    case AnimatedProperty::kActive:
      if (!value.is_boolean()) return Fail(ctx, where, "value must be true or false");
      // Flags travel as numbers like other values; Apply switches the object on from 0.5 upwards,
      // so 1 and 0 fall clearly on either side.
      key.value[0] = value.get<bool>() ? 1.f : 0.f;
      return true;
    case AnimatedProperty::kSprite: {
      // Null is a valid key that leaves the sprite pointer null, so a track can take the sprite
      // away. A name that cannot be loaded is an error instead.
      if (value.is_null()) return true;
      if (!value.is_string()) return Fail(ctx, where, "value must be a sprite \"atlas/name\"");
      const std::string& name = value.get_ref<const std::string&>();
      key.sprite = ctx.resources().LoadSprite(name);
      if (!key.sprite) return Fail(ctx, where, "sprite \"" + name + "\" not found");
      return true;
    }
    case AnimatedProperty::kColor: {
      Color c;
      if (!ReadColorValue(value, c))
        return Fail(ctx, where, "value must be a colour \"#rrggbb[aa]\" or [r, g, b, a]");
      key.value = {c.r, c.g, c.b, c.a};
      return true;
    }
    case AnimatedProperty::kAnchoredPosition:
      if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        return Fail(ctx, where, "value must be [x, y]");
      key.value[0] = value[0].get<float>();
      key.value[1] = value[1].get<float>();
      return true;
    // The remaining properties, such as one axis, a uniform scale, a rotation or an alpha, take a
    // single number in slot 0.
    default:
      if (!value.is_number()) return Fail(ctx, where, "value must be a number");
      key.value[0] = value.get<float>();
      return true;
  }
}

// A key is [time, value] or [time, value, "Ease"], or {"time", "value", "ease"}.
bool ReadKey(const json& entry, AnimatedProperty property, Ease track_ease,
             const std::string& where, TemplateContext& ctx, AnimationKey& key) {
  // The key starts with its track's ease, and a third array item or an "ease" field replaces it.
  // In a track with a linear ease, [0.5, 10] stays linear while a key that names its own ease uses
  // that one.
  key.ease = track_ease;
  // Both accepted forms only set these two pointers into `entry`, so the checks on time and value
  // below are shared.
  const json* time = nullptr;
  const json* value = nullptr;
  if (entry.is_array() && (entry.size() == 2 || entry.size() == 3)) {
    time = &entry[0];
    value = &entry[1];
    if (entry.size() == 3) {
      if (!entry[2].is_string() || !ParseEase(entry[2].get<std::string>(), key.ease))
        return Fail(ctx, where, "the third item must be an ease name");
    }
  } else if (entry.is_object() && entry.contains("time") && entry.contains("value")) {
    time = &entry["time"];
    value = &entry["value"];
    if (!ReadEaseName(entry, where, ctx, key.ease)) return false;
  } else {
    return Fail(ctx, where, "a key must be [time, value] or {\"time\": t, \"value\": v}");
  }
  if (!time->is_number() || time->get<float>() < 0.f)
    return Fail(ctx, where, "time must be a number of seconds from 0");
  key.time = time->get<float>();
  return ReadKeyValue(*value, property, where, ctx, key);
}

// Appends to `out` only when the whole track is sound. The ease has to be read before the keys
// because each key inherits it.
bool ReadTrack(const json& entry, const std::string& where, TemplateContext& ctx,
               std::vector<AnimationTrack>& out) {
  if (!entry.is_object()) return Fail(ctx, where, "a track must be an object");
  std::string path, property_name;
  Ease ease = Ease::kLinear;
  if (!ctx.ReadString(entry, "path", path) || !ctx.ReadString(entry, "property", property_name) ||
      !ReadEaseName(entry, where, ctx, ease))
    return false;
  AnimatedProperty property;
  if (property_name.empty()) return Fail(ctx, where, "a track needs a \"property\"");
  if (!AnimationTrack::ParseProperty(property_name, property))
    return Fail(ctx, where, "unknown property \"" + property_name + "\"");
  auto keys_it = entry.find("keys");
  // An empty key list is refused here because LastTime takes the last key of every track without
  // checking.
  if (keys_it == entry.end() || !keys_it->is_array() || keys_it->empty())
    return Fail(ctx, where, "\"keys\" must be a list of at least one key");
  std::vector<AnimationKey> keys;
  for (size_t i = 0; i < keys_it->size(); ++i) {
    AnimationKey key;
    if (!ReadKey((*keys_it)[i], property, ease, where + " key " + std::to_string(i), ctx, key))
      return false;
    // Equal times are allowed and make a jump. With keys at 0, 1 and 1, values run towards the
    // second key until just before 1 and take the third from 1 on.
    if (!keys.empty() && key.time < keys.back().time)
      return Fail(ctx, where, "keys must be in time order");
    keys.push_back(key);
  }
  out.emplace_back(std::move(path), property, std::move(keys));
  return true;
}

bool ReadEvents(const json& clip_fields, const std::string& where, TemplateContext& ctx,
                AnimationClip& clip) {
  auto it = clip_fields.find("events");
  if (it == clip_fields.end()) return true;
  if (!it->is_array()) return Fail(ctx, where, "\"events\" must be a list");
  for (const json& entry : *it) {
    // The time starts at -1 so that an event without a "time" fails the check below, rather than
    // quietly firing at 0.
    AnimationClip::Event event{-1.f, {}};
    if (!entry.is_object())
      return Fail(ctx, where, "an event must be {\"time\": seconds, \"method\": name}");
    if (!ctx.ReadFloat(entry, "time", event.time) || !ctx.ReadString(entry, "method", event.method))
      return false;
    if (event.time < 0.f || event.method.empty())
      return Fail(ctx, where, "an event needs a \"time\" from 0 and a \"method\" name");
    clip.events.push_back(std::move(event));
  }
  return true;
}

// The latest moment at which anything happens in the clip. Tracks ending at 0.5 and 0.8 with an
// event at 1.2 give 1.2; a clip with neither tracks nor events gives 0. It relies on each track's
// keys being in time order.
float LastTime(const AnimationClip& clip) {
  float last = 0.f;
  for (const AnimationTrack& track : clip.tracks) last = std::max(last, track.keys().back().time);
  for (const AnimationClip::Event& event : clip.events) last = std::max(last, event.time);
  return last;
}

bool ReadClip(const std::string& name, const json& fields, TemplateContext& ctx,
              AnimationClip& clip) {
  const std::string where = "Animator clip \"" + name + "\"";
  if (!fields.is_object()) return Fail(ctx, where, "a clip must be an object");
  clip.name = name;
  clip.length = -1.f;
  if (!ctx.ReadFloat(fields, "length", clip.length) || !ctx.ReadBool(fields, "loop", clip.loop) ||
      !ctx.ReadString(fields, "next", clip.next))
    return false;
  if (auto tracks = fields.find("tracks"); tracks != fields.end()) {
    if (!tracks->is_array()) return Fail(ctx, where, "\"tracks\" must be a list");
    for (size_t i = 0; i < tracks->size(); ++i)
      if (!ReadTrack((*tracks)[i], where + " track " + std::to_string(i), ctx, clip.tracks))
        return false;
  }
  if (!ReadEvents(fields, where, ctx, clip)) return false;
  // The length can only be derived once tracks and events are both in. A derived length is never
  // shorter than the last event, so the event check below can fail only for a written one: length
  // 1 with an event at 1.2 is refused.
  if (!fields.contains("length")) clip.length = LastTime(clip);
  if (clip.length < 0.f) return Fail(ctx, where, "\"length\" must not be negative");
  for (const AnimationClip::Event& event : clip.events)
    if (event.time > clip.length)
      return Fail(ctx, where, "event \"" + event.method + "\" is after the clip's end");
  return true;
}

using TriggerMap = std::vector<std::pair<std::string, std::string>>;

// Takes the clip lookup as a function, so it needs no access to the list itself. It must be called
// after all clips have been read, or valid targets would be refused.
bool ReadTriggers(const json& fields, TemplateContext& ctx,
                  const std::function<bool(const std::string&)>& has_clip, TriggerMap& out) {
  auto it = fields.find("triggers");
  if (it == fields.end()) return true;
  if (!it->is_object()) return Fail(ctx, "Animator", "\"triggers\" must map names to clips");
  for (const auto& [trigger, clip] : it->items()) {
    if (!clip.is_string() || !has_clip(clip.get<std::string>()))
      return Fail(ctx, "Animator", "trigger \"" + trigger + "\" must name a clip");
    out.emplace_back(trigger, clip.get<std::string>());
  }
  return true;
}

// Works in three stages: read every clip, check the names that refer to clips, then build the
// component. Keep new checks ahead of AddComponent so that a failure leaves the object without an
// Animator.
bool ReadAnimator(GameObject& object, const json& fields, TemplateContext& ctx) {
  std::vector<AnimationClip> clips;
  auto clips_it = fields.find("clips");
  if (clips_it != fields.end()) {
    if (!clips_it->is_object()) return Fail(ctx, "Animator", "\"clips\" must map names to clips");
    for (const auto& [name, clip_fields] : clips_it->items()) {
      AnimationClip clip;
      if (!ReadClip(name, clip_fields, ctx, clip)) return false;
      clips.push_back(std::move(clip));
    }
  }
  auto has_clip = [&](const std::string& name) {
    return std::any_of(clips.begin(), clips.end(),
                       [&](const AnimationClip& c) { return c.name == name; });
  };
  // Checked in a separate pass over the finished list, so a clip may name one that is read later,
  // or itself.
  for (const AnimationClip& clip : clips)
    if (!clip.next.empty() && !has_clip(clip.next))
      return Fail(ctx, "Animator clip \"" + clip.name + "\"",
                  "\"next\" names no clip: \"" + clip.next + "\"");
  std::string default_clip;
  float speed = 1.f;
  TriggerMap triggers;
  if (!ctx.ReadString(fields, "default", default_clip) || !ctx.ReadFloat(fields, "speed", speed) ||
      !ReadTriggers(fields, ctx, has_clip, triggers))
    return false;
  // The default is optional: an empty name passes the check and is handed to the animator as it
  // is.
  if (!default_clip.empty() && !has_clip(default_clip))
    return Fail(ctx, "Animator", "\"default\" names no clip: \"" + default_clip + "\"");

  auto* animator = object.AddComponent<Animator>();
  // Clips and triggers are moved out here, so has_clip, which looks into `clips`, must not be used
  // from this point on.
  for (AnimationClip& clip : clips) animator->AddClip(std::move(clip));
  for (auto& [trigger, clip] : triggers) animator->MapTrigger(std::move(trigger), std::move(clip));
  animator->SetDefaultClip(default_clip);
  animator->SetSpeed(speed);
  return true;
}

// A number (min = max) or [min, max].
bool ReadRange(const json& fields, const char* key, TemplateContext& ctx,
               ParticleBurst::Range& out) {
  // A missing field keeps the range already in `out`. The number 2 gives 2 to 2, and [1, 3] gives
  // 1 to 3; the order of the two ends is left to the caller to check.
  auto it = fields.find(key);
  if (it == fields.end()) return true;
  if (it->is_number()) {
    out.min = out.max = it->get<float>();
    return true;
  }
  Vec2 range;
  if (!ctx.ReadVec2(fields, key, range)) return false;
  out = {range.x, range.y};
  return true;
}

// The chain of reads stops at the first one that fails, and fields absent from the template keep
// the defaults of Settings.
bool ReadParticleBurst(GameObject& object, const json& fields, TemplateContext& ctx) {
  ParticleBurst::Settings s;
  bool ok =
      ctx.ReadSprite(fields, "sprite", s.sprite) && ctx.ReadInt(fields, "count", s.count) &&
      ReadRange(fields, "lifetime", ctx, s.lifetime) && ReadRange(fields, "speed", ctx, s.speed) &&
      ReadRange(fields, "angle", ctx, s.angle) && ctx.ReadVec2(fields, "gravity", s.gravity) &&
      ctx.ReadFloat(fields, "drag", s.drag) && ctx.ReadFloat(fields, "startSize", s.start_size) &&
      ctx.ReadFloat(fields, "endSize", s.end_size) &&
      ctx.ReadColor(fields, "startColor", s.start_color) &&
      ctx.ReadColor(fields, "endColor", s.end_color) &&
      ReadRange(fields, "rotationSpeed", ctx, s.rotation_speed) &&
      ctx.ReadEnum(
          fields, "shape", s.shape,
          {{"Point", ParticleBurst::Shape::kPoint}, {"Circle", ParticleBurst::Shape::kCircle}}) &&
      ctx.ReadFloat(fields, "radius", s.radius) &&
      ctx.ReadBool(fields, "playOnEnable", s.play_on_enable) &&
      ctx.ReadFloat(fields, "loopInterval", s.loop_interval);
  if (!ok) return false;
  // The lifetime must be strictly positive, while the other limits accept zero: a count of 0
  // passes but a lifetime of 0 is refused.
  if (s.count < 0 || s.lifetime.min <= 0.f || s.lifetime.max < s.lifetime.min ||
      s.loop_interval < 0.f || s.drag < 0.f || s.radius < 0.f)
    return Fail(ctx, "ParticleBurst",
                "count, lifetime (above 0, min <= max), drag, radius and loopInterval must not "
                "be negative");
  // The tint is set on the component rather than through Settings, next to the start and end
  // colours read above. It is still read before AddComponent, so a bad colour adds nothing.
  Color tint = Color::White();
  if (!ctx.ReadColor(fields, "color", tint)) return false;
  auto* burst = object.AddComponent<ParticleBurst>(s);
  burst->SetColor(tint);
  return true;
}

}  // namespace

// These names are the keys under which the registry finds the two readers. The readers are local
// to this file, so this function is the way to reach them.
void RegisterAnimationComponents(ComponentRegistry& registry) {
  registry.Register("Animator", ReadAnimator);
  registry.Register("ParticleBurst", ReadParticleBurst);
}

}  // namespace engine
