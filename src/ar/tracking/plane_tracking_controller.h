#pragma once

#include "ar/tracking/guided_search.h"
#include "platform/device/trackable.h"

namespace quorva::ar {

class QuorvaARPlaneManager;

/// Does the plane manager's work on one of the AR integrations.
class IPlaneTrackingController : public SearchController {
 public:
  void Set_ARPlaneMgr(Ref<QuorvaARPlaneManager> planeMgr) { arPlaneMgr = planeMgr; }

  /// Removes the planes' visuals.
  virtual void PlaneGeneratorClear() = 0;

  /// Destroys the main anchor, ends the search, and makes an anchor where that found its place.
  Ref<SceneObject> Create_NewAnchor_InternalPose();
  virtual Ref<SceneObject> Create_NewAnchor_ExternalPose(const Value& hitInfo, const Pose& pose) = 0;
  /// The manager has adopted another anchor.
  virtual void Set_AnchorChange() {}
  virtual void Remove_CurrentAnchor() = 0;

  virtual std::optional<Vec3> GetARPlanePointOrNull(Vec2 touchPoint) = 0;
  /// All zero before anything has been found.
  virtual Pose Get_TrackableHitPose() const { return m_hit.pose; }

 protected:
  static inline const Pose kNoPose = {{}, QuatXYZW(0, 0, 0, 0)};

  virtual bool IsFindSpawnPoint() = 0;
  virtual Ref<SceneObject> CreateAnchorAtFind() = 0;

  Ref<GuidedSearchManager> Manager() const final;
  std::optional<bool> Look() override { return IsFindSpawnPoint(); }

  Ref<SceneObject> m_anchor() const;
  /// Whether the camera is on the upper side of what `m_hit` met.
  bool IsHitFacingCamera() const;
  Pose AnchorPoseAtHit() const { return {m_hit.pose.position, m_refRot.value_or(m_hit.pose.rotation)}; }

  Ref<QuorvaARPlaneManager> arPlaneMgr;
  TrackableHit m_hit{.pose = kNoPose, .trackable = {}};
  std::optional<Quat> m_refRot;  ///< How the anchor is turned, if not as the hit is.

 private:
  QUORVA_DESCRIBE(IPlaneTrackingController, SearchController);
};

}  // namespace quorva::ar
