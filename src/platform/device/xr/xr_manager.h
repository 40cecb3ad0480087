#pragma once

#include <vector>

#include "platform/assets/template.h"
#include "platform/device/session_config.h"
#include "platform/device/xr/xr_trackable.h"

namespace quorva {

/// What changed in one frame. The objects of the removed are destroyed at its end.
template <class T>
struct XrChanges {
  std::vector<Ref<T>> added;
  std::vector<Ref<T>> updated;
  std::vector<Ref<T>> removed;
};

/// Keeps one scene object for each trackable of a kind, at the start of each frame while it is enabled.
class XrManagerBase : public Behaviour {
 public:
  /// Adds what this manager needs to the session's configuration.
  virtual void Configure(SessionConfig&) const {}

  void SetTrackablesActive(bool active);
  int Count() const;

  /// What the objects are copies of; without one they are empty.
  AssetRef<Template> trackableTemplate;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  /// Whether the frame's trackable is to have an object.
  virtual bool Wants(const Trackable& record) const = 0;
  virtual Pose WorldPoseOf(const Trackable& record) const;
  /// Whether the object at that place in the order of finding moves with its trackable.
  virtual bool Moves(int /*index*/) const { return true; }

  Ref<SceneObject> MakeObject(const Pose& worldPose);
  void Adopt(Ref<XrTrackable> trackable, Shared<Trackable> record);
  /// It is reported as removed in the next frame.
  static void Release(XrTrackable& trackable);
  Ref<XrTrackable> FindById(TrackableId id) const;

 private:
  struct Entry {
    Ref<XrTrackable> trackable;
    TrackableId id = 0;
    Pose pose;  ///< The last one given, so that an object is moved only when its trackable has.
    bool announced = false;
  };

  virtual Ref<XrTrackable> Equip(SceneObject& object) const = 0;
  virtual void Announce(const XrChanges<XrTrackable>& changes) const = 0;
  void FollowFrame();
  void SpawnNewcomers();
  XrChanges<XrTrackable> CollectChanges();
  void MoveObject(Entry& entry) const;

  std::vector<Entry> entries_;

  QUORVA_DESCRIBE(XrManagerBase, Behaviour, Fields(trackableTemplate));
};

template <class T>
class XrManager : public XrManagerBase {
 public:
  /// False if there is none of that id.
  Ref<T> Find(TrackableId id) const { return FindById(id).template As<T>(); }

  Signal<const XrChanges<T>&> changed;

 private:
  Ref<XrTrackable> Equip(SceneObject& object) const final { return object.GetOrAddComponent<T>(); }

  void Announce(const XrChanges<XrTrackable>& changes) const final {
    if (!changed.IsEmpty()) changed.Emit({Typed(changes.added), Typed(changes.updated), Typed(changes.removed)});
  }

  static std::vector<Ref<T>> Typed(const std::vector<Ref<XrTrackable>>& list) {
    std::vector<Ref<T>> typed;
    for (const Ref<XrTrackable> trackable : list) typed.push_back(trackable.As<T>());
    return typed;
  }
};

}  // namespace quorva
