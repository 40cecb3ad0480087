/*
 * Leads from a scene object or component to its owner, transform and matching components, and
 * begins destruction. The header's templated lookups end in `Search`, which hands components to a
 * test function and recurses down or up. `Destroy` queues the thing in the scene's doomed list and
 * runs `Doom` at once, while `DestroyImmediate` goes straight to `DestroyNow`.
 */
#include "platform/scene/scene_thing.h"

#include "platform/scene/behaviour.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"

namespace quorva {
namespace {

Task DestroyAfter(Ref<SceneThing> thing, float seconds) {
  co_await Seconds(seconds);
  // The `Ref` is false by now if the thing died during the wait, and `Destroy` passes over it.
  Destroy(thing);
}

}  // namespace

Ref<SceneObject> SceneThing::Owner() const { return object_; }
Ref<Transform> SceneThing::GetTransform() const { return object_ ? object_->transform_ : nullptr; }
const std::string& SceneThing::Name() const { return object_->name_; }

Ref<Component> SceneThing::AddComponent(const TypeInfo& type) { return Owner()->Attach(type); }
Ref<Object> SceneThing::AddComponent(const std::type_info& type) { return AddComponent(TypeOf(type)); }

bool SceneThing::IsActiveAndEnabledBehaviour(Object& object) {
  const auto* const behaviour = dynamic_cast<const Behaviour*>(&object);
  return behaviour && behaviour->IsActiveAndEnabled();
}

Ref<Object> SceneThing::Search(Reach reach, Inactive inactive, Test test, std::vector<Ref<Object>>* all) const {
  for (const auto& component : object_->components_) {
    if (!test(*component)) continue;
    if (!all) return component.get();
    all->emplace_back(component.get());
  }
  if (reach == Reach::Children) {
    for (const auto& child : object_->children_) {
      // Its own flag is enough: the levels between it and the start were tested on the way down.
      if (inactive == Inactive::Skip && !child->activeSelf_) continue;
      // When collecting, the result stays null, so this loop visits the remaining children too.
      if (const Ref<Object> found = child->Search(reach, inactive, test, all)) return found;
    }
  } else if (reach == Reach::Parents) {
    const SceneObject* parent = object_->parent_;
    while (parent && inactive == Inactive::Skip && !parent->active_) parent = parent->parent_;
    if (parent) return parent->Search(reach, inactive, test, all);
  }
  return nullptr;
}

void Destroy(Ref<SceneThing> thing) {
  if (!thing) return;
  Scene::Current().doomed_.push_back(thing);
  thing->Doom();
}

void Destroy(Ref<SceneThing> thing, float seconds) {
  if (seconds <= 0) return Destroy(thing);
  StartOwnerlessTask(DestroyAfter(thing, seconds));
}

void DestroyImmediate(Ref<SceneThing> thing) {
  if (thing) thing->DestroyNow();
}

}  // namespace quorva
