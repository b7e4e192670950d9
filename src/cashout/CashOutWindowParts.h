#pragma once

#include <functional>
#include <vector>

#include "cashout/CashOutKind.h"
#include "cashout/CashOutTaskData.h"
#include "cashout/PayChannel.h"
#include "core/runtime/TimerManager.h"
#include "engine/scene/GameObject.h"

class CashOutCardView;

namespace engine {
class Toggle;
}  // namespace engine

// What the three redemption windows build alike: the cards of their orders, the strip of channel
// toggles and its scrolling.
class CashOutWindowParts {
 public:
  static constexpr const char* kCardTemplate = "Prefabs/CashOut/CashOutCard";
  static constexpr const char* kToggleTemplate = "Prefabs/CashOut/ChannelToggle";
  static constexpr float kToggleStep = -280.f;

  // One card per order of `kind`, in tier order: the template's card `first` and as many copies
  // beside it as the orders need (made once, kept in `cards`); cards beyond the orders are hidden.
  // Each card shows its order through `channel`; the list's layout is then refreshed.
  template <class Card>
  static void BuildCards(engine::GameObject* first, CashOutKind kind, PayChannel channel,
                         std::vector<Card*>& cards) {
    ShowCards(first, kind, channel, [&cards](engine::GameObject& object) -> CashOutCardView* {
      Card* card = object.GetComponent<Card>();
      if (!card) {
        card = object.AddComponent<Card>();
        card->FindParts();
        cards.push_back(card);
      }
      return card;
    });
  }

  // The running stages' times on `cards` count down every second from now, on a timer of
  // `window` (which removes it when hidden).
  template <class Window, class Card>
  static void StartCountdowns(Window* window, const std::vector<Card*>& cards) {
    TimerManager::Instance().AddTimer(window, 1, 0, [&cards] {
      for (Card* card : cards) card->RefreshTime();
    });
  }

  // A toggle per channel: the template's toggle `first` and copies of it, each showing the
  // channel's logo, in one group. `onSelect` runs with the index of a toggle turned on.
  static std::vector<engine::Toggle*> BuildToggles(engine::GameObject* first,
                                                   const std::vector<PayChannel>& channels,
                                                   std::function<void(int)> onSelect);
  static void SelectToggle(const std::vector<engine::Toggle*>& toggles, int index);
  // Moves the strip `list` so that its x position is `index` times kToggleStep.
  static void ScrollStrip(engine::GameObject* list, int index);

 private:
  static void ShowCards(engine::GameObject* first, CashOutKind kind, PayChannel channel,
                        const std::function<CashOutCardView*(engine::GameObject&)>& cardOf);
};
