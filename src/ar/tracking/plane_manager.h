#pragma once

#include "ar/tracking/plane_tracking_controller.h"
#include "ar/tracking/tracking_status_check.h"
#include "platform/assets/template.h"

namespace quorva::ar {

QUORVA_ENUM(EPlaneTrackingType, RAYCAST_CENTER, FIRST_PLANE_DETECTED);

/// Owns the main anchor, under which plane-placed content lives, and answers on `C_ARPlaneTracking`:
///
///     Req_StartPlaneTracking ([hide the guide]): destroys the anchor and searches; then Cb_AnchorCreated (transform)
///     Req_StopPlaneTracking ([keep the status watch]), Req_AnchorDestory, Req_PlaneGeneratorClear
///     Req_U_CreateAnchorByARHit (TrackableHit, Pose) -> object, which Req_AnchorChange (object) makes the main anchor
///     Req_U_MainAnchor -> object, Req_U_AnchorTrackingStatus -> bool, Req_U_HitPose -> Pose
///
/// It hears an event after the content behaviours, so that they still find the anchor that is about to go.
class QuorvaARPlaneManager : public GuidedSearchManager {
 public:
  /// These ask over the bus; without a manager there is no anchor.
  static Ref<SceneObject> Anchor();
  static bool IsAnchorTracking();

  Ref<SceneObject> ARPlaneController() const { return ARCore_PlaneController; }
  EPlaneTrackingType PlaneTrackingType() const { return planeTrackingType; }
  std::optional<Vec3> GetARPlanePointOrNull(Vec2 touchPoint) { return ARController->GetARPlanePointOrNull(touchPoint); }

  Ref<SceneObject> MainAnchor;

 protected:
  virtual void Destroy_CurrentAnchor();
  virtual void Create_ArObject();

  Ref<IPlaneTrackingController> ARController;

 private:
  void Awake() override;
  void OnDestroy() override;
  void Subscribe();

  void Start_PlaneTracking(Arguments args) override;
  void Stop_PlaneTracking(Arguments args);
  void Spawn_ARObject() override;
  void Set_AnchorChange(Arguments args);
  void PlaneGeneratorClear() { ARController->PlaneGeneratorClear(); }

  Ref<SceneObject> Create_AnchorByARHit(Arguments args);
  Ref<SceneObject> Get_MainAnchor() { return MainAnchor; }
  Pose Get_CurrentHitPose() { return ARController->Get_TrackableHitPose(); }
  bool GetAnchorTrackingStatus() { return ARController && MainAnchor && MainAnchor->ActiveSelf(); }

  Ref<SceneObject> ARCore_PlaneController;   ///< Carries the controller.
  Ref<SceneObject> ARFoundation_Controller;  ///< Only deactivated.
  AssetRef<Template> arObject_Prefab;        ///< Copied under each anchor that a search makes.
  bool useGlobalAnchor = false;              ///< Starts with the anchor that an earlier manager left.
  bool dontDestroyAnchor = false;            ///< Leaves its anchor to the global anchor manager.
  EPlaneTrackingType planeTrackingType = EPlaneTrackingType::RAYCAST_CENTER;
  Ref<QuorvaAR_PlaneTrackingStatusCheck> TrackingStatusMgr;

  QUORVA_DESCRIBE(QuorvaARPlaneManager, GuidedSearchManager,
                  Fields(ARCore_PlaneController, ARFoundation_Controller, arObject_Prefab, useGlobalAnchor,
                         dontDestroyAnchor, planeTrackingType, TrackingStatusMgr));
};

/// Keeps a main anchor from one content to the next: Cb_SetGlobalAnchor (object), Cb_ClearGlobalAnchor,
/// Req_U_GlobalMainAnchor -> object.
class QuorvaAR_GlobalAnchorManager final : public Behaviour {
  void Awake() override;
  void OnDestroy() override { msgCustomer.Dispose(); }

  void SetGlobalAnchor(Arguments args);
  void ClearGlobalAnchor() { Destroy(std::exchange(mainGlobalAnchor, nullptr)); }
  Ref<SceneObject> GetMainGlobalAnchor() { return mainGlobalAnchor; }

  Ref<SceneObject> mainGlobalAnchor;
  core::MessageCustomer_Base msgCustomer;

  QUORVA_DESCRIBE(QuorvaAR_GlobalAnchorManager, Behaviour);
};

}  // namespace quorva::ar
