/*
 * Runs one timer as a small state machine. Setup either waits for the delay or fires at once, Tick
 * adds up frame time and fires when enough has passed, and CheckCompleted moves to Invalid when
 * the wanted count is reached.
 */
#include "core/runtime/Timer.h"

#include "core/runtime/TimeFormat.h"

void Timer::Setup(float interval, int times, std::function<void()> callback, float delay,
                  std::function<void()> onCompleted, std::function<void()> onRelease) {
  _curDur = 0;
  _doTimes = 0;
  _interval = interval;
  _times = times;
  _callback = std::move(callback);
  _delay = delay;
  _onCompleted = std::move(onCompleted);
  _onRelease = std::move(onRelease);
  if (delay > 0) {
    _curState = TimerState::WaitDelay;
  } else {
    _curState = TimerState::Running;
    // With no delay the first call happens inside Setup; with `times` 1, onCompleted runs there
    // too.
    Fire();
  }
  CheckCompleted();
}

void Timer::Fire() {
  // The callback may set this timer up again; count the call first so its own count survives.
  ++_doTimes;
  if (_callback) {
    // Called through a copy, because a callback that sets this timer up again replaces _callback
    // while it is still running.
    auto callback = _callback;
    callback();
  }
}

void Timer::Tick(float dt) {
  if (_curState == TimerState::Invalid || _curState == TimerState::Pause) return;
  _curDur += dt;
  if (_curState == TimerState::WaitDelay && TimeFormat::GreaterOrApproxEqual(_curDur, _delay)) {
    _curState = TimerState::Running;
    // The excess is kept: a delay of 1 reached at 1.02 leaves 0.02 towards the first interval.
    _curDur -= _delay;
    Fire();
    CheckCompleted();
  }
  if (_curState == TimerState::Running && TimeFormat::GreaterOrApproxEqual(_curDur, _interval)) {
    _curDur -= _interval;
    Fire();
    CheckCompleted();
  }
}

void Timer::CheckCompleted() {
  if (_times > 0 && _doTimes >= _times && _curState != TimerState::Invalid) {
    // Set before the call below, so an onCompleted that calls Setup keeps its new state.
    _curState = TimerState::Invalid;
    if (_onCompleted) {
      auto completed = _onCompleted;
      completed();
    }
  }
}

void Timer::Pause() {
  if (_curState != TimerState::Invalid) _curState = TimerState::Pause;
}

void Timer::Resume() {
  if (_curState == TimerState::Pause) _curState = TimerState::Running;
}

void Timer::Release() {
  _curState = TimerState::Invalid;
  if (_onRelease) {
    auto release = std::move(_onRelease);
    // Cleared before the call, so a second Release does not run it again.
    _onRelease = nullptr;
    release();
  }
}
