/*
 * Chooses the payment bubble's picture when the component starts: the pack is checked first, then
 * the picture is looked up by the payout name.
 */
#include "cashout/PaypalIconAnim.h"

#include <nlohmann/json.hpp>

#include "core/controller/GameConst.h"
#include "core/controller/MainController.h"
#include "core/runtime/ResLoader.h"
#include "core/text/LanguageManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

void PaypalIconAnim::RegisterTemplateReader(engine::ComponentRegistry& registry) {
  registry.Register("PaypalIconAnim", [](engine::GameObject& object, const nlohmann::json&,
                                         engine::TemplateContext&) {
    object.AddComponent<PaypalIconAnim>();
    return true;
  });
}

void PaypalIconAnim::Start() {
  if (!MainController::IsPackB()) {
    gameObject().SetActive(false);
    return;
  }
  auto* image = gameObject().GetComponent<engine::Image>();
  // Without an Image there is nothing to set, and the object keeps its active state.
  if (!image) return;
  // The picture's name is the prefix and the payout name: a payout name of Momo asks for
  // pay_bubble_Momo.
  const engine::Sprite* sprite = ResLoader::Instance().GetSprite(
      GameConst::AtlasCashOutCard, kBubblePrefix + LanguageManager::Instance().GetPayoutName());
  if (sprite) image->SetSprite(sprite);
  // Without the channel's bubble the template's picture, another channel's, would show.
  gameObject().SetActive(sprite != nullptr);
}
