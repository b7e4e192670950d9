#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// Base of everything that lives in the scene. Its alive flag outlives it, so weak references can
// tell that it is gone.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::shared_ptr<const bool>& aliveFlag() const { return alive_view_; }
  uint64_t instanceId() const { return id_; }

 private:
  std::shared_ptr<bool> alive_;
  std::shared_ptr<const bool> alive_view_;
  uint64_t id_;
};

}  // namespace engine
