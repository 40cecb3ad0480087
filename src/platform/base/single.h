#pragma once

#include <memory>

namespace quorva {

/// Lets go of every `Single` made so far, so that each is made afresh on its next use: how a test starts from a
/// clean player. Main thread only, with nothing of theirs in use.
void ResetSingles();

namespace detail {
void AddSingleReset(void (*reset)());
}  // namespace detail

/// The one `T` of the process, for a plain object (not a scene thing) of which there is one: made with `T()` on the
/// first `Instance`, kept until `Reset` or `ResetSingles`. The class keeps its own accessor (`Instance`, `Current`),
/// which returns this one; a private constructor befriends `Single<T>`. Main thread only.
///
///     ArMeshManager& ArMeshManager::Instance() { return Single<ArMeshManager>::Instance(); }
template <class T>
class Single final {
 public:
  Single() = delete;

  static T& Instance() {
    if (!held_) Make();
    return *held_;
  }
  /// Null until the first `Instance`, and after a reset.
  static T* Find() { return held_.get(); }
  static void Reset() { held_.reset(); }

 private:
  static void Make() {
    if (!listed_) detail::AddSingleReset(&Reset);
    listed_ = true;
    held_.reset(new T());
  }

  static inline std::unique_ptr<T> held_;
  static inline bool listed_ = false;
};

}  // namespace quorva
