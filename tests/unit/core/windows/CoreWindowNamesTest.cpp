#include <gtest/gtest.h>

#include <string>

#include "core/controller/SharedInstances.h"
#include "core/windows/CoreWindowNames.h"
#include "core/windows/CoreWindows.h"
#include "core/windows/WindowClasses.h"

namespace {

// The names the table checker accepts for core's windows are the classes core registers.
TEST(CoreWindowNamesTest, NameTheClassesCoreRegisters) {
  CoreWindows::Register();
  for (std::string_view name : kCoreWindowNames) {
    const WindowClass* found = WindowClasses::Find(std::string(name));
    ASSERT_NE(found, nullptr) << name;
    EXPECT_EQ(found->name, name);
  }
  SharedInstances::ResetAll();
}

}  // namespace
