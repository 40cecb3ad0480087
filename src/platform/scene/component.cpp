/*
 * Destroys a component at once: its callbacks run while its object still owns it, then it is
 * retired and its ownership moves to the scene's `deadComponents_`.
 */
#include "platform/scene/component.h"

#include "platform/base/log.h"
#include "platform/scene/details/lists.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"

namespace quorva {

void Component::LogFailure(std::string_view callback) const {
  LogCurrentError(fmt::format("{}.{} on \"{}\"", SimpleName(typeid(*this)), callback, Name()));
}

void Component::DestroyNow() {
  SceneObject& object = OwnObject();
  if (this == object.transform_) return LogError("The transform of \"{}\" goes only with its object", Name());
  Doom();
  End();
  // A callback run by `End` may have destroyed it already, and `Extract` needs it still listed.
  if (!IsAlive()) return;
  Retire();
  Scene::Current().deadComponents_.push_back(detail::Extract(object.components_, this));
  Scene::Current().NoteHierarchyChange();
}

}  // namespace quorva
