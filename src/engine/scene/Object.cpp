/*
 * Numbers objects from 1 in construction order and clears their shared flag on destruction.
 */
#include "engine/scene/Object.h"

namespace engine {

namespace {
uint64_t next_instance_id = 1;
}

Object::Object()
    : alive_(std::make_shared<bool>(true)), alive_view_(alive_), id_(next_instance_id++) {}

Object::~Object() {
  *alive_ = false;
}

}  // namespace engine
