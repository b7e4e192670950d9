#pragma once

#include <functional>

enum class TimerState { Invalid = 0, WaitDelay = 1, Running = 2, Pause = 3 };

// A repeating callback: after an optional delay it fires, then once per interval, at most once per
// frame, until it has fired `times` times (0 or less: no end).
class Timer {
 public:
  void Setup(float interval, int times, std::function<void()> callback, float delay,
             std::function<void()> onCompleted, std::function<void()> onRelease);
  void Tick(float dt);
  void Pause();
  void Resume();
  void Release();

  TimerState state() const { return _curState; }
  int doTimes() const { return _doTimes; }

 private:
  void Fire();
  void CheckCompleted();

  TimerState _curState = TimerState::Invalid;
  float _interval = 0;
  float _delay = 0;
  std::function<void()> _callback;
  int _times = 0;
  float _curDur = 0;
  int _doTimes = 0;
  std::function<void()> _onCompleted;
  std::function<void()> _onRelease;
};
