#pragma once

#include <string>

#include "platform/animation/animator.h"
#include "platform/ui/toggle.h"

/// The tracking overlay and what it shows. Each refers to parts authored with it, and makes nothing.
namespace quorva::shell {

/// An overlay that shows a search and then, for a second, its success.
class TrackingUI final : public Behaviour {
 public:
  void Set_TrackingActivate(bool on);
  void Set_TrackingDone(bool on);
  bool TrackingUI_isActivate() const { return Owner()->ActiveSelf(); }
  bool TrackingUI_isDone() const { return TrackingDone->ActiveSelf(); }

 private:
  void ShowPointCloud(bool shown);

  Ref<SceneObject> TrackingTry;
  Ref<SceneObject> TrackingDone;
  Ref<Animator> animator;
  Ref<SceneObject> Pointcloud;
  bool isUsePointCloud = false;
  TaskHandle hiding_;

  QUORVA_DESCRIBE(TrackingUI, Behaviour, Fields(TrackingTry, TrackingDone, animator, Pointcloud, isUsePointCloud),
                  Methods(Set_TrackingActivate, Set_TrackingDone));
};

/// Guide texts for plane tracking.
class ARTrackingGuideMent final : public Asset {
 public:
  std::string trackingTryKr;
  std::string trackingFailKr;
  std::string trackingSuccessKr;
  std::string spawnButtonKr;
  std::string trackingFail_ToastKr;

  QUORVA_DESCRIBE(ARTrackingGuideMent, Asset,
                  Fields(trackingTryKr, trackingFailKr, trackingSuccessKr, spawnButtonKr, trackingFail_ToastKr));
};

/// One category of a list panel.
struct ListUI {
  Ref<Toggle> categoryToggle;
  Ref<SceneObject> listObj;

  QUORVA_DESCRIBE(ListUI, void, Fields(categoryToggle, listObj));
};

}  // namespace quorva::shell
