/*
 * Flies reward icons from a point to the counter of their type and tells that counter when to
 * start counting. Counters register as targets first; FlyReward then takes icons from a pool and
 * starts a task that spreads them out, sends them off one after another and lands each with a
 * spark burst. Icons are known by their index in two parallel lists, image and busy flag, so
 * entries must not be removed or reordered. The first landing sends the change message, and each
 * landing returns its icon to the pool.
 */
#include "core/effects/FlyIconManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "core/audio/SoundConst.h"
#include "core/controller/GameConst.h"
#include "core/controller/MainController.h"
#include "core/effects/FlyIconBomb.h"
#include "core/runtime/EventCenter.h"
#include "core/runtime/LogUtil.h"
#include "core/runtime/Messages.h"
#include "core/runtime/ResLoader.h"
#include "core/save/SaveManager.h"
#include "core/text/LanguageManager.h"
#include "core/windows/UIManager.h"
#include "engine/Engine.h"
#include "engine/anim/TweenManager.h"
#include "engine/async/TaskScheduler.h"
#include "engine/base/Clock.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace {

constexpr const char* kMenuAtlas = "Menu";

std::string LowerCase(std::string_view text) {
  std::string out(text);
  // The lambda takes an unsigned char because std::tolower is undefined for negative values.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

std::string TypeName(RewardType type) {
  return std::string(EnumName(type));
}

}  // namespace

void FlyIconManager::RegisterTarget(RewardType type, engine::RectTransform& target) {
  // One target per type: a later registration replaces the earlier one.
  mTargetPos[type] = &target.gameObject();
}

void FlyIconManager::RegisterKeyTargets(const std::vector<engine::RectTransform*>& slots) {
  mKeytargetPos.clear();
  // A null slot keeps its place in the list, so that the position still matches the key count that
  // TargetOf looks up.
  for (engine::RectTransform* slot : slots)
    mKeytargetPos.emplace_back(slot ? &slot->gameObject() : nullptr);
}

size_t FlyIconManager::busyCount() const {
  return static_cast<size_t>(std::count(mAllIconState.begin(), mAllIconState.end(), true));
}

// One flight, plus one interval for each icon after the first, plus a fixed extra: 5 icons add
// four intervals.
float FlyIconManager::CountUpSeconds(int count) {
  return kIconFlySeconds + kIconInterval * static_cast<float>(count - 1) + kCountUpExtra;
}

// The icons' parent is the object above the reward layer. It is looked up while mRoot is empty and
// then remembered; the result is null when the layer or its parent does not exist.
engine::RectTransform* FlyIconManager::Root() {
  if (!mRoot) {
    engine::RectTransform* layer = UIManager::Instance().GetLayerParent(UILayer::RewardLayer);
    if (layer && layer->parent()) mRoot = &layer->parent()->gameObject();
  }
  return mRoot ? &mRoot->transform() : nullptr;
}

// Returns false when nothing will fly, and in that case no arrival message follows either, so a
// caller that relies on the message to refresh a counter must handle it.
bool FlyIconManager::FlyReward(RewardType type, int amount, engine::Vec2 from) {
  if (amount <= 0) return false;
  // Read at the start because the balance may change during the flight; the same number picks the
  // key slot and goes into the arrival message.
  int startNum = SaveManager::Instance().GetBalance(type);
  engine::RectTransform* target = TargetOf(type, startNum);
  if (!target) {
    LogUtil::Error("目标点不存在！" + TypeName(type));
    return false;
  }
  engine::RectTransform* root = Root();
  if (!root) return false;
  const engine::Sprite* sprite = IconSprite(type);
  Flight flight;
  // One icon per unit up to the limit, and fewer when the pool cannot be filled.
  flight.icons = TakeIcons(std::min(amount, MAX_FLY_COUNT_ONCE));
  if (flight.icons.empty()) return false;
  flight.target = &target->gameObject();
  // Captures plain values only, so it depends on neither the manager nor the counter still being
  // there at the landing.
  flight.onArrived = [type, startNum](float d) { SendArrival(type, d, startNum); };
  engine::Random& random = engine::Engine::Current().random();
  for (int index : flight.icons) {
    engine::Image* icon = Icon(index);
    engine::RectTransform& rect = icon->transform();
    // Must come before the spread point is computed: that point is the icon's local position here
    // plus a random offset of at most mSize on each axis.
    rect.SetPosition(from);
    icon->SetSprite(sprite);
    flight.spread.push_back(rect.localPosition() + engine::Vec2{random.Range(-mSize.x, mSize.x),
                                                                random.Range(-mSize.y, mSize.y)});
    icon->gameObject().SetActive(true);
    icon->gameObject().SetAsLastSibling();
  }
  engine::Engine::Current().tasks().Start(RunFlight(std::move(flight)), &root->gameObject(),
                                          "fly icons");
  return true;
}

// Keys go to the slot at the index of the starting balance, limited to the last slot: with 3 slots
// a balance of 1 gives the second and 5 gives the third. A null result makes FlyReward give up.
engine::RectTransform* FlyIconManager::TargetOf(RewardType type, int startNum) const {
  if (type == RewardType::Key) {
    if (mKeytargetPos.empty()) return nullptr;
    int last = static_cast<int>(mKeytargetPos.size()) - 1;
    engine::GameObject* slot = mKeytargetPos[std::clamp(startNum, 0, last)].Get();
    return slot ? &slot->transform() : nullptr;
  }
  auto it = mTargetPos.find(type);
  return it != mTargetPos.end() && it->second ? &it->second->transform() : nullptr;
}

const engine::Sprite* FlyIconManager::IconSprite(RewardType type) {
  ResLoader& res = ResLoader::Instance();
  const std::string name = TypeName(type);
  switch (type) {
    case RewardType::Gold:
    case RewardType::Cash:
    case RewardType::Key:
    case RewardType::Amazon:
      // These names are lower-cased ("Gold" becomes "gold"), while the other names built here keep
      // the enumerator's spelling.
      return res.GetSprite(GameConst::AtlasCommon, LowerCase(name));
    case RewardType::Gem:
      return res.GetSprite(GameConst::AtlasCashOut, "gem_icon");
    case RewardType::HammerProp:
    case RewardType::ResetProp:
    case RewardType::RemoveProp:
    case RewardType::BrushProp:
      return res.GetSprite(kMenuAtlas, "icon_" + name);
    case RewardType::Score:
      return res.GetSprite(kMenuAtlas, "star");
    case RewardType::CashCard:
      return res.GetSprite(GameConst::AtlasCashOutCard,
                           "reward_paypal_" + LanguageManager::Instance().GetPayoutName());
    default:
      // The reward pictures: prizes in their own atlas, the rest in the common one.
      return res.GetSprite(
          IsPrizeType(type) ? GameConst::AtlasGiveawaysReward : GameConst::AtlasCommon,
          "reward_" + name);
  }
}

// Reuses idle icons first and creates new ones only for the shortfall. Each index handed out is
// marked busy until ReturnIcon. Root() must exist, which FlyReward checks beforehand.
std::vector<int> FlyIconManager::TakeIcons(int count) {
  std::vector<int> taken;
  for (size_t i = 0; i < mAllIconImages.size() && static_cast<int>(taken.size()) < count; ++i) {
    // An entry whose image is gone is skipped but stays in the list, since running flights hold
    // indices into it.
    if (mAllIconState[i] || !mAllIconImages[i]) continue;
    mAllIconState[i] = true;
    taken.push_back(static_cast<int>(i));
  }
  while (static_cast<int>(taken.size()) < count) {
    engine::GameObject* made = ResLoader::Instantiate(kIconPath, &Root()->gameObject());
    auto* image = made ? made->GetComponent<engine::Image>() : nullptr;
    // Leaves the loop when the prefab yields no image, as another attempt could go on forever; the
    // caller gets the icons taken so far.
    if (!image) break;
    // Stays hidden until FlyReward has given it a position and a picture.
    made->SetActive(false);
    mAllIconImages.emplace_back(image);
    mAllIconState.push_back(true);
    taken.push_back(static_cast<int>(mAllIconImages.size()) - 1);
  }
  return taken;
}

void FlyIconManager::ReturnIcon(int index) {
  if (engine::Image* icon = Icon(index)) icon->gameObject().SetActive(false);
  // The flag is cleared even when the image is gone, which keeps busyCount right.
  mAllIconState[index] = false;
}

// Icons move in the root's local space, so the target's world position has to be converted; Root()
// must not be null here.
engine::Vec2 FlyIconManager::LocalPointOf(const engine::RectTransform& target) {
  return Root()->InverseTransformPoint(target.position());
}

// Runs in two phases, one step per frame: all icons spread from the common start together, then
// fly to the target in a staggered row. An icon destroyed on the way is skipped when moving but
// still counts as landed, so the loop ends.
engine::Task FlyIconManager::RunFlight(Flight flight) {
  const engine::Clock& clock = engine::Engine::Current().clock();
  const size_t count = flight.icons.size();
  engine::Vec2 start = Icon(flight.icons[0])->transform().localPosition();
  for (float t = 0; t < kSpreadSeconds;) {
    co_await engine::EndOfFrame{};
    // Capping t makes the last step land exactly on the spread points, however long the frame was.
    t = std::min(t + clock.deltaTime(), kSpreadSeconds);
    for (size_t i = 0; i < count; ++i)
      if (engine::Image* icon = Icon(flight.icons[i]))
        icon->transform().SetLocalPosition(
            engine::Vec2::Lerp(start, flight.spread[i], t / kSpreadSeconds));
  }
  // Icon 0 sets off at once; a counter that goes away mid-flight keeps its last position.
  size_t released = 1, landed = 0;
  float timer = 0;
  engine::Vec2 end = start;
  while (landed < count) {
    co_await engine::EndOfFrame{};
    timer += clock.deltaTime();
    // Icon i is due at i intervals, and at most one is released per frame. Progress is measured
    // from the due time, so an icon released late starts further along its path.
    if (released < count && timer >= kIconInterval * static_cast<float>(released)) ++released;
    // Read again each frame so that the icons follow a counter that moves.
    if (engine::GameObject* target = flight.target.Get()) end = LocalPointOf(target->transform());
    // Starts after the landed icons: those are back in the pool and may already belong to another
    // flight.
    for (size_t i = landed; i < released; ++i) {
      float progress =
          std::clamp((timer - kIconInterval * static_cast<float>(i)) / kIconFlySeconds, 0.f, 1.f);
      if (engine::Image* icon = Icon(flight.icons[i]))
        icon->transform().SetLocalPosition(engine::Vec2::Lerp(flight.spread[i], end, progress));
    }
    // A long frame can land several icons at once. They land in release order because each flight
    // takes equally long.
    while (landed < released &&
           timer - kIconInterval * static_cast<float>(landed) >= kIconFlySeconds)
      Land(flight, landed++);
  }
}

void FlyIconManager::Land(Flight& flight, size_t order) {
  // Only the first landing notifies the counter, with a duration that depends on the number of
  // icons, so the message goes out once per flight.
  if (order == 0 && flight.onArrived)
    flight.onArrived(CountUpSeconds(static_cast<int>(flight.icons.size())));
  if (engine::Image* icon = Icon(flight.icons[order]))
    PlayBurst(icon->transform().position(), true);
  ReturnIcon(flight.icons[order]);
}

// Gold, cash and gift-card counters get the duration and the starting balance to count up from;
// keys and props get a bare signal. Types without a case only play the sound.
void FlyIconManager::SendArrival(RewardType type, float duration, int startNum) {
  MainController::PlaySound(SoundConst::TokenEnd);
  switch (type) {
    case RewardType::Gold:
      EventCenter::Send(GoldChangedMsg{duration, startNum});
      break;
    case RewardType::Cash:
      EventCenter::Send(CashChangedMsg{duration, startNum});
      break;
    case RewardType::Amazon:
      EventCenter::Send(AmazonChangedMsg{duration, startNum});
      break;
    case RewardType::Key:
      // Sent only when the flight began with at most 2 keys.
      if (startNum <= 2) EventCenter::SendNew<KeyChangedMsg>();
      break;
    case RewardType::HammerProp:
      EventCenter::SendNew<HammerChangedMsg>();
      break;
    case RewardType::ResetProp:
      EventCenter::SendNew<ResetPropChangedMsg>();
      break;
    case RewardType::RemoveProp:
      EventCenter::SendNew<RemovePropChangedMsg>();
      break;
    case RewardType::BrushProp:
      EventCenter::SendNew<BrushPropChangedMsg>();
      break;
    case RewardType::Score: {
      const GameData* data = SaveManager::Instance().Data.get();
      // Counts from the starting number to the saved total; without a save both ends are equal.
      EventCenter::Send(ScoreChangedMsg{startNum, data ? data->TotalScore : startNum});
      break;
    }
    default:
      break;
  }
}

// With `check` set, a place that has just burst is skipped until kBurstMemorySeconds have passed,
// so icons landing together on one counter do not pile up sparks.
void FlyIconManager::PlayBurst(engine::Vec2 position, bool check) {
  engine::RectTransform* root = Root();
  if (!root) return;
  if (check) {
    // Fractions are cut off, so (120.7, 45.2) and (120.1, 45.9) share the key "120:45". Being
    // present in the map is what blocks a burst; the stored value is not read.
    std::string key = std::to_string(static_cast<int>(position.x)) + ":" +
                      std::to_string(static_cast<int>(position.y));
    if (mCanPlayBomb.count(key)) return;
    mCanPlayBomb[key] = true;
    engine::Engine::Current()
        .tweens()
        .DelayedCall(kBurstMemorySeconds, [this, key] { mCanPlayBomb.erase(key); })
        .SetUpdate(true)
        .SetTarget(&root->gameObject());
  }
  engine::GameObject* burst = ResLoader::Instantiate(kBurstPath, &root->gameObject());
  if (!burst) return;
  burst->transform().SetPosition(position);
  burst->AddComponent<FlyIconBomb>();
}

void FlyIconManager::PlayTapBurst() {
  engine::GameObject* canvasObject = UIManager::Instance().UiCanvas();
  auto* canvas = canvasObject ? canvasObject->GetComponentInParent<engine::Canvas>() : nullptr;
  if (!canvas) return;
  engine::Engine& engine = engine::Engine::Current();
  // The pointer position is in screen space and must become a world position first. No check is
  // made, so quick taps on one spot each get a burst.
  PlayBurst(canvas->ScreenToWorld(engine.eventSystem().primaryPosition()), false);
}
