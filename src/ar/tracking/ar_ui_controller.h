#pragma once

#include "platform/animation/animator.h"
#include "platform/base/enum.h"
#include "platform/scene/behaviour.h"

namespace quorva::ar {

QUORVA_ENUM(EtrackingStatus, TrackingTry, TrackingFail, TrackingSuccess, Ready);

/// The scanning guide. Its status is also the state of the search: the managers read it back.
class ArUIController : public Behaviour {
 public:
  EtrackingStatus currentUIStatus() const { return m_currentUIStatus; }
  void Set_TrackingStatusUI(EtrackingStatus status);

  /// Shows the guide scanning, and leaves the status as it is.
  void TrackingStart();
  virtual void HideTrackingUI() { m_trackingAnim->Owner()->SetActive(false); }

 protected:
  virtual void TrackingTry_internal();
  virtual void TrackingSuccess_internal();
  virtual void TrackingReady_internal();

  Ref<SceneObject> m_trackingGuide;
  Ref<SceneObject> m_trackingSuccess;

 private:
  void Awake() override { TrackingReady_internal(); }
  void TrackingAnimUIOff();

  Ref<Animator> m_trackingAnim;
  EtrackingStatus m_currentUIStatus = EtrackingStatus::TrackingTry;

  QUORVA_DESCRIBE(ArUIController, Behaviour, Fields(m_trackingGuide, m_trackingAnim, m_trackingSuccess));
};

/// The guide for image targets, which has no animation.
class ArUIController_Image final : public ArUIController {
 public:
  void HideTrackingUI() override { m_trackingGuide->SetActive(false); }

 private:
  void TrackingTry_internal() override;
  void TrackingSuccess_internal() override { m_trackingSuccess->SetActive(true); }
  void TrackingReady_internal() override { HideTrackingUI(); }

  QUORVA_DESCRIBE(ArUIController_Image, ArUIController);
};

}  // namespace quorva::ar
