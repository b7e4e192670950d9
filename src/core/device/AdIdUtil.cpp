/*
 * Asks for the advertising identifier through a task that answers one frame later, and keeps the
 * result for later callers.
 */
#include "core/device/AdIdUtil.h"

#include "engine/Engine.h"
#include "engine/async/TaskScheduler.h"
#include "sdk/AndroidBridge.h"

void AdIdUtil::Request() {
  // One request at a time; OnAnswer clears the flag, so an empty answer can be asked for again.
  if (pending) return;
  pending = true;
  auto answer = []() -> engine::Task {
    co_await engine::NextFrame{};
    const AndroidBridge::Device& device = AndroidBridge::Instance().device();
    OnAnswer(device.advertisingId, device.trackingEnabled);
  };
  engine::Engine::Current().tasks().Start(answer(), nullptr, "advertising id answer");
}

void AdIdUtil::OnAnswer(const std::string& id, bool trackingEnabled) {
  pending = false;
  if (trackingEnabled) adid = id;
}

std::string AdIdUtil::ADID() {
  if (adid->empty()) Request();
  return adid.value();
}
