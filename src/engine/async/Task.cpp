#include "engine/async/Task.h"

#include "engine/base/Log.h"

namespace engine {

void Task::promise_type::unhandled_exception() {
  failed = true;
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Log::Error("task failed: {}", e.what());
  } catch (...) {
    Log::Error("task failed with an unknown exception");
  }
}

}  // namespace engine
