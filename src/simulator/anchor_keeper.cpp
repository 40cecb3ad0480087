/*
 * Creates anchors and brings their state and pose up to date from the trackable they sit on.
 * Update first drops the anchors that are finished, then refreshes the rest. Incidents act on the
 * same list between updates.
 */
#include "simulator/anchor_keeper.h"

namespace quorva::simulator {

Shared<AnchorPoint> AnchorKeeper::Create(const Pose& pose, Shared<Trackable> on) {
  // The pose as seen from the trackable, so that centerPose * offset gives it back later.
  const Pose offset = on ? on->centerPose.Inverse() * pose : Pose();
  return kept_.emplace_back(Kept{ledger_.Make<AnchorPoint>(pose), std::move(on), offset}).point;
}

void AnchorKeeper::Update() {
  std::erase_if(kept_, [](const Kept& kept) {
    // A count of 1 means that this list is the only holder left.
    return kept.point.Pointer().use_count() == 1 || kept.point->trackingState == TrackingState::Stopped;
  });
  for (Kept& kept : kept_) Update(kept);
}

void AnchorKeeper::Update(Kept& kept) const {
  // Follows merged planes to the last one: if A went into B and B into C, the anchor ends on C.
  for (Shared<DetectedPlane> plane; (plane = kept.on.As<DetectedPlane>()) && plane->subsumedBy;) {
    kept.on = plane->subsumedBy;
  }
  TrackingState state = kept.on ? kept.on->trackingState : TrackingState::Tracking;
  if (state == TrackingState::Tracking && (kept.lost || ledger_.frame.status != SessionStatus::Tracking)) {
    state = TrackingState::Paused;
  }
  ledger_.SetState(*kept.point, state);

  // A plane's centre wanders as it grows, although the plane itself lies still.
  if (!kept.on.As<AugmentedImage>() && !kept.on.As<AugmentedFace>()) return;
  const Pose pose = kept.on->centerPose * kept.offset;
  Pose& present = kept.point->centerPose;
  if (Approximately(pose.position, present.position) && Approximately(pose.Forward(), present.Forward()) &&
      Approximately(pose.Up(), present.Up())) {
    return;
  }
  present = pose;
  ledger_.Touch(*kept.point);
}

void AnchorKeeper::Inflict(const Incidents& incidents) {
  for (Kept& kept : kept_) {
    // The flag outlives this call; without it the next Update would set the anchor tracking again.
    if (incidents.anchors) kept.lost = incidents.anchors != TrackingState::Tracking;
    if (incidents.anchors == TrackingState::Stopped) ledger_.SetState(*kept.point, TrackingState::Stopped);
    if (incidents.shiftAnchors == Vec3()) continue;
    kept.point->centerPose.position += incidents.shiftAnchors;
    ledger_.Touch(*kept.point);
  }
}

void AnchorKeeper::StopAll() {
  for (const Kept& kept : std::exchange(kept_, {})) ledger_.SetState(*kept.point, TrackingState::Stopped);
}

}  // namespace quorva::simulator
