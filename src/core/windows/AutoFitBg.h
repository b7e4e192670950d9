#pragma once

#include "engine/scene/Component.h"

// Stretches a full-screen background up under the notch, so nothing shows through above it.
class AutoFitBg : public engine::Component {
 protected:
  void Start() override;
};
