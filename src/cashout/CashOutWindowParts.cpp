/*
 * Builds and updates the parts the redemption windows share, working on the children of the list
 * that holds the template object. Cards and toggles are made by placing prefab copies beside the
 * first one; cards are reused on later calls, while every BuildToggles call adds new copies and
 * listeners.
 */
#include "cashout/CashOutWindowParts.h"

#include <string>
#include <utility>

#include "cashout/CashOutCardView.h"
#include "cashout/CashOutTaskManager.h"
#include "core/controller/GameConst.h"
#include "core/runtime/EnumNames.h"
#include "core/runtime/ResLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

void CashOutWindowParts::ShowCards(
    engine::GameObject* first, CashOutKind kind, PayChannel channel,
    const std::function<CashOutCardView*(engine::GameObject&)>& cardOf) {
  engine::GameObject* list = first ? first->parent() : nullptr;
  if (!list) return;
  const std::vector<CashOutTaskData>* orders = CashOutTaskManager::Instance().GetTasks(kind);
  const size_t count = orders ? orders->size() : 0;
  while (list->childCount() < count) {
    engine::GameObject* copy = ResLoader::Instantiate(kCardTemplate, list);
    if (!copy) break;
    // The copy is already counted here: beside a first card named Item, the second card becomes
    // Item1 and the third Item2.
    copy->SetName(first->name() + std::to_string(list->childCount() - 1));
  }
  for (size_t i = 0; i < list->childCount(); ++i) {
    engine::GameObject& object = *list->GetChild(i);
    const bool shown = i < count;
    object.SetActive(shown);
    // Only a shown card is asked for, in child order, so a card's component is added when an order
    // first needs it.
    if (shown)
      if (CashOutCardView* card = cardOf(object)) card->SetData((*orders)[i], channel);
  }
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(list->transform());
}

std::vector<engine::Toggle*> CashOutWindowParts::BuildToggles(
    engine::GameObject* first, const std::vector<PayChannel>& channels,
    std::function<void(int)> onSelect) {
  std::vector<engine::Toggle*> toggles;
  engine::GameObject* list = first ? first->parent() : nullptr;
  if (!list) return toggles;
  auto* group = list->GetComponent<engine::ToggleGroup>();
  for (size_t i = 0; i < channels.size(); ++i) {
    engine::GameObject* object = i == 0 ? first : ResLoader::Instantiate(kToggleTemplate, list);
    auto* toggle = object ? object->GetComponent<engine::Toggle>() : nullptr;
    // Stopping, not skipping, keeps toggle i on channel i, which the index given to onSelect
    // relies on.
    if (!toggle) break;
    object->SetName(first->name() + (i == 0 ? std::string() : std::to_string(i)));
    if (group) toggle->SetGroup(group);
    if (auto* logo =
            object->Find("Logo") ? object->Find("Logo")->GetComponent<engine::Image>() : nullptr) {
      const engine::Sprite* sprite = ResLoader::Instance().GetSprite(
          GameConst::AtlasCashOutCard, "card_logo_" + std::string(EnumName(channels[i])));
      logo->SetSprite(sprite);
      logo->gameObject().SetActive(sprite != nullptr);
    }
    const int index = static_cast<int>(i);
    toggle->onValueChanged().AddListener([onSelect, index](bool on) {
      // A toggle going off also reports a change; ignoring it leaves onSelect to the one turned
      // on.
      if (on && onSelect) onSelect(index);
    });
    toggles.push_back(toggle);
  }
  SelectToggle(toggles, 0);
  return toggles;
}

void CashOutWindowParts::SelectToggle(const std::vector<engine::Toggle*>& toggles, int index) {
  if (index < 0 || static_cast<size_t>(index) >= toggles.size()) return;
  // Set without notifying, so that a selection made by code does not run onSelect; the chosen
  // toggle goes on before the others go off, so they are never all off in between.
  toggles[static_cast<size_t>(index)]->SetIsOnWithoutNotify(true);
  for (size_t i = 0; i < toggles.size(); ++i)
    if (static_cast<int>(i) != index) toggles[i]->SetIsOnWithoutNotify(false);
}

// The strip is laid out first: a strip still of its first size would have the scroll rect
// spring it back from where it is put.
void CashOutWindowParts::ScrollStrip(engine::GameObject* list, int index) {
  if (!list) return;
  engine::RectTransform& rect = list->transform();
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  if (auto* scroll = list->GetComponentInParent<engine::ScrollRect>()) scroll->StopMovement();
  // Index 2 gives an x of -560; the height stays as it was.
  rect.SetAnchoredPosition({kToggleStep * static_cast<float>(index), rect.anchoredPosition().y});
}
