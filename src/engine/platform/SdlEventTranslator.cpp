/*
 * Sorts SDL events by type and appends at most one engine event for each. Mouse and finger
 * positions arrive in different units, so SetSizes has to be called when the window's size changes
 * for both to land on the right pixels. fingers_ holds the pointer id of each finger from its down
 * to its up, and paused_ merges the window's and the system's pause signals into one state.
 */
#include "engine/platform/SdlEventTranslator.h"

#include <optional>
#include <set>

namespace engine {

namespace {

// Keys outside this list give nothing and are dropped by TranslateKey; typed characters arrive
// through SDL_TEXTINPUT instead.
std::optional<Key> KeyFor(SDL_Keycode code) {
  switch (code) {
    case SDLK_BACKSPACE:
      return Key::kBackspace;
    case SDLK_DELETE:
      return Key::kDelete;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::kReturn;
    case SDLK_ESCAPE:
    // The back button on Android arrives as this key and so acts as Escape.
    case SDLK_AC_BACK:
      return Key::kEscape;
    case SDLK_LEFT:
      return Key::kLeft;
    case SDLK_RIGHT:
      return Key::kRight;
    case SDLK_HOME:
      return Key::kHome;
    case SDLK_END:
      return Key::kEnd;
    case SDLK_TAB:
      return Key::kTab;
    default:
      return std::nullopt;
  }
}

}  // namespace

void SdlEventTranslator::SetSizes(int window_width, int window_height, int pixel_width,
                                  int pixel_height) {
  // A window without a size would mean dividing by zero, so the earlier scale stays in force.
  if (window_width <= 0 || window_height <= 0) return;
  // A window 800 units wide with 1600 pixels gives 2, so a mouse at x = 100 lands on pixel 200.
  pixels_per_point_ = {static_cast<float>(pixel_width) / window_width,
                       static_cast<float>(pixel_height) / window_height};
  pixel_size_ = {static_cast<float>(pixel_width), static_cast<float>(pixel_height)};
}

void SdlEventTranslator::Translate(const SDL_Event& event, std::vector<InputEvent>& out) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      TranslateMouseButton(event.button, out);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID)
        out.emplace_back(PointerEvent{
            PointerAction::kMove, WindowToPixels(event.motion.x, event.motion.y), kMousePointerId});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      TranslateFinger(event.tfinger, out);
      break;
    // A held key repeats as further key-down events, and these pass too. Key-up is not reported.
    case SDL_KEYDOWN:
      TranslateKey(event.key, out);
      break;
    case SDL_TEXTINPUT:
      out.emplace_back(TextInputEvent{event.text.text});
      break;
    case SDL_WINDOWEVENT:
      TranslateWindowEvent(event.window, out);
      break;
    // The pause comes with the first sign of leaving and the resume with the last step of coming
    // back, so the paused state spans the whole time in the background.
    case SDL_APP_WILLENTERBACKGROUND:
      SetPaused(true, out);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      SetPaused(false, out);
      break;
    default:
      break;
  }
}

void SdlEventTranslator::TranslateMouseButton(const SDL_MouseButtonEvent& e,
                                              std::vector<InputEvent>& out) const {
  if (e.which == SDL_TOUCH_MOUSEID || e.button != SDL_BUTTON_LEFT) return;
  PointerAction action = e.type == SDL_MOUSEBUTTONDOWN ? PointerAction::kDown : PointerAction::kUp;
  out.emplace_back(PointerEvent{action, WindowToPixels(e.x, e.y), kMousePointerId});
}

void SdlEventTranslator::TranslateFinger(const SDL_TouchFingerEvent& e,
                                         std::vector<InputEvent>& out) {
  if (e.touchId == SDL_MOUSE_TOUCHID) return;
  auto it = fingers_.find(e.fingerId);
  PointerAction action = PointerAction::kMove;
  int id = 0;
  if (e.type == SDL_FINGERDOWN) {
    action = PointerAction::kDown;
    // A repeated down for a finger that is still held keeps the id it has.
    id = it != fingers_.end() ? it->second : LowestFreeFingerId();
    fingers_[e.fingerId] = id;
  } else {
    // A move or lift whose down was never seen has no pointer id to report.
    if (it == fingers_.end()) return;
    id = it->second;
    if (e.type == SDL_FINGERUP) {
      action = PointerAction::kUp;
      // The id was copied above; erasing the entry frees it for the next finger.
      fingers_.erase(it);
    }
  }
  // SDL gives finger positions as fractions of the window, so they are scaled by the full pixel
  // size: 0.5 across 1080 pixels is 540.
  out.emplace_back(PointerEvent{action, pixel_size_.Scale({e.x, e.y}), id});
}

void SdlEventTranslator::TranslateKey(const SDL_KeyboardEvent& e,
                                      std::vector<InputEvent>& out) const {
  if (std::optional<Key> key = KeyFor(e.keysym.sym)) out.emplace_back(KeyEvent{*key});
}

void SdlEventTranslator::TranslateWindowEvent(const SDL_WindowEvent& e,
                                              std::vector<InputEvent>& out) {
  switch (e.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      out.emplace_back(AppEvent{AppEventKind::kFocusGained});
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      out.emplace_back(AppEvent{AppEventKind::kFocusLost});
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      SetPaused(true, out);
      break;
    case SDL_WINDOWEVENT_RESTORED:
      SetPaused(false, out);
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      out.emplace_back(AppEvent{AppEventKind::kResized});
      break;
    default:
      break;
  }
}

void SdlEventTranslator::SetPaused(bool paused, std::vector<InputEvent>& out) {
  // paused_ starts false, so a restore with no pause before it reports nothing.
  if (paused_ == paused) return;
  paused_ = paused;
  out.emplace_back(AppEvent{paused ? AppEventKind::kPaused : AppEventKind::kResumed});
}

Vec2 SdlEventTranslator::WindowToPixels(int x, int y) const {
  return Vec2(static_cast<float>(x), static_cast<float>(y)).Scale(pixels_per_point_);
}

// With fingers 1, 2 and 3 down and 2 lifted, the next finger gets 2. The search starts above the
// mouse's id, so the two never share one.
int SdlEventTranslator::LowestFreeFingerId() const {
  std::set<int> taken;
  for (const auto& [finger, id] : fingers_) taken.insert(id);
  int id = kMousePointerId + 1;
  while (taken.count(id)) ++id;
  return id;
}

}  // namespace engine
