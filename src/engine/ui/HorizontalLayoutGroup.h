#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lays the children out left to right.
class HorizontalLayoutGroup : public LayoutGroup {
 public:
  Axis mainAxis() const override { return Axis::kHorizontal; }
};

}  // namespace engine
