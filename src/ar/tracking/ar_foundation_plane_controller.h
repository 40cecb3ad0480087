#pragma once

#include "ar/session/ar_foundation_camera_controller.h"
#include "ar/tracking/plane_tracking_controller.h"

namespace quorva::ar {

/// Searches on the cross-vendor integration, always for a plane at the screen's centre.
class ARFoundationPlaneController : public IPlaneTrackingController {
 public:
  void PlaneGeneratorClear() override;
  Ref<SceneObject> Create_NewAnchor_ExternalPose(const Value& hitInfo, const Pose& pose) override;
  void Set_AnchorChange() override { m_TrackableId = m_hit.Id(); }
  void Remove_CurrentAnchor() override;
  /// At the screen's centre, whatever the point.
  std::optional<Vec3> GetARPlanePointOrNull(Vec2 touchPoint) override;

 protected:
  bool IsFindSpawnPoint() override;
  Ref<SceneObject> CreateAnchorAtFind() override;
  Task TrackingStream() override;

  /// The current rig; throws if that is not the cross-vendor one.
  static ARFoundationCameraController& arCameraCtrl();
  /// Keeps the nearest of `hitResults`, and tells whether it is a tracked plane seen from above.
  bool TakeNearestHit();

  std::vector<TrackableHit> hitResults;
  TrackableId m_TrackableId = 0;

 private:
  QUORVA_DESCRIBE(ARFoundationPlaneController, IPlaneTrackingController);
};

/// The giant content's controller: its anchor goes beyond the aimed point, by the giant's spawn distance.
class Giant_ARFoundationPlaneController final : public ARFoundationPlaneController {
 protected:
  Ref<SceneObject> CreateAnchorAtFind() override;

 private:
  static constexpr float kDefaultDistance = 1;  ///< Metres, without a giant's record.

  QUORVA_DESCRIBE(Giant_ARFoundationPlaneController, ARFoundationPlaneController);
};

/// Raycasts on the cross-vendor integration, which meet nothing until its rig is there.
class ARRaycastMangerController final : public Behaviour {
 public:
  static inline Ref<ARRaycastMangerController> Instance;

  /// The nearest hit.
  std::optional<TrackableHit> Raycast(Vec2 screenPoint, HitFlags filter) { return Nearest(screenPoint, filter); }
  std::optional<TrackableHit> Raycast(const Ray& ray, HitFlags filter) { return Nearest(ray, filter); }
  Ref<XrPlane> PlaneOf(const TrackableHit& hit) const { return arCameraCtrl->ARPlaneMgr->Find(hit.Id()); }

 private:
  void Awake() override;
  void Start() override { StartTask(FindRig()); }
  Task FindRig();

  std::optional<TrackableHit> Nearest(const auto& aim, HitFlags filter) {
    if (!arCameraCtrl || !arCameraCtrl->ARRaycastMgr->Raycast(aim, hits_, filter)) return std::nullopt;
    return hits_.front();
  }

  Ref<ARFoundationCameraController> arCameraCtrl;
  std::vector<TrackableHit> hits_;

  QUORVA_DESCRIBE(ARRaycastMangerController, Behaviour);
};

}  // namespace quorva::ar
