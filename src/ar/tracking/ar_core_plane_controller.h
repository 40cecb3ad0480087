#pragma once

#include "ar/tracking/plane_tracking_controller.h"
#include "ar/tracking/plane_visuals.h"

namespace quorva::ar {

/// Searches on the direct integration: for a plane at the screen's centre, or for the most central plane known.
class ARCorePlaneController : public IPlaneTrackingController {
 public:
  void PlaneGeneratorClear() override { ClearPlaneVisuals(planeGenerator); }
  Ref<SceneObject> Create_NewAnchor_ExternalPose(const Value& hitInfo, const Pose& pose) override;
  void Remove_CurrentAnchor() override;
  std::optional<Vec3> GetARPlanePointOrNull(Vec2 touchPoint) override;
  Pose Get_TrackableHitPose() const override;

 protected:
  bool IsFindSpawnPoint() override;
  Ref<SceneObject> CreateAnchorAtFind() override;

  /// Keeps the hit, and tells whether it is a plane seen from above.
  bool TakeHit(const std::optional<TrackableHit>& hit);

 private:
  float StartDelay() const override { return SeeksFirstPlane() ? 0 : kSettlingSeconds; }
  std::optional<bool> Look() override { return SeeksFirstPlane() ? ChooseFirstPlane() : IsFindSpawnPoint(); }

  bool SeeksFirstPlane() const;
  bool ChooseFirstPlane();
  bool IsHitSteady();

  Ref<DetectedPlaneGenerator_QuorvaAR> planeGenerator;
  bool isFocusFind = false;        ///< The point must be held steady for a moment.
  float similarDistOffset = 0.1f;  ///< Metres that a steady point may stray.

  std::optional<Vec3> previousHitPos;
  double steadySince_ = 0;
  Shared<DetectedPlane> m_firstPlane;
  std::vector<Shared<DetectedPlane>> detectedPlanes;

  QUORVA_DESCRIBE(ARCorePlaneController, IPlaneTrackingController,
                  Fields(planeGenerator, isFocusFind, similarDistOffset));
};

}  // namespace quorva::ar
