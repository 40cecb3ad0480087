/*
 * Mirrors the AR frame's trackables as scene objects. On the trackables signal, FollowFrame drops
 * dead entries, spawns objects for new records, sorts the entries into added, updated and removed,
 * and then updates, announces and finally destroys. Derived classes decide which records count,
 * where they stand and which component represents them. The entry list is the shared state that
 * all these steps read or change.
 */
#include "platform/device/xr/xr_manager.h"

#include "platform/device/ar_system.h"
#include "platform/device/xr/xr_origin.h"

namespace quorva {

void XrManagerBase::SetTrackablesActive(bool active) {
  // Iterates over a copy, because activating an object can run component code that changes
  // entries_.
  for (const Entry& entry : std::vector(entries_)) {
    if (entry.trackable) entry.trackable->Owner()->SetActive(active);
  }
}

int XrManagerBase::Count() const {
  return static_cast<int>(std::ranges::count_if(entries_, [](const Entry& entry) { return bool(entry.trackable); }));
}

void XrManagerBase::OnEnable() { ARSystem::Get().trackablesUpdated.Connect(this, &XrManagerBase::FollowFrame); }

void XrManagerBase::OnDisable() { ARSystem::Get().trackablesUpdated.DisconnectAll(this); }

Pose XrManagerBase::WorldPoseOf(const Trackable& record) const {
  return GetTransform()->WorldPose() * record.centerPose;
}

Ref<SceneObject> XrManagerBase::MakeObject(const Pose& worldPose) {
  const Ref<XrOrigin> origin = GetComponent<XrOrigin>();
  const Ref<Transform> parent = origin ? origin->TrackablesParent() : GetTransform();
  if (trackableTemplate) return Instantiate(trackableTemplate, worldPose, parent);
  const Ref<SceneObject> object = SceneObject::Create("Trackable", parent);
  object->GetTransform()->SetWorldPose(worldPose);
  return object;
}

void XrManagerBase::Adopt(Ref<XrTrackable> trackable, Shared<Trackable> record) {
  // The id and the pose are read here, before the next line moves the record away. The entry
  // starts unannounced, so the next CollectChanges lists it as added.
  entries_.push_back({trackable, record->id, WorldPoseOf(*record)});
  trackable->record_ = std::move(record);
}

// Only the record is marked; CollectChanges finds the mark and does the removal.
void XrManagerBase::Release(XrTrackable& trackable) { trackable.record_->trackingState = TrackingState::Stopped; }

Ref<XrTrackable> XrManagerBase::FindById(TrackableId id) const {
  const auto found = std::ranges::find(entries_, id, &Entry::id);
  return found == entries_.end() ? nullptr : found->trackable;
}

void XrManagerBase::FollowFrame() {
  // Drops entries whose object was destroyed or was reported as removed. If such a record is still
  // tracking and wanted, SpawnNewcomers makes a new object for it.
  std::erase_if(entries_, [](const Entry& entry) { return !entry.trackable; });
  SpawnNewcomers();
  const XrChanges<XrTrackable> changes = CollectChanges();
  for (const auto& list : {std::cref(changes.added), std::cref(changes.updated)}) {
    // Each reference is tested again, since an earlier OnUpdated may have destroyed this object.
    for (const Ref<XrTrackable> trackable : list.get()) {
      if (trackable) trackable->OnUpdated();
    }
  }
  if (changes.added.size() + changes.updated.size() + changes.removed.size() > 0) Announce(changes);
  // Destruction comes after Announce, so listeners can still use the removed objects.
  for (const Ref<XrTrackable> trackable : changes.removed) {
    if (trackable && trackable->destroyOnRemoval) Destroy(trackable->Owner());
  }
}

void XrManagerBase::SpawnNewcomers() {
  // By index: waking a template may reset the session.
  const std::vector<Shared<Trackable>>& found = ARSystem::CurrentFrame().trackables;
  for (std::size_t i = 0; i < found.size(); ++i) {
    const Shared<Trackable> record = found[i];
    // A paused record gets no object yet; it is looked at again in the next frame.
    if (!record->IsTracking() || FindById(record->id) || !Wants(*record)) continue;
    Adopt(Equip(*MakeObject(WorldPoseOf(*record))), record);
  }
}

XrChanges<XrTrackable> XrManagerBase::CollectChanges() {
  XrChanges<XrTrackable> changes;
  int index = 0;
  for (Entry& entry : entries_) {
    if (!entry.trackable) continue;
    const Trackable& record = *entry.trackable->record_;
    if (record.trackingState == TrackingState::Stopped) {
      // Emptying the entry keeps the removal from being reported twice.
      changes.removed.push_back(std::exchange(entry.trackable, nullptr));
      continue;
    }
    // The index counts only entries that are alive and not stopped, so when one stops, the later
    // ones move up a place.
    if (Moves(index++)) MoveObject(entry);
    // A newcomer is listed as added only, even if its record also changed in this frame.
    if (!std::exchange(entry.announced, true)) {
      changes.added.push_back(entry.trackable);
    } else if (record.updatedIn == ARSystem::CurrentFrame().number) {
      changes.updated.push_back(entry.trackable);
    }
  }
  return changes;
}

void XrManagerBase::MoveObject(Entry& entry) const {
  const Pose pose = WorldPoseOf(*entry.trackable->record_);
  // While the record's world pose stays the same, the object is left alone, so a move made by
  // other code lasts until that pose changes.
  if (std::exchange(entry.pose, pose) != pose) entry.trackable->GetTransform()->SetWorldPose(pose);
}

}  // namespace quorva
