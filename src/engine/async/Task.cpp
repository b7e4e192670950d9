/*
 * Turns a stored exception into log text by rethrowing it, since a std::exception_ptr cannot be
 * inspected directly.
 */
#include "engine/async/Task.h"

#include <stdexcept>

namespace engine {

std::string Task::FailureMessage(const std::exception_ptr& failure) {
  if (!failure) return "no exception";
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "an unknown exception";
  }
}

}  // namespace engine
