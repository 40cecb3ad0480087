#pragma once

#include <optional>

#include "platform/device/trackable.h"
#include "platform/scene/transform.h"

namespace quorva {
class Camera;
}

namespace quorva::ar {

struct ARTackingHit {
  bool hasValue = false;
  TrackableHit hit;
};

/// Where a placement search ended.
enum class PlacementOutcome { Landed, NotAPlane, PlaneTypeNotAllowed, BehindPlane, LookingUp, NoGround, NothingBelow };

/// Where a dragged object would go.
struct ARPlacement {
  /// The pose for a new anchor: the landing point, but at most `maxDistance` from `anchor`, in that one's space.
  Pose LandingPose(const Transform& anchor, float maxDistance) const;

  /// Has the plane manager make an anchor at `pose`, puts that under `parent` and `moved` under it, and queues its
  /// adoption as the main anchor. False, with an error line and no change, if none is made.
  bool Create_Anchor(const Pose& pose, Ref<Transform> parent, Ref<Transform> moved) const;

  Pose HitPose;
  ARTackingHit TrackingHit;
  std::optional<Vec3> HoveringPosition;   ///< While the finger moves.
  std::optional<Vec3> PlacementPosition;  ///< On a plane, once it lifts. Never without a hovering position.
  std::optional<Quat> PlacementRotation;
  float UpdatedGroundingPlaneHeight = 0;  ///< For the next search.
  bool bLimitOver = false;                ///< The point is too close to the camera.
  PlacementOutcome outcome = PlacementOutcome::LookingUp;
};

namespace TransformationUtility_QuorvaAR {

/// The planes that may receive an object.
QUORVA_ENUM(TranslationMode, Horizontal, Vertical, Any);

struct PlacementQuery {
  Vec3 currentAnchorPosition;
  Vec2 screenPos;
  /// The level of the object's present plane. Off any higher one it moves at this level, and lands on what is below.
  float groundingPlaneHeight = 0;
  float hoverOffset = 0.03f;
  TranslationMode translationMode = TranslationMode::Horizontal;
  HitFlags flags = HitFlags::PlaneWithinInfinity;
  bool isDistanceLimit = false;
  Vec3 AnchorUpDir = kUp;
  float MinDistance = 0;  ///< From the camera.
};

bool IsPlaneTypeAllowed(TranslationMode translationMode, DetectedPlaneType planeType);

/// The search itself, as seen from any camera. It logs nothing.
ARPlacement FindPlacement(const Camera& camera, const PlacementQuery& query);

/// As seen from the AR camera. A refused surface is logged.
ARPlacement GetBestPlacementPosition(const PlacementQuery& query);

/// One frame's travel toward a local position. True once it was nearer than `threshold`, and has snapped there.
bool Glide(Transform& moved, Vec3 localGoal, float threshold);

}  // namespace TransformationUtility_QuorvaAR
}  // namespace quorva::ar
