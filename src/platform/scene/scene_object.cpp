/*
 * Keeps the tree of objects: making, finding, activating, copying and destroying them. A live
 * object is owned by one list, its parent's children or one of the scene's two root lists, and
 * `Siblings` works out which from `parent_` and `dormant_`, so these must change in step with a
 * move. `active_` caches the outcome of the object's own flag and its parent's state, and
 * `UpdateActiveFlags` carries a change down. Destruction runs the handlers first, then `Bury`
 * retires the whole tree, whose memory lasts until the scene's `RunDestruction`.
 */
#include "platform/scene/scene_object.h"

#include <algorithm>

#include "platform/scene/details/lists.h"
#include "platform/scene/layer.h"
#include "platform/scene/layer_lease.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"

namespace quorva {
namespace {

/// Handlers may change a list while it is walked. What they remove stays in memory until the frame's end.
template <class T>
std::vector<T*> Snapshot(const std::vector<std::unique_ptr<T>>& list) {
  std::vector<T*> items;
  items.reserve(list.size());
  for (const auto& item : list) items.push_back(item.get());
  return items;
}

}  // namespace

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {
  object_ = this;
  auto transform = std::make_unique<Transform>();
  transform_ = transform.get();
  transform_->object_ = this;
  // The transform goes in first; `ReplaceTransform` relies on finding it at the front.
  components_.push_back(std::move(transform));
}

SceneObject::~SceneObject() {
  if (IsAlive()) detail::LeaveLayer(layer_);
}

SceneObject& SceneObject::Make(std::string name, SceneObject* parent, bool dormant) {
  std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
  object->parent_ = parent;
  object->dormant_ = dormant && !parent;
  object->active_ = parent ? parent->active_ : !dormant;
  Scene::Current().NoteHierarchyChange();
  List& siblings = object->Siblings();
  return *siblings.emplace_back(std::move(object));
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<Transform> parent) {
  return &Make(std::move(name), parent ? parent->object_ : nullptr, false);
}

Ref<SceneObject> SceneObject::CreateDormant(std::string name) { return &Make(std::move(name), nullptr, true); }

Ref<SceneObject> SceneObject::Find(std::string_view path) {
  const bool fromRoot = path.starts_with('/');
  path.remove_prefix(fromRoot ? 1 : 0);
  const std::size_t slash = path.find('/');
  const std::string_view rest = slash == path.npos ? "" : path.substr(slash + 1);
  for (const auto& root : Scene::Current().roots_) {
    if (SceneObject* const found = root->FindActive(path.substr(0, slash), rest, !fromRoot)) return found;
  }
  return nullptr;
}

SceneObject* SceneObject::FindActive(std::string_view name, std::string_view rest, bool descend) {
  if (!active_) return nullptr;
  if (name_ == name) {
    const Ref<Transform> found = transform_->Find(rest);
    if (found && found->object_->active_) return found->object_;
  }
  // If the rest of the path is not found under a match, the search goes on below it for another
  // object of that name.
  for (std::size_t i = 0; descend && i < children_.size(); ++i) {
    if (SceneObject* const found = children_[i]->FindActive(name, rest, true)) return found;
  }
  return nullptr;
}

std::string SceneObject::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer >= kLayerCount) Fail("there is no layer {}", layer);
  if (layer == layer_) return;
  if (IsAlive()) {
    detail::EnterLayer(layer);
    detail::LeaveLayer(layer_);
  }
  layer_ = layer;
}

void SceneObject::SetActive(bool active) {
  activeSelf_ = active;
  RefreshActive();
}

void SceneObject::RefreshActive() {
  // All flags change before any handler runs, so that each handler sees the whole outcome.
  std::vector<Component*> affected;
  UpdateActiveFlags(affected);
  if (!affected.empty()) Scene::Current().NoteHierarchyChange();
  for (Component* const component : affected) component->FollowObject();
}

void SceneObject::UpdateActiveFlags(std::vector<Component*>& affected) {
  const bool active = IsAlive() && activeSelf_ && (parent_ ? parent_->active_ : !dormant_);
  // A child depends on its parent only through `active_`, so an unchanged object ends the walk
  // here.
  if (active == active_) return;
  active_ = active;
  for (const auto& component : components_) affected.push_back(component.get());
  for (const auto& child : children_) child->UpdateActiveFlags(affected);
}

bool SceneObject::SendMessage(std::string_view method, Arguments arguments) {
  bool received = false;
  for (Component* const component : Snapshot(components_)) {
    try {
      received |= component->IsAlive() && component->Reflect().Call(method, arguments);
    } catch (...) {
      component->LogFailure(method);
      // A call that throws counts as received, so that `AuthoredCall::Run` does not also report a
      // missing method.
      received = true;
    }
  }
  return received;
}

Component* SceneObject::Attach(const TypeInfo& type) {
  std::unique_ptr<Component> owned = type.Create<Component>();
  Component* const component = owned.get();
  component->object_ = this;
  Scene::Current().NoteHierarchyChange();
  // An object has one transform. If the present one already fits the wanted type, it is returned
  // and the new one is dropped; otherwise the new one takes its place.
  if (!type.DerivesFrom(typeid(Transform))) {
    components_.push_back(std::move(owned));
    component->FollowObject();
  } else if (transform_->Type().DerivesFrom(*type.type)) {
    return transform_;
  } else {
    ReplaceTransform(std::move(owned));
  }
  return component;
}

void SceneObject::ReplaceTransform(std::unique_ptr<Component> replacement) {
  Transform& previous = *transform_;
  transform_ = static_cast<Transform*>(replacement.get());
  // The old transform is handed to the scene to delete later, as `Succeed` still needs it on the
  // next line.
  Scene::Current().deadComponents_.push_back(std::exchange(components_.front(), std::move(replacement)));
  transform_->Succeed(previous);
}

SceneObject::List& SceneObject::Siblings() const {
  if (parent_) return parent_->children_;
  return dormant_ ? Scene::Current().dormantRoots_ : Scene::Current().roots_;
}

void SceneObject::MoveUnder(SceneObject* parent) {
  // Must come before the two fields change, or `Siblings` would name the new list and not the one
  // that holds the object.
  std::unique_ptr<SceneObject> self = detail::Extract(Siblings(), this);
  parent_ = parent;
  dormant_ = false;
  Siblings().push_back(std::move(self));
  Scene::Current().NoteHierarchyChange();
}

void SceneObject::Enter(Ref<Transform> parent) {
  if (!dormant_) Fail("{} is not a dormant root", name_);
  // Without a parent the object stays a root, and this takes it from the dormant roots to the live
  // ones.
  if (!parent) MoveUnder(nullptr);
  transform_->SetParent(parent, Keep::LocalPose);
  RefreshActive();
}

std::vector<Ref<SceneObject>> SceneObject::EnterChildrenAsRoots() {
  std::vector<Ref<SceneObject>> roots;
  std::vector<Component*> affected;
  for (SceneObject* const child : Snapshot(children_)) {
    child->MoveUnder(nullptr);
    child->transform_->Invalidate();
    child->UpdateActiveFlags(affected);
    roots.emplace_back(child);
  }
  DestroyNow();
  // The children's components are told only after every child has moved and this object is
  // destroyed, so that they see the final tree.
  for (Component* const component : affected) component->FollowObject();
  return roots;
}

Ref<SceneObject> SceneObject::CopyDormant() const {
  std::vector<std::pair<SceneThing*, const SceneThing*>> pairs;
  SceneObject& root = CopyShape(nullptr, pairs);
  RefMap counterparts;
  // Every copy exists before any field is copied, so a reference to a later sibling finds its
  // counterpart as well.
  for (const auto& [copy, original] : pairs) counterparts[original->Id()] = copy;
  // An object's `object_` is itself, so this drops the objects and leaves the components, whose
  // fields are copied next.
  std::erase_if(pairs, [](const auto& pair) { return pair.first == pair.first->object_; });
  try {
    for (const auto& [copy, original] : pairs) Reflected::Of(*copy).CopyFrom(Reflected::Of(*original), counterparts);
    for (const auto& [copy, original] : pairs) Reflected::Of(*copy).AfterLoad();
  } catch (...) {
    root.DestroyNow();
    throw;
  }
  return &root;
}

SceneObject& SceneObject::CopyShape(SceneObject* parent,
                                    std::vector<std::pair<SceneThing*, const SceneThing*>>& pairs) const {
  SceneObject& copy = Make(name_, parent, true);
  copy.tag_ = tag_;
  copy.layer_ = layer_;
  // `layer_` was written past `SetLayer`, so the copy is counted here, and `Bury` takes it off
  // again.
  detail::EnterLayer(layer_);
  copy.activeSelf_ = activeSelf_;
  pairs.emplace_back(&copy, this);
  for (const auto& component : components_) {
    const bool plainTransform = typeid(*component) == typeid(Transform);
    pairs.emplace_back(plainTransform ? copy.transform_ : copy.Attach(component->Type()), component.get());
  }
  for (const auto& child : children_) child->CopyShape(&copy, pairs);
  return copy;
}

void SceneObject::Doom() {
  for (Component* const component : Snapshot(components_)) component->Doom();
}

void SceneObject::DestroyNow() {
  // Handlers may add to the tree, or take a child out of it, so it is walked until nothing new turns up.
  while (IsAlive() && RunDestroyHandlers()) {
  }
  // A handler may itself have destroyed this object, and then the nested call has done the rest.
  if (!IsAlive()) return;
  Bury();
  Scene::Current().deadObjects_.push_back(detail::Extract(Siblings(), this));
  Scene::Current().NoteHierarchyChange();
  parent_ = nullptr;
}

bool SceneObject::RunDestroyHandlers() {
  // True on the first visit even if no handler runs, so `DestroyNow` makes another pass while the
  // object lives, and stops once a pass finds nothing new.
  bool ranAny = !std::exchange(ending_, true);
  Doom();
  for (Component* const component : Snapshot(components_)) ranAny |= component->End();
  // A handler may have moved or destroyed a child in the snapshot; its `parent_` then differs, and
  // it is skipped.
  for (SceneObject* const child : Snapshot(children_)) ranAny |= child->parent_ == this && child->RunDestroyHandlers();
  return ranAny;
}

void SceneObject::Bury() {
  for (const auto& child : children_) child->Bury();
  for (const auto& component : components_) component->Retire();
  active_ = false;
  // Done before `Retire`, after which the object no longer counts as alive and its destructor does
  // not leave the layer a second time.
  detail::LeaveLayer(layer_);
  Retire();
}

}  // namespace quorva
