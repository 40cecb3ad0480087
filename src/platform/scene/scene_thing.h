#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "platform/base/object.h"

namespace quorva {

class Component;
class SceneObject;
class Transform;
struct TypeInfo;

/// Whether a search goes into inactive objects. The object where it starts is always searched.
enum class Inactive { Skip, Include };

/// What scene objects and components have in common: the scene owns them, and from either one can reach the
/// object, its transform and its components. Every `T` below may be a class, a base class or an interface.
class SceneThing : public Object {
 public:
  /// The object that a component sits on; for an object, itself.
  Ref<SceneObject> Owner() const;
  Ref<Transform> GetTransform() const;

  /// The object's name.
  const std::string& Name() const;

  /// Wakes and enables the new component before it returns, if the object is active. A kind of `Transform`
  /// replaces the present one, keeping its pose and every `Ref` to it.
  template <class T>
  Ref<T> AddComponent() {
    return AddComponent(typeid(T)).template As<T>();
  }
  Ref<Component> AddComponent(const TypeInfo& type);

  template <class T>
  Ref<T> GetComponent() const {
    return First(Reach::Self, Inactive::Include, &Is<T>).template As<T>();
  }
  template <class T>
  Ref<T> GetOrAddComponent() {
    const Ref<T> present = GetComponent<T>();
    return present ? present : AddComponent<T>();
  }

  /// Own object first, then depth first.
  template <class T>
  Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    return First(Reach::Children, inactive, &Is<T>).template As<T>();
  }

  /// Own object first, then upward.
  template <class T>
  Ref<T> GetComponentInParent(Inactive inactive = Inactive::Include) const {
    return First(Reach::Parents, inactive, &Is<T>).template As<T>();
  }

  /// Whether one of the object's components of kind `T` is a behaviour that is active and enabled. It stops at the
  /// first, and allocates nothing.
  template <class T>
  bool HasEnabledComponent() const {
    return static_cast<bool>(First(Reach::Self, Inactive::Include, &IsEnabled<T>));
  }

  template <class T = Component>
  std::vector<Ref<T>> GetComponents() const {
    return All<T>(Reach::Self, Inactive::Include);
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
    return All<T>(Reach::Children, inactive);
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInParent(Inactive inactive = Inactive::Include) const {
    return All<T>(Reach::Parents, inactive);
  }

 protected:
  SceneObject& OwnObject() const { return *object_; }

 private:
  friend class SceneObject;
  friend class Scene;
  friend void Destroy(Ref<SceneThing> thing);
  friend void DestroyImmediate(Ref<SceneThing> thing);

  enum class Reach { Self, Children, Parents };
  using Test = bool (*)(Object&);

  template <class T>
  static bool Is(Object& object) {
    return static_cast<bool>(Ref<Object>(&object).As<T>());
  }
  template <class T>
  static bool IsEnabled(Object& object) {
    return Is<T>(object) && IsActiveAndEnabledBehaviour(object);
  }
  static bool IsActiveAndEnabledBehaviour(Object& object);

  template <class T>
  std::vector<Ref<T>> All(Reach reach, Inactive inactive) const {
    std::vector<Ref<Object>> found;
    Search(reach, inactive, &Is<T>, &found);
    std::vector<Ref<T>> typed;
    for (const Ref<Object> component : found) typed.push_back(component.As<T>());
    return typed;
  }

  Ref<Object> First(Reach reach, Inactive inactive, Test test) const { return Search(reach, inactive, test, nullptr); }

  /// Collects every match in `all`; without it, returns the first.
  Ref<Object> Search(Reach reach, Inactive inactive, Test test, std::vector<Ref<Object>>* all) const;
  Ref<Object> AddComponent(const std::type_info& type);

  /// The part of `Destroy` that happens inside the call, and the rest.
  virtual void Doom() = 0;
  virtual void DestroyNow() = 0;

  SceneObject* object_ = nullptr;  ///< Its memory outlasts that of its components.
};

/// Disables the component, or the object's own components, now. Children, destroy handlers and `Ref`s follow at
/// the frame's end. Harmless for a false `Ref`, and twice.
void Destroy(Ref<SceneThing> thing);

/// `Destroy` after a time.
void Destroy(Ref<SceneThing> thing, float seconds);

/// Does all of it now. Running handlers may go on: the memory stays until the frame's end.
void DestroyImmediate(Ref<SceneThing> thing);

}  // namespace quorva
