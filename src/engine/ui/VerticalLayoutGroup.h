#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lays the children out top to bottom.
class VerticalLayoutGroup : public LayoutGroup {
 public:
  Axis mainAxis() const override { return Axis::kVertical; }
};

}  // namespace engine
