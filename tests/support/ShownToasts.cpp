/*
 * Walks the tips canvas's children in order and reads each active one's text from its first child;
 * without a canvas the list is empty.
 */
#include "support/ShownToasts.h"

#include "core/effects/TipsManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

std::vector<std::string> ShownToasts() {
  std::vector<std::string> texts;
  if (engine::GameObject* canvas = TipsManager::Instance().canvas())
    for (const auto& tip : canvas->children())
      if (tip->activeSelf())
        texts.push_back(tip->GetChild(0)->GetComponent<engine::Text>()->text());
  return texts;
}
