#include "core/device/AdIdUtil.h"

#include "core/controller/SharedInstances.h"
#include "engine/Engine.h"
#include "engine/async/TaskScheduler.h"
#include "sdk/AndroidBridge.h"

void AdIdUtil::Request() {
  if (pending) return;
  static bool reset_registered = false;
  if (!reset_registered) {
    reset_registered = true;
    SharedInstances::OnReset([] {
      adid.clear();
      pending = false;
      reset_registered = false;
    });
  }
  pending = true;
  auto answer = []() -> engine::Task {
    co_await engine::NextFrame{};
    const AndroidBridge::Device& device = AndroidBridge::Instance().device();
    OnAnswer(device.advertisingId, device.trackingEnabled);
  };
  engine::Engine::Current().tasks().Start(answer());
}

void AdIdUtil::OnAnswer(const std::string& id, bool trackingEnabled) {
  pending = false;
  if (trackingEnabled) adid = id;
}

std::string AdIdUtil::ADID() {
  if (adid.empty()) Request();
  return adid;
}
