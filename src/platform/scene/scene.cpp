/*
 * Runs the frame and the end of a scene. `RunFrame` alternates the phase signals with the
 * behaviours' callbacks, starts queued behaviours in between, and leaves destruction to the end.
 * Callbacks may add, disable or destroy behaviours, so the lists they can change are walked by
 * index, leavers become null gaps, and the dead stay in memory until `RunDestruction`. An
 * exception from a per-frame callback is logged, through a counter that damps repeats, and the
 * other behaviours still get theirs.
 */
#include "platform/scene/scene.h"

#include <unordered_map>

#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/base/main_thread.h"
#include "platform/reflect/type_builder.h"
#include "platform/scene/details/lists.h"

namespace quorva {

/// A per-frame callback that fails in every frame is told once, and then as a count every few seconds. The scene
/// keeps one, so a new scene tells every failure afresh.
class detail::RepeatedFailures final {
 public:
  static constexpr double kQuietSeconds = 5;

  /// False if the failure is new, and the caller must tell it.
  bool Count(Behaviour& behaviour, std::string_view callback) {
    const std::string text = CurrentErrorText();
    // The key is the address of the name's characters, not their text, so `callback` must point to
    // lasting storage such as a literal.
    Failure& failure = failures_[{&behaviour, callback.data()}];
    const double now = Time::Unscaled();
    // A new behaviour may sit at the address of one that has gone; the stored `Ref` tells them
    // apart.
    if (failure.behaviour != &behaviour || failure.text != text) {
      failure = {&behaviour, text, 0, now};
      Prune();
      return false;
    }
    // At 60 failures a second, the first is told at once and the next report comes after 5 s, for
    // about 300.
    if (++failure.untold > 0 && now - failure.toldAt >= kQuietSeconds) {
      LogError("{}.{} on \"{}\" failed {} more times in {:.0f} s: {}", SimpleName(typeid(behaviour)), callback,
               behaviour.Name(), std::exchange(failure.untold, 0), now - failure.toldAt, text);
      failure.toldAt = now;
    }
    return true;
  }

 private:
  struct Failure {
    Ref<Behaviour> behaviour;
    std::string text;
    int untold = 0;
    double toldAt = 0;
  };

  struct KeyHash {
    std::size_t operator()(const std::pair<const Behaviour*, const char*>& key) const {
      return std::hash<const void*>()(key.first) ^ std::hash<const void*>()(key.second);
    }
  };

  /// Forgets the failures of behaviours that have gone.
  void Prune() {
    if (failures_.size() < 256) return;
    std::erase_if(failures_, [](const auto& entry) { return !entry.second.behaviour; });
  }

  std::unordered_map<std::pair<const Behaviour*, const char*>, Failure, KeyHash> failures_;
};

Scene::Scene() : repeatedFailures_(std::make_unique<detail::RepeatedFailures>()) {
  if (current_) Fail("there is a scene already");
  Register<Transform>();
  current_ = this;
}

Scene::~Scene() {
  NotifyAwake("OnApplicationQuit", [](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
  DestroyAll(roots_);
  scheduler_.StopAll();
  for (std::size_t i = systems_.size(); i-- > 0;) Guarded("Shutting down", [&] { systems_[i]->Shutdown(); });
  DiscardPostedWork();
  // Tasks are stopped and roots destroyed once more, as `Shutdown` can run code that starts or
  // makes new ones.
  scheduler_.StopAll();
  DestroyAll(roots_);
  DestroyAll(dormantRoots_);
  while (!systems_.empty()) detail::Extract(systems_, systems_.back().get());
  // Cleared last, so that the destructors above can still call `Scene::Current`.
  current_ = nullptr;
}

void Scene::DestroyAll(SceneObject::List& roots) {
  while (!roots.empty()) roots.back()->DestroyNow();
  RunDestruction();
}

void Scene::RunFrame() {
  if (inFrame_) Fail("a frame cannot run inside another");
  inFrame_ = true;
  const ScopeExit leave([this] { inFrame_ = false; });
  Time::BeginFrame();

  RunPostedWork();
  On(Phase::Host).Emit();
  On(Phase::Device).Emit();
  On(Phase::Input).Emit();
  RunStarts();
  while (Time::NextFixedStep()) {
    RunTick<&Behaviour::FixedUpdate>(Behaviour::kFixedUpdate, "FixedUpdate");
    On(Phase::Physics).Emit();
  }
  // The fixed steps may have queued behaviours, which start before the `Update` that follows.
  RunStarts();
  RunTick<&Behaviour::Update>(Behaviour::kUpdate, "Update");
  RunStarts();
  scheduler_.RunTaskPhase();
  On(Phase::Tweens).Emit();
  On(Phase::Animation).Emit();
  RunStarts();
  RunTick<&Behaviour::LateUpdate>(Behaviour::kLateUpdate, "LateUpdate");
  On(Phase::Layout).Emit();
  On(Phase::Draw).Emit();
  On(Phase::Present).Emit();
  scheduler_.RunEndOfFrame();
  RunDestruction();
}

void Scene::RunStarts() {
  // A start may queue more behaviours; the size is read afresh each round, so they start in this
  // pass too.
  for (std::size_t i = 0; i < unstarted_.size(); ++i) {
    if (Behaviour* const behaviour = unstarted_[i].Get()) behaviour->StartOnce();
  }
  unstarted_.clear();
}

template <void (Behaviour::*kCallback)()>
void Scene::RunTick(Behaviour::Tick tick, std::string_view name) {
  CloseGaps(tick);
  const std::vector<Behaviour*>& members = ticks_[tick].members;
  // The count is fixed first, so a behaviour that joins during the walk waits for the next one.
  // One that leaves only nulls its entry, which keeps the other indices right.
  for (std::size_t i = 0, count = members.size(); i < count; ++i) {
    Behaviour* const behaviour = members[i];
    if (!behaviour) continue;
    try {
      (behaviour->*kCallback)();
    } catch (...) {
      if (!repeatedFailures_->Count(*behaviour, name)) behaviour->LogFailure(name);
    }
  }
}

void Scene::CloseGaps(Behaviour::Tick tick) {
  TickList& list = ticks_[tick];
  if (!std::exchange(list.hasGaps, false)) return;
  std::erase(list.members, nullptr);
  // With {A, null, C}, C moves from 2 to 1, and its stored index must follow.
  for (std::uint32_t i = 0; i < list.members.size(); ++i) list.members[i]->tickIndex_[tick] = i;
}

void Scene::RunDestruction() {
  // Destroy handlers may doom more, and so may the destructors of what a dead component held.
  while (!doomed_.empty() || !deadComponents_.empty() || !deadObjects_.empty()) {
    for (std::size_t i = 0; i < doomed_.size(); ++i) DestroyImmediate(doomed_[i]);
    doomed_.clear();
    // Moved into locals, since the destructors below can fill the member lists again; the outer
    // loop then takes those.
    auto objects = std::exchange(deadObjects_, {});
    auto components = std::exchange(deadComponents_, {});
    scheduler_.DropOrphans();
    components.clear();
    objects.clear();
  }
}

std::vector<Ref<SceneObject>> Scene::Roots() const {
  std::vector<Ref<SceneObject>> roots;
  for (const auto& root : roots_) roots.emplace_back(root.get());
  return roots;
}

void Scene::SetPaused(bool paused) {
  if (paused == std::exchange(paused_, paused)) return;
  NotifyAwake("OnApplicationPause", [paused](Behaviour& behaviour) { behaviour.OnApplicationPause(paused); });
}

void Scene::SetFocused(bool focused) {
  if (focused == std::exchange(focused_, focused)) return;
  NotifyAwake("OnApplicationFocus", [focused](Behaviour& behaviour) { behaviour.OnApplicationFocus(focused); });
}

template <class Notify>
void Scene::NotifyAwake(std::string_view name, Notify notify) {
  // The list holds references, so a behaviour destroyed by an earlier handler reads as null here.
  for (const Ref<Behaviour> ref : FindAll<Behaviour>()) {
    Behaviour* const behaviour = ref.Get();
    if (!behaviour || !behaviour->awake_) continue;
    try {
      notify(*behaviour);
    } catch (...) {
      behaviour->LogFailure(name);
    }
  }
}

}  // namespace quorva
