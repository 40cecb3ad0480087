#pragma once

#include <array>
#include <cstdint>

#include "platform/base/callback.h"
#include "platform/base/clock.h"
#include "platform/base/enum.h"
#include "platform/reflect/codec.h"
#include "platform/scene/task.h"
#include "platform/scene/transform.h"

namespace quorva {

/// A component with a life cycle and per-frame callbacks. An exception ends only the callback that threw it.
class Behaviour : public Component {
 public:
  bool Enabled() const { return enabled_; }

  /// Runs `OnEnable` or `OnDisable` before it returns, if the object is active.
  void SetEnabled(bool enabled);

  /// True from `OnEnable` to `OnDisable`.
  bool IsActiveAndEnabled() const { return running_; }

  /// Runs the task's first step now. It stops when the object is deactivated or this component is destroyed (from
  /// the `Destroy` call on, not at the frame's end when `OnDestroy` runs, so that no result of work that finishes in
  /// between reaches it), but not when it is disabled. On an inactive object nothing starts, and an error is logged;
  /// on a destroyed one nothing starts.
  TaskHandle StartTask(Task task);

  /// Runs the task's first step now, on an active object or an inactive one. Unlike `StartTask`'s, it goes on while
  /// the object is inactive, and stops only when this component is destroyed, from the `Destroy` call on. On a
  /// destroyed component nothing starts.
  TaskHandle StartLastingTask(Task task);

  /// Both kinds.
  void StopAllTasks();

  /// A task that waits, at least a frame, and then runs `action`.
  TaskHandle CallAfter(float seconds, Action action);

 protected:
  Behaviour() = default;

  /// Once, when the object is first active, even if this component is disabled.
  virtual void Awake() {}
  virtual void OnEnable() {}

  /// Once, while enabled, before its first per-frame callback.
  virtual void Start() {}
  virtual void OnDisable() {}

  /// Only if it has woken. `Ref`s to it, its object and all that goes with them are still good.
  virtual void OnDestroy() {}

  /// These reach every woken behaviour of an active object, enabled or not.
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Scene;

  enum Tick { kFixedUpdate, kUpdate, kLateUpdate, kTickCount };
  static constexpr std::uint32_t kUnlisted = UINT32_MAX;

  // Override these freely. The default of each takes the behaviour off that list for good, so that one which does
  // not use a callback costs nothing; they are private so that an override cannot call them.
  virtual void FixedUpdate() { Forgo(kFixedUpdate); }
  virtual void Update() { Forgo(kUpdate); }
  virtual void LateUpdate() { Forgo(kLateUpdate); }

  void FollowObject() final;
  void Doom() final;
  bool End() final;

  void FollowEnabled();
  /// What the object's deactivation stops: the tasks that are not lasting.
  void StopTasksOfTheActiveObject();
  void StartOnce();
  void JoinTicks();
  void LeaveTick(Tick tick);
  void Forgo(Tick tick);
  void Run(void (Behaviour::*callback)(), std::string_view name);

  std::array<std::uint32_t, kTickCount> tickIndex_{kUnlisted, kUnlisted, kUnlisted};
  std::array<bool, kTickCount> forgone_{};
  bool enabled_ = true;
  bool awake_ = false;
  bool running_ = false;
  bool started_ = false;
  bool doomed_ = false;
  bool ended_ = false;
  bool hasTasks_ = false;
  bool hasLastingTasks_ = false;

  QUORVA_DESCRIBE(Behaviour, Component, Fields(enabled_), Methods(SetEnabled));
};

}  // namespace quorva

QUORVA_DESCRIPTION_ELSEWHERE(quorva::Behaviour);
