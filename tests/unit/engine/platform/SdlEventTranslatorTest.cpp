/*
 * Feeds hand-built SDL events to the translator and checks the engine events that come out. Mouse
 * positions arrive in window points and finger positions as fractions of the window; both must
 * leave as drawable pixels, so SetSizes has to come before any pointer event. The translator keeps
 * state between calls, namely which fingers are down and whether the app is paused. The order of
 * events within a test therefore matters, and cases that must not affect each other need a fresh
 * translator.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/platform/SdlEventTranslator.h"

namespace engine {
namespace {

// The event starts zeroed, so fields not set here have a known value. A which of 0 stands for an
// ordinary mouse; SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.x = x;
  e.button.y = y;
  e.button.button = button;
  e.button.which = which;
  return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.which = which;
  return e;
}

// Positions are fractions from 0 to 1, as SDL reports touches. The default touch device only has
// to differ from SDL_MOUSE_TOUCHID, which marks touches made from the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 3) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event Window(Uint8 window_event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = window_event;
  return e;
}

SDL_Event OfType(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

SDL_Event KeyDown(SDL_Keycode code) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = code;
  return e;
}

class SdlEventTranslatorTest : public ::testing::Test {
 protected:
  // A 540 x 960 window on a display with two pixels per point.
  void SetUp() override { translator_.SetSizes(540, 960, 1080, 1920); }

  // Uses the fixture's one translator, so fingers put down and pauses seen in one call still count
  // in the next.
  std::vector<InputEvent> Translate(const SDL_Event& e) {
    std::vector<InputEvent> out;
    translator_.Translate(e, out);
    return out;
  }
  std::optional<PointerEvent> OnePointer(const SDL_Event& e) {
    std::vector<InputEvent> out = Translate(e);
    // No event, several events or another kind of event all give nullopt, which ExpectPointer then
    // reports as a failure.
    if (out.size() != 1 || !std::holds_alternative<PointerEvent>(out[0])) return std::nullopt;
    return std::get<PointerEvent>(out[0]);
  }
  std::vector<AppEventKind> AppEvents(const std::vector<SDL_Event>& events) {
    std::vector<AppEventKind> kinds;
    for (const SDL_Event& e : events)
      for (const InputEvent& out : Translate(e)) kinds.push_back(std::get<AppEvent>(out).kind);
    return kinds;
  }

  SdlEventTranslator translator_;
};

void ExpectPointer(const std::optional<PointerEvent>& p, PointerAction action, Vec2 position,
                   int id) {
  // Keeps the lines below from reading an empty optional. It returns only from this helper, so the
  // calling test goes on with its next step.
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(p->action, action);
  EXPECT_EQ(p->position, position);
  EXPECT_EQ(p->pointer_id, id);
}

TEST_F(SdlEventTranslatorTest, MouseBecomesPointerZeroInDrawablePixels) {
  // Two pixels per point turn (10, 20) into (20, 40). The mouse is pointer 0 throughout.
  ExpectPointer(OnePointer(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20)), PointerAction::kDown,
                {20, 40}, 0);
  ExpectPointer(OnePointer(MouseMotion(100, 300)), PointerAction::kMove, {200, 600}, 0);
  // The window's last point is doubled like the others and gives (1078, 1918), not the last pixel
  // (1079, 1919).
  ExpectPointer(OnePointer(MouseButton(SDL_MOUSEBUTTONUP, 539, 959)), PointerAction::kUp,
                {1078, 1918}, 0);
}

TEST_F(SdlEventTranslatorTest, DropsOtherButtonsAndMouseEventsMadeFromTouches) {
  EXPECT_TRUE(Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT)).empty());
  // SDL can report one touch both as a finger and as a mouse, and the other way round. Letting the
  // copies through would make one press count twice.
  EXPECT_TRUE(Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID))
                  .empty());
  EXPECT_TRUE(Translate(MouseMotion(1, 1, SDL_TOUCH_MOUSEID)).empty());
  EXPECT_TRUE(Translate(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)).empty());
}

TEST_F(SdlEventTranslatorTest, FingersGetTheLowestFreeIdWhileTheyTouch) {
  // Fractions are scaled by the drawable size: 0.5 x 1080 = 540 and 0.25 x 1920 = 480. Finger ids
  // begin at 1 because 0 is the mouse's.
  ExpectPointer(OnePointer(Finger(SDL_FINGERDOWN, 70, 0.5f, 0.25f)), PointerAction::kDown,
                {540, 480}, 1);
  ExpectPointer(OnePointer(Finger(SDL_FINGERDOWN, 90, 0.f, 1.f)), PointerAction::kDown, {0, 1920},
                2);
  ExpectPointer(OnePointer(Finger(SDL_FINGERMOTION, 70, 0.25f, 0.25f)), PointerAction::kMove,
                {270, 480}, 1);
  // Lifting finger 70 still reports its id 1 and then frees it. Finger 110 takes 1 next, while
  // finger 90 keeps 2 for as long as it touches.
  ExpectPointer(OnePointer(Finger(SDL_FINGERUP, 70, 0.25f, 0.5f)), PointerAction::kUp, {270, 960},
                1);
  ExpectPointer(OnePointer(Finger(SDL_FINGERDOWN, 110, 1.f, 0.f)), PointerAction::kDown, {1080, 0},
                1);
  ExpectPointer(OnePointer(Finger(SDL_FINGERMOTION, 90, 0.5f, 0.5f)), PointerAction::kMove,
                {540, 960}, 2);
}

TEST_F(SdlEventTranslatorTest, IgnoresFingersItDidNotSeeGoDown) {
  EXPECT_TRUE(Translate(Finger(SDL_FINGERMOTION, 5, 0.5f, 0.5f)).empty());
  EXPECT_TRUE(Translate(Finger(SDL_FINGERUP, 5, 0.5f, 0.5f)).empty());
  Translate(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
  Translate(Finger(SDL_FINGERUP, 5, 0.5f, 0.5f));
  // The first lift made the translator forget the finger, so a second one has no pointer to end.
  EXPECT_TRUE(Translate(Finger(SDL_FINGERUP, 5, 0.5f, 0.5f)).empty());
}

TEST_F(SdlEventTranslatorTest, SizesFollowTheWindow) {
  // Window and drawable are now the same size, so mouse positions pass unchanged and a finger at
  // one half lands on (200, 150).
  translator_.SetSizes(400, 300, 400, 300);
  ExpectPointer(OnePointer(MouseMotion(100, 50)), PointerAction::kMove, {100, 50}, 0);
  ExpectPointer(OnePointer(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f)), PointerAction::kDown, {200, 150},
                1);
}

TEST_F(SdlEventTranslatorTest, KeysAndText) {
  // Several keys may share one meaning: the keypad's Enter counts as Return, and Android's back
  // button counts as Escape.
  const std::pair<SDL_Keycode, Key> keys[] = {{SDLK_BACKSPACE, Key::kBackspace},
                                              {SDLK_DELETE, Key::kDelete},
                                              {SDLK_RETURN, Key::kReturn},
                                              {SDLK_KP_ENTER, Key::kReturn},
                                              {SDLK_ESCAPE, Key::kEscape},
                                              {SDLK_AC_BACK, Key::kEscape},
                                              {SDLK_LEFT, Key::kLeft},
                                              {SDLK_RIGHT, Key::kRight},
                                              {SDLK_HOME, Key::kHome},
                                              {SDLK_END, Key::kEnd},
                                              {SDLK_TAB, Key::kTab}};
  for (const auto& [code, key] : keys) {
    std::vector<InputEvent> out = Translate(KeyDown(code));
    ASSERT_EQ(out.size(), 1u) << code;
    EXPECT_EQ(std::get<KeyEvent>(out[0]).key, key) << code;
  }
  // Letters give no key event; characters come in through SDL_TEXTINPUT instead, tested next.
  EXPECT_TRUE(Translate(KeyDown(SDLK_a)).empty());

  SDL_Event text = OfType(SDL_TEXTINPUT);
  // SDL holds the text in a fixed array inside the event, so the copy is bounded by its size. The
  // UTF-8 bytes must come out unchanged.
  SDL_strlcpy(text.text.text, "h\xC3\xA9", sizeof(text.text.text));
  std::vector<InputEvent> out = Translate(text);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(std::get<TextInputEvent>(out[0]).text, "h\xC3\xA9");
}

TEST_F(SdlEventTranslatorTest, WindowEventsBecomeAppEvents) {
  using K = AppEventKind;
  // Four events go in and three come out, because moving the window produces nothing.
  EXPECT_EQ(AppEvents({Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_FOCUS_GAINED),
                       Window(SDL_WINDOWEVENT_SIZE_CHANGED), Window(SDL_WINDOWEVENT_MOVED)}),
            (std::vector<K>{K::kFocusLost, K::kFocusGained, K::kResized}));
}

TEST_F(SdlEventTranslatorTest, PauseAndResumeOnlyWhenTheStateChanges) {
  using K = AppEventKind;
  struct Case {
    const char* what;
    std::vector<SDL_Event> events;
    std::vector<K> expected;
  };
  // Minimising and going to the background can both happen for one interruption, so four SDL
  // events must still give one pause and one resume. A restore without a pause before it gives
  // nothing.
  const Case cases[] = {
      {"minimise and restore",
       {Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_RESTORED)},
       {K::kPaused, K::kResumed}},
      {"restore from maximised is no resume", {Window(SDL_WINDOWEVENT_RESTORED)}, {}},
      {"background and foreground",
       {OfType(SDL_APP_WILLENTERBACKGROUND), OfType(SDL_APP_DIDENTERFOREGROUND)},
       {K::kPaused, K::kResumed}},
      {"minimised and backgrounded pauses once",
       {Window(SDL_WINDOWEVENT_MINIMIZED), OfType(SDL_APP_WILLENTERBACKGROUND),
        OfType(SDL_APP_DIDENTERFOREGROUND), Window(SDL_WINDOWEVENT_RESTORED)},
       {K::kPaused, K::kResumed}},
  };
  for (const Case& c : cases) {
    // A new translator drops the pause state of the case before. It also loses the sizes from
    // SetUp, which these events do not need.
    translator_ = SdlEventTranslator{};
    EXPECT_EQ(AppEvents(c.events), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace engine
