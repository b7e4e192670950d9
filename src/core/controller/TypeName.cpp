/*
 * Demangles a type's name and keeps what follows the last "::", so "engine::Text" gives "Text"; a
 * name that cannot be demangled is used raw.
 */
#include "core/controller/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string DemangledName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  std::string text = status == 0 && name ? name.get() : type.name();
  size_t scope = text.rfind("::");
  return scope == std::string::npos ? text : text.substr(scope + 2);
}
