/*
 * Connects the settings popup's buttons to the audio, haptics, mail and restart calls. OnInit
 * looks up the template's children once, binds the buttons and draws the icons; each switch flips
 * the stored setting and then redraws the icons from it. Closing keeps the window loaded, so
 * OnShow resets what belongs to one showing: the tap count and the team panel. Children the
 * template lacks are skipped.
 */
#include "core/windows/UI_Setting.h"

#include "core/audio/AudioManager.h"
#include "core/controller/MainController.h"
#include "core/controller/MonetisationLink.h"
#include "core/device/GameUtil.h"
#include "core/runtime/EventCenter.h"
#include "core/runtime/Messages.h"
#include "core/runtime/ResLoader.h"
#include "core/text/LanguageComponent.h"
#include "core/text/LanguageEnum.h"
#include "core/windows/UiHelpers.h"
#include "engine/Engine.h"
#include "engine/async/TaskScheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"

void UI_Setting::OnInit() {
  engine::GameObject& root = gameObject();
  mTeamOfUsGo = root.Find("TeamOfUs");
  sizeFitter = FindChild<engine::ContentSizeFitter>(root, "TeamOfUs/MaskBG/View/Mask/Content");
  MusicStateIcon = FindChild<engine::Image>(root, "Panel/MusicBtn/Icon");
  SoundStateIcon = FindChild<engine::Image>(root, "Panel/SoundBtn/Icon");
  HapticStateIcon = FindChild<engine::Image>(root, "Panel/HapticBtn/Icon");
  if (auto* debug = FindChild<engine::Button>(root, "Panel/DebugBtn"))
    debug->onClick().AddListener([this] { OnDebugTap(); });
  BindButtons();
  // Needs the icon pointers found above; a null icon is passed over.
  RefreshIcons();
}

void UI_Setting::BindButtons() {
  engine::GameObject& root = gameObject();
  // The root is captured by reference, which is enough because the helper is used only within this
  // function; the actions stored in the buttons capture the window instead.
  auto bind = [&root](const char* path, std::function<void()> action) {
    if (auto* button = FindChild<engine::Button>(root, path)) AddClick(*button, std::move(action));
  };
  bind("Panel/CloseBtn", [this] { CloseSelf(false); });
  bind("Panel/TeamOfUsBtn", [this] { ShowTeamOfUs(); });
  bind("Panel/SoundBtn", [this] {
    AudioManager& audio = AudioManager::Instance();
    // The new value is read back by RefreshIcons, so the icon follows what AudioManager reports
    // and not the click.
    audio.SetSound(!audio.SoundOn());
    RefreshIcons();
  });
  bind("Panel/MusicBtn", [this] {
    AudioManager& audio = AudioManager::Instance();
    audio.SetMusic(!audio.MusicOn());
    RefreshIcons();
  });
  bind("Panel/HapticBtn", [this] {
    MainController::SetOpenHaptic(!MainController::OpenHaptic());
    RefreshIcons();
  });
  bind("TeamOfUs/MaskBG/CloseButton", [this] {
    if (mTeamOfUsGo) mTeamOfUsGo->SetActive(false);
  });
  bind("Panel/ContactUsBtn", [] { GameUtil::SendFeedbackMail(); });
  bind("Panel/RestartBtn", [this] {
    // Sent before the close, so the restart request goes out while this window is still at the
    // front of its layer.
    EventCenter::Send(RestartGameMsg{0});
    CloseSelf(false);
  });
}

void UI_Setting::ShowTeamOfUs() {
  if (!mTeamOfUsGo) return;
  mTeamOfUsGo->SetActive(true);
  // Without a fitter the panel still opens, just without the extra layout pass.
  if (!sizeFitter) return;
  // The fitter is switched off for a frame and on again so the panel text lays out.
  sizeFitter->SetEnabled(false);
  // The object may be destroyed during the one-frame wait, so the task holds a weak handle and
  // tests it before use.
  engine::Weak<engine::ContentSizeFitter> fitter(sizeFitter);
  // The handle is a parameter, not a capture: a coroutine keeps its parameters in its own frame,
  // while captures would die with this local lambda.
  auto relayout = [](engine::Weak<engine::ContentSizeFitter> f) -> engine::Task {
    co_await engine::NextFrame{};
    if (f) f->SetEnabled(true);
  };
  engine::Engine::Current().tasks().Start(relayout(fitter), this);
}

void UI_Setting::RefreshIcons() {
  AudioManager& audio = AudioManager::Instance();
  SetIcon(MusicStateIcon, "music_on", "music_off", audio.MusicOn());
  SetIcon(SoundStateIcon, "sound_on", "sound_off", audio.SoundOn());
  SetIcon(HapticStateIcon, "haptic_on", "haptic_off", MainController::OpenHaptic());
}

void UI_Setting::SetIcon(engine::Image* icon, const char* on, const char* off, bool state) {
  if (!icon) return;
  // If the atlas has no such sprite, the icon keeps its present picture.
  if (const engine::Sprite* sprite =
          ResLoader::Instance().GetSprite(SPRITE_ATLAS_NAME, state ? on : off))
    icon->SetSprite(sprite);
}

void UI_Setting::OnShow(const std::any&) {
  MonetisationLink::Get().InitBanner(kBannerPlacement);
  // Hides the team panel left open when the window was last closed.
  if (mTeamOfUsGo) mTeamOfUsGo->SetActive(false);
  mNumInt = 0;
}

void UI_Setting::OnLanguageChange() {
  // UIManager calls this right after OnInit on the first opening; the paths are relative to the
  // window root.
  auto* texts = gameObject().AddComponent<LanguageComponent>();
  texts->Register("TeamOfUs/MaskBG/TitleText", LanguageEnum::team_of_us);
  texts->Register("TeamOfUs/MaskBG/View/Mask/Content/Text1", LanguageEnum::team_of_us_des1);
  texts->Register("TeamOfUs/MaskBG/View/Mask/Content/Text2", LanguageEnum::team_of_us_des2);
}

void UI_Setting::OnDebugTap() {
  MonetisationLink::Get().UserActed();
  // Equality opens the panel on the twentieth tap only; further taps do nothing until the window
  // is shown again and the count restarts.
  if (++mNumInt == kDebugTapsToOpenTestPanel) MonetisationLink::Get().OpenTestPanel(true);
}
