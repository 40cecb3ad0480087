#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/value.h"
#include "platform/scene/scene_thing.h"

namespace quorva {

/// A named node of the scene, with a transform and any number of other components. Its place in the hierarchy
/// is read and changed through the transform.
class SceneObject final : public SceneThing {
 public:
  /// A new active object, at its parent's origin or at the scene's.
  static Ref<SceneObject> Create(std::string name, Ref<Transform> parent = {});

  /// A root outside the scene, under which nothing wakes: the makings of a template.
  static Ref<SceneObject> CreateDormant(std::string name);

  /// The first active object of that name, depth first. "A/B" goes on to its child; "/A" starts at a root.
  static Ref<SceneObject> Find(std::string_view path);

  ~SceneObject() override;

  void SetName(std::string name) { name_ = std::move(name); }

  /// The names from the root down, joined by "/".
  std::string Path() const;

  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int Layer() const { return layer_; }
  void SetLayer(int layer);

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return active_; }

  /// Wakes and enables, or stops tasks and disables, all that this changes before it returns: parents first.
  void SetActive(bool active);

  /// Whether a root outlives the loading of another scene.
  bool IsPersistent() const { return persistent_; }
  void SetPersistent(bool persistent) { persistent_ = persistent; }

  /// Calls the described method of that name on every component that has it, enabled or not. A failure is logged
  /// and the next one is called. False if none has it.
  bool SendMessage(std::string_view method, Arguments arguments = {});
  bool SendMessage(std::string_view method, const Value& argument) {
    return SendMessage(method, Arguments(std::span(&argument, 1)));
  }

  /// A dormant copy of this object and all under it. References among them lead to their counterparts.
  Ref<SceneObject> CopyDormant() const;

  /// Moves a dormant root into the scene, or under `parent`, keeping its local pose, and wakes it.
  void Enter(Ref<Transform> parent = {});

  /// Makes a dormant root's children roots of the scene, all before the first wakes, and destroys what is left.
  std::vector<Ref<SceneObject>> EnterChildrenAsRoots();

 private:
  friend class Component;
  friend class Scene;
  friend class SceneThing;
  friend class Transform;
  using List = std::vector<std::unique_ptr<SceneObject>>;

  explicit SceneObject(std::string name);
  static SceneObject& Make(std::string name, SceneObject* parent, bool dormant);

  Component* Attach(const TypeInfo& type);
  void ReplaceTransform(std::unique_ptr<Component> replacement);
  List& Siblings() const;
  void MoveUnder(SceneObject* parent);
  void RefreshActive();
  void UpdateActiveFlags(std::vector<Component*>& affected);
  SceneObject& CopyShape(SceneObject* parent, std::vector<std::pair<SceneThing*, const SceneThing*>>& pairs) const;
  SceneObject* FindActive(std::string_view name, std::string_view rest, bool descend);

  void Doom() override;
  void DestroyNow() override;
  bool RunDestroyHandlers();
  void Bury();

  std::string name_;
  std::string tag_;
  SceneObject* parent_ = nullptr;
  Transform* transform_ = nullptr;
  List children_;
  std::vector<std::unique_ptr<Component>> components_;  ///< The transform comes first.
  int layer_ = 0;
  bool activeSelf_ = true;
  bool active_ = false;
  bool dormant_ = false;  ///< Only of a root.
  bool persistent_ = false;
  bool ending_ = false;  ///< Its destroy handlers have begun.
};

}  // namespace quorva
