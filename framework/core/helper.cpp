/*
 * Routines that run a stored action after a wait, differing only in the clock or frame count they
 * wait on.
 */
#include "framework/core/helper.h"

namespace framework {

engine::Routine Helper::InvokeAction(std::function<void()> action, float delay) {
  co_await engine::WaitSeconds(delay, engine::TimeStream::Scaled);
  // Calling an empty std::function would throw std::bad_function_call inside the routine, so an
  // empty action is skipped.
  if (action) action();
  co_await engine::NextFrame();
}

engine::Routine Helper::InvokeActionRealTime(std::function<void()> action, float delay) {
  co_await engine::WaitSeconds(delay, engine::TimeStream::Real);
  if (action) action();
  co_await engine::NextFrame();
}

engine::Routine Helper::InvokeActionFrame(std::function<void()> action) {
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  if (action) action();
  co_await engine::NextFrame();
}

}  // namespace framework
