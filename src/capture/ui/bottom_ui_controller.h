#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/event.h"
#include "platform/ui/rect_transform.h"

/// The panels and the camera bar are authored in the capture interface: the controller only refers to them,
/// and makes nothing.
namespace quorva::capture {

/// A panel's component that wants to know when `BottomUIController` opens it.
class IContentList {
 public:
  virtual void OnOpen() = 0;

 protected:
  ~IContentList() = default;
};

/// Slides a panel up from the bottom of the screen, over the bar of camera buttons or together with it.
class BottomUIController final : public Behaviour {
 public:
  /// The camera bar fades away.
  void OpenUI(Ref<Transform> targetUI);
  /// The camera bar stays, in its compact form. It needs six children for that.
  void OpenUIWithCamUI(Ref<Transform> targetUI);
  void OnCloseUI();
  /// Brings the camera bar back.
  void SetCameraMode();

  Event<> onClose;

 private:
  void Open(Ref<Transform> panel, float y);
  void SetCameraBarCompact(bool compact);

  Ref<Transform> cameraUI;
  Ref<RectTransform> currentOpenedUI;
  bool isWithCam = false;

  QUORVA_DESCRIBE(BottomUIController, Behaviour, Fields(onClose, cameraUI),
                  Methods(OpenUI, OpenUIWithCamUI, OnCloseUI, SetCameraMode));
};

}  // namespace quorva::capture
