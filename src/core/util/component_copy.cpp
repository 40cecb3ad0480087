/*
 * Copies reflected fields from one object to another and calls AfterLoad on the target once the
 * values are in place.
 */
#include "core/util/component_copy.h"

#include <algorithm>
#include <vector>

#include "platform/scene/scene_object.h"

namespace quorva::core::UtilFunctions {

void CopyFieldInfos(Reflected source, Reflected copy) {
  copy.CopyFrom(source);
  copy.AfterLoad();
}

Ref<Component> CopyComponent(Ref<Component> original, Ref<SceneObject> destination) {
  const std::vector<Ref<Component>> present = destination->GetComponents();
  // Compares type descriptors by address, so a component of a derived class is no match. Of
  // several matches the first is used.
  const auto same = std::ranges::find(present, &original->Type(), [](Ref<Component> one) { return &one->Type(); });
  const Ref<Component> copy = same != present.end() ? *same : destination->AddComponent(original->Type());

  // Whether it is enabled is the copy's own affair, and cannot be changed behind its back.
  bool* const enabled = copy->Reflect().FindField<bool>("enabled");
  // Saved before the copy and put back ahead of AfterLoad, which therefore runs with the
  // component's own flag. A type without such a field gives null and skips both steps.
  const bool wasEnabled = enabled && *enabled;
  copy->Reflect().CopyFrom(original->Reflect());
  if (enabled) *enabled = wasEnabled;
  copy->Reflect().AfterLoad();
  return copy;
}

}  // namespace quorva::core::UtilFunctions
