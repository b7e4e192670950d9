#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "merge/GuideType.h"

// What a showing of the guide window points at: the step and the object whose rectangle on the
// screen the hole is cut around.
struct GuideArgs {
  GuideType Type = GuideType::Drag1;
  engine::Weak<engine::GameObject> Rect;
};
