#pragma once

#include <string>
#include <typeinfo>

// The source name of a class ("UI_Setting"), as windows and singletons are named after it.
std::string DemangledName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
  static const std::string name = DemangledName(typeid(T));
  return name;
}
