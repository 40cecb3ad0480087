#pragma once

#include <string_view>

#include "platform/reflect/describe.h"
#include "platform/reflect/type_info.h"
#include "platform/scene/scene_object.h"

namespace quorva {

/// A part of a scene object. This plain kind only holds data; one that acts is a `Behaviour`.
/// Its constructor runs before it has an object, and its destructor after it has lost it.
class Component : public SceneThing {
 public:
  const TypeInfo& Type() const { return TypeOf(typeid(*this)); }

  /// Its described fields and methods.
  Reflected Reflect() { return Reflected::Of(*this); }

 protected:
  Component() = default;

  /// Logs the exception being handled as a failure of this component's `callback`.
  void LogFailure(std::string_view callback) const;

 private:
  friend class SceneObject;

  /// Catches up with the object's active state.
  virtual void FollowObject() {}

  /// Runs the destroy handler; false if that was done before.
  virtual bool End() { return false; }

  void Doom() override {}
  void DestroyNow() final;

  QUORVA_DESCRIBE(Component, void);
};

}  // namespace quorva
