#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ComponentRegistry;
}

// The payment bubble beside a cash button: the payout channel's bubble picture in pack B; hidden in
// pack A, where there is no cash. Its object carries the Image it shows.
class PaypalIconAnim : public engine::Component {
 public:
  static constexpr const char* kBubblePrefix = "pay_bubble_";

  // Templates name it "PaypalIconAnim" (no fields).
  static void RegisterTemplateReader(engine::ComponentRegistry& registry);

 protected:
  void Start() override;
};
