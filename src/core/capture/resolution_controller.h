#pragma once

#include "core/bus/channels.h"
#include "platform/base/callback.h"
#include "platform/math/vector.h"
#include "platform/scene/scene_object.h"

namespace quorva::core {

/// Keeps the shape of the capture area, the part of the view that ends up in a photo or video, and lays the screen
/// out for it.
class IPhotographingResolutionController {
 public:
  using Listener = Callback<void(CameraResolutionMode)>;

  /// That of the capture rig, for the modules below it. False while the scene has no rig.
  static inline Ref<IPhotographingResolutionController> OfRig;

  virtual CameraResolutionMode CurrentResolutionMode() const = 0;
  /// The object that holds the mode buttons, if there is one.
  virtual Ref<SceneObject> ModeButton() const = 0;

  virtual void Start_Init() = 0;
  virtual void OnChangeAddListner(Listener onChange) = 0;
  virtual void OnChangeRemoveListner(const Listener& onChange) = 0;

  /// Both lay the screen out and tell the listeners; the first then sends `Cb_EndResolutionChange`.
  virtual void OnResolutionBtnClick(CameraResolutionMode mode) = 0;
  virtual void SetResolutionMode(CameraResolutionMode mode) = 0;

  /// The area's size, in pixels, in a video frame of the given size.
  virtual Vec2 GetAreaSize(float width, float height) const = 0;
  /// The point of the area that lies at the centre of the frame.
  virtual Vec2 GetAreaPivot() const = 0;
  /// The height that the last layout gave to the dim band below the area, in canvas units.
  virtual float GetBottomUiHeight() const = 0;

  virtual void Show_UI() = 0;
  virtual void Hide_UI() = 0;
  virtual void UISizing() = 0;
  virtual void SetEnable(bool isEnable) = 0;

  /// The present height of a dim band, as a share of the screen's.
  virtual float GetBottomDimHeightRatio() const = 0;
  virtual float GetTopDimHeightRatio() const = 0;

 protected:
  ~IPhotographingResolutionController() = default;
};

}  // namespace quorva::core
