/*
 * Runs tasks as stacks of coroutine levels, one `Fiber` for each started task. A level that waits
 * leaves a `Wake` in its fiber; one that calls or returns only moves `current_`, and the loop in
 * `Fiber::Resume` carries on from there. The scheduler tests the waits in the task phase and at
 * the end of the frame, and frees ended fibers only at the start of a task phase.
 */
#include "platform/scene/details/scheduler.h"

#include "platform/base/clock.h"
#include "platform/scene/scene.h"

namespace quorva {
namespace detail {
namespace {

/// Frame times are floats, so a sum of them may fall just short of the round number that was meant.
constexpr double kTimeSlack = 1e-6;

}  // namespace

void TaskLevel::Suspend(Wake wake) {
  fiber->wake_ = wake;
  fiber->suspendedInFrame_ = Time::Frame();
  fiber->waitsForThisFramesEnd_ = false;
}

void TaskLevel::Call(TaskLevel& callee) {
  callee.fiber = fiber;
  callee.caller = this;
  fiber->current_ = &callee;
}

void TaskLevel::Return() { fiber->current_ = caller; }

void FailAbandoned() { Fail("the object whose task was awaited has been destroyed"); }

Fiber::Fiber(Task task, Ref<Object> owner, bool lasting)
    : task_(std::move(task)), current_(task_.promise_), owner_(owner), lasting_(lasting) {
  current_->fiber = this;
}

void Fiber::Resume() {
  wake_ = {};
  // `wake_` stays `AtOnce` when a level calls another or returns, so the loop goes on with the new
  // `current_`; any other wait ends it.
  while (IsAlive() && current_ && wake_.kind == Wake::AtOnce) {
    DropOrphanedLevels();
    if (!IsAlive()) break;
    running_ = true;
    current_->handle.resume();
    running_ = false;
  }
  if (!current_ && task_.promise_->error) Guarded("A task", [&] { std::rethrow_exception(task_.promise_->error); });
  if (!current_ || !IsAlive()) Stop();
}

void Fiber::ResumeIfDue(bool endOfFrame) {
  DropOrphanedLevels();
  bool due = false;
  running_ = true;  // A condition is the task's own code, and may stop it.
  const bool sound = !IsAlive() || Guarded("A task's condition", [&] { due = IsDue(endOfFrame); });
  running_ = false;
  if (!sound || !IsAlive()) return Stop();
  if (due) Resume();
}

bool Fiber::IsDue(bool endOfFrame) const {
  // Waits for the end of the frame are never due in the task phase, and other kinds never at the
  // end of the frame.
  if (endOfFrame || wake_.kind == Wake::EndOfFrame) return endOfFrame && waitsForThisFramesEnd_;
  if (Time::Frame() == suspendedInFrame_) return false;
  switch (wake_.kind) {
    case Wake::ScaledTime:
      // With a wake time of 2.0 and a clock at 1.9999995, the slack gives 2.0000005, so the task
      // goes on now rather than a frame later.
      return !(Time::Now() + kTimeSlack < wake_.time);
    case Wake::RealTime:
      return !(Time::Real() + kTimeSlack < wake_.time);
    case Wake::Condition:
      return wake_.test(wake_.state);
    default:
      return true;
  }
}

void Fiber::Stop() {
  Retire();
  // A coroutine must not be destroyed while it runs. If it stops itself, its frames stay until
  // control is back in `Resume` or `ResumeIfDue`, which calls `Stop` again.
  if (!running_) task_ = {};
}

void Fiber::DropOrphanedLevels() {
  if (!IsAlive()) return;
  const TaskLevel* outermost = nullptr;
  // Goes from the innermost level outwards, so the last match is the outermost. If A calls B, B
  // calls C and B's subject is dead, A becomes current; if A's own is dead, the whole task stops.
  for (const TaskLevel* level = current_; level; level = level->caller) {
    if (level->subject && !*level->subject) outermost = level;
  }
  if (!outermost) return;
  if (!outermost->caller) return Stop();
  // The caller finds its callee unfinished and throws, which destroys the callee's frames.
  current_ = outermost->caller;
  // Clears the wait of the dropped level, so that the caller does not sit it out.
  wake_ = {};
}

template <class Visit>
void Scheduler::ForEach(Visit visit) {
  // By index, with the size read each time, because a visited task may start others and make
  // `fibers_` grow.
  for (std::size_t i = 0; i < fibers_.size(); ++i) {
    if (fibers_[i]->IsAlive()) visit(*fibers_[i]);
  }
}

TaskHandle Scheduler::Start(Task task, Ref<Object> owner, bool lasting) {
  if (!task) return {};
  Fiber* const fiber = fibers_.emplace_back(std::make_unique<Fiber>(std::move(task), owner, lasting)).get();
  fiber->Resume();
  return TaskHandle(fiber);
}

void Scheduler::StopOwnedBy(Ref<Object> owner, bool lastingToo) {
  ForEach([&](Fiber& fiber) {
    if (fiber.Owner() == owner && (lastingToo || !fiber.Lasting())) fiber.Stop();
  });
}

void Scheduler::StopAll() {
  ForEach([](Fiber& fiber) { fiber.Stop(); });
}

void Scheduler::RunTaskPhase() {
  std::erase_if(fibers_, [](const auto& fiber) { return !fiber->IsAlive(); });
  ForEach([](Fiber& fiber) { fiber.ResumeIfDue(false); });
}

void Scheduler::RunEndOfFrame() {
  // Marked in a pass of its own: a task that begins such a wait during the second pass has its
  // mark cleared by `Suspend`, and so waits for the next frame's end.
  ForEach([](Fiber& fiber) { fiber.waitsForThisFramesEnd_ = fiber.wake_.kind == Wake::EndOfFrame; });
  ForEach([](Fiber& fiber) { fiber.ResumeIfDue(true); });
}

void Scheduler::DropOrphans() {
  ForEach([](Fiber& fiber) {
    fiber.DropOrphanedLevels();
    // `AtOnce` here means that levels were dropped: the caller is resumed now, to throw and unwind
    // them.
    if (fiber.IsAlive() && fiber.wake_.kind == Wake::AtOnce) fiber.Resume();
  });
}

}  // namespace detail

detail::Wait Seconds(float seconds) { return {{}, {detail::Wake::ScaledTime, Time::Now() + seconds}}; }
detail::Wait RealSeconds(float seconds) { return {{}, {detail::Wake::RealTime, Time::Real() + seconds}}; }

void TaskHandle::Stop() const {
  if (fiber_) fiber_->Stop();
}

TaskHandle StartOwnerlessTask(Task task) { return Scene::Current().Tasks().Start(std::move(task), nullptr); }

}  // namespace quorva
