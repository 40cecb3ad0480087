#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

#include "platform/base/main_thread.h"
#include "platform/base/signal.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/details/scheduler.h"

namespace quorva {

/// The places in a frame where the platform's facilities work, in order. The behaviours' callbacks lie between.
enum class Phase {
  Host,       ///< After the work posted by other threads: host calls, the network.
  Device,     ///< Tracking and sensors.
  Input,      ///< Then the physics steps, each `FixedUpdate` and:
  Physics,    ///< Then `Update`, tasks, and:
  Tweens,     ///<
  Animation,  ///< Then `LateUpdate`, and:
  Layout,     ///< What must settle before drawing; sound.
  Draw,       ///<
  Present,    ///< Then end-of-frame waits and destruction.
};

/// A facility's state for one scene; see `Scene::System`. It joins the frame in its constructor:
///
///     Scene::Current().On(Phase::Tweens).Connect(this, &TweenSystem::Step);
class SceneSystem : public Object {
 public:
  /// Runs when every scene object is gone and every system still exists: the time to let go of assets and threads.
  virtual void Shutdown() {}
};

namespace detail {
class RepeatedFailures;
}  // namespace detail

/// Owns all scene objects, components, tasks and systems, and runs the frame. There is one at a time.
class Scene final {
 public:
  Scene();
  Scene(const Scene&) = delete;

  /// Quits: tells the behaviours, then destroys all.
  ~Scene();

  /// Throws if there is none. Main thread only, like every scene thing: builds with assertions stop a use from
  /// another thread.
  static Scene& Current() {
    RequireMainThread("A use of the scene");
    if (!current_) Fail("there is no scene");
    return *current_;
  }
  static bool Exists() { return current_ != nullptr; }

  void RunFrame();

  Signal<>& On(Phase phase) { return phases_[static_cast<std::size_t>(phase)]; }

  /// The scene's one `T`, made on first use. Systems are destroyed in the reverse order of their making.
  template <class T>
  T& System() {
    if (T* const system = FindSystem<T>()) return *system;
    auto system = std::make_unique<T>();
    systemRef_<T> = system.get();
    return static_cast<T&>(*systems_.emplace_back(std::move(system)));
  }

  /// Null if it has not been made, or is gone.
  template <class T>
  static T* FindSystem() {
    return systemRef_<T>.Get();
  }

  std::vector<Ref<SceneObject>> Roots() const;

  /// The components of that class or interface, depth first.
  template <class T>
  std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) const {
    std::vector<Ref<T>> all;
    for (const auto& root : roots_) {
      if (inactive == Inactive::Skip && !root->ActiveSelf()) continue;
      for (const Ref<T> found : root->GetComponentsInChildren<T>(inactive)) all.push_back(found);
    }
    return all;
  }
  template <class T>
  Ref<T> Find(Inactive inactive = Inactive::Skip) const {
    const std::vector<Ref<T>> all = FindAll<T>(inactive);
    return all.empty() ? nullptr : all.front();
  }

  /// Changes whenever an object or component is added, removed, moved, reordered, activated or deactivated.
  std::uint64_t HierarchyVersion() const { return hierarchyVersion_; }

  /// Tells the behaviours that the application has gone to the background, or come back.
  void SetPaused(bool paused);
  /// Tells the behaviours that the application has lost the user's input, to another window or a system dialog,
  /// or has it again. It has it at first.
  void SetFocused(bool focused);
  bool IsFocused() const { return focused_; }

  /// Asks the owner of the frame loop to end it.
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  detail::Scheduler& Tasks() { return scheduler_; }

 private:
  friend class Behaviour;
  friend class Component;
  friend class SceneObject;
  friend class Transform;
  friend void Destroy(Ref<SceneThing> thing);

  /// The behaviours that get one per-frame callback, in the order of their enabling. One that leaves makes a gap.
  struct TickList {
    std::vector<Behaviour*> members;
    bool hasGaps = false;
  };

  template <void (Behaviour::*kCallback)()>
  void RunTick(Behaviour::Tick tick, std::string_view name);
  template <class Notify>
  void NotifyAwake(std::string_view name, Notify notify);
  void CloseGaps(Behaviour::Tick tick);
  void RunStarts();
  void RunDestruction();
  void DestroyAll(SceneObject::List& roots);
  void NoteHierarchyChange() { ++hierarchyVersion_; }

  static inline Scene* current_ = nullptr;
  template <class T>
  static inline Ref<T> systemRef_;

  SceneObject::List roots_;
  SceneObject::List dormantRoots_;
  std::vector<Ref<Behaviour>> unstarted_;
  std::array<TickList, Behaviour::kTickCount> ticks_;
  std::vector<Ref<SceneThing>> doomed_;
  std::vector<std::unique_ptr<Component>> deadComponents_;
  SceneObject::List deadObjects_;
  detail::Scheduler scheduler_;
  std::array<Signal<>, static_cast<std::size_t>(Phase::Present) + 1> phases_;
  std::vector<std::unique_ptr<SceneSystem>> systems_;
  std::unique_ptr<detail::RepeatedFailures> repeatedFailures_;
  std::uint64_t hierarchyVersion_ = 0;
  bool inFrame_ = false;
  bool paused_ = false;
  bool focused_ = true;
  bool quitRequested_ = false;
};

}  // namespace quorva
