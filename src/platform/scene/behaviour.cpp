/*
 * Turns the state of a behaviour and its object into life-cycle callbacks. A change of either, or
 * destruction, ends in `FollowEnabled`, which compares the state that should hold with `running_`
 * and acts only on a difference. The first enabling puts the behaviour on the scene's `unstarted_`
 * list; `StartOnce` then adds it to the tick lists, which hold bare pointers, so disabling takes
 * it off them.
 */
#include "platform/scene/behaviour.h"

#include "platform/base/log.h"
#include "platform/reflect/type_builder.h"
#include "platform/scene/scene.h"

namespace quorva {
namespace {

Task Delayed(float seconds, Action action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

void Behaviour::SetEnabled(bool enabled) {
  enabled_ = enabled;
  FollowEnabled();
}

TaskHandle Behaviour::StartTask(Task task) {
  if (doomed_) return {};
  if (!OwnObject().ActiveInHierarchy()) {
    LogError("{} cannot start a task: \"{}\" is inactive", SimpleName(typeid(*this)), Name());
    return {};
  }
  // Set before `Start`, which runs the first step at once: if that step stops this behaviour's
  // tasks, the flag must already be there.
  hasTasks_ = true;
  return Scene::Current().Tasks().Start(std::move(task), this);
}

TaskHandle Behaviour::StartLastingTask(Task task) {
  if (doomed_) return {};
  hasLastingTasks_ = true;
  return Scene::Current().Tasks().Start(std::move(task), this, true);
}

void Behaviour::StopAllTasks() {
  const bool lasting = std::exchange(hasLastingTasks_, false);
  if (std::exchange(hasTasks_, false) || lasting) Scene::Current().Tasks().StopOwnedBy(this, lasting);
}

void Behaviour::StopTasksOfTheActiveObject() {
  if (std::exchange(hasTasks_, false)) Scene::Current().Tasks().StopOwnedBy(this, false);
}

TaskHandle Behaviour::CallAfter(float seconds, Action action) { return StartTask(Delayed(seconds, std::move(action))); }

void Behaviour::FollowObject() {
  if (!OwnObject().ActiveInHierarchy()) {
    StopTasksOfTheActiveObject();
  } else if (!awake_ && !doomed_) {
    awake_ = true;
    Run(&Behaviour::Awake, "Awake");
  }
  FollowEnabled();
}

void Behaviour::FollowEnabled() {
  const bool running = awake_ && enabled_ && !doomed_ && OwnObject().ActiveInHierarchy();
  // `running_` changes before any callback runs, so a callback that calls `SetEnabled` is compared
  // with the new state.
  if (running == std::exchange(running_, running)) return;
  if (!running) {
    for (const Tick tick : {kFixedUpdate, kUpdate, kLateUpdate}) LeaveTick(tick);
    return Run(&Behaviour::OnDisable, "OnDisable");
  }
  if (started_) {
    JoinTicks();
  } else {
    Scene::Current().unstarted_.emplace_back(this);
  }
  Run(&Behaviour::OnEnable, "OnEnable");
}

void Behaviour::StartOnce() {
  // The order matters: one disabled before its start keeps `started_` false, so the next enabling
  // lists it again. If it is listed twice, the second call does nothing.
  if (!running_ || std::exchange(started_, true)) return;
  JoinTicks();
  Run(&Behaviour::Start, "Start");
}

void Behaviour::Doom() {
  doomed_ = true;
  StopAllTasks();
  FollowEnabled();
}

bool Behaviour::End() {
  if (std::exchange(ended_, true)) return false;
  Doom();
  if (awake_) Run(&Behaviour::OnDestroy, "OnDestroy");
  return true;
}

void Behaviour::JoinTicks() {
  for (const Tick tick : {kFixedUpdate, kUpdate, kLateUpdate}) {
    if (forgone_[tick]) continue;
    std::vector<Behaviour*>& members = Scene::Current().ticks_[tick].members;
    tickIndex_[tick] = static_cast<std::uint32_t>(members.size());
    members.push_back(this);
  }
}

void Behaviour::LeaveTick(Tick tick) {
  if (tickIndex_[tick] == kUnlisted) return;
  Scene::TickList& list = Scene::Current().ticks_[tick];
  // The slot is emptied, not erased, because erasing would shift the later members and make their
  // `tickIndex_` wrong.
  list.members[std::exchange(tickIndex_[tick], kUnlisted)] = nullptr;
  list.hasGaps = true;
}

void Behaviour::Forgo(Tick tick) {
  forgone_[tick] = true;
  LeaveTick(tick);
}

void Behaviour::Run(void (Behaviour::*callback)(), std::string_view name) {
  try {
    (this->*callback)();
  } catch (...) {
    LogFailure(name);
  }
}

}  // namespace quorva

QUORVA_DESCRIPTION_HERE(quorva::Behaviour);
