#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/task.h"

namespace quorva::detail {

/// A started task with the levels that it has called. `Ref`s to it test false once it has ended or been stopped.
class Fiber final : public Object {
 public:
  Fiber(Task task, Ref<Object> owner, bool lasting);

  Ref<Object> Owner() const { return owner_; }

  /// Goes on while its owner's object is inactive; only the owner's end stops it.
  bool Lasting() const { return lasting_; }

  /// Runs to the next wait.
  void Resume();
  void ResumeIfDue(bool endOfFrame);
  void Stop();

  /// Unwinds the levels whose subject has died.
  void DropOrphanedLevels();

 private:
  friend struct TaskLevel;
  friend class Scheduler;

  bool IsDue(bool endOfFrame) const;

  Task task_;
  TaskLevel* current_;
  Ref<Object> owner_;
  Wake wake_;
  std::int64_t suspendedInFrame_ = 0;
  bool waitsForThisFramesEnd_ = false;
  bool running_ = false;
  bool lasting_ = false;
};

/// The scene's tasks, resumed in the order in which they were started.
class Scheduler final {
 public:
  TaskHandle Start(Task task, Ref<Object> owner, bool lasting = false);
  /// The owner's tasks; the lasting ones too only when `lastingToo`.
  void StopOwnedBy(Ref<Object> owner, bool lastingToo);
  void StopAll();

  void RunTaskPhase();
  void RunEndOfFrame();

  /// To be called before dead objects are freed, while destructors in tasks may still touch them.
  void DropOrphans();

 private:
  template <class Visit>
  void ForEach(Visit visit);

  std::vector<std::unique_ptr<Fiber>> fibers_;
};

}  // namespace quorva::detail
