/*
 * Updates a shader global from an object's position in each frame, and ties a canvas to the AR
 * camera once, at its start.
 */
#include "ar/rendering/small_helpers.h"

#include "ar/session/ar_camera_manager.h"
#include "platform/ui/canvas.h"

namespace quorva::ar {

void MaskPlaneCtrl::Update() { Shader::Globals().SetVector("_GridMiddlePos", Vec4(GetTransform()->Position(), 0)); }

void SetCanvasCameraAsARCamera::Start() {
  const Ref<Canvas> canvas = GetComponent<Canvas>();
  const Ref<Camera> camera = ARCameraManager::ARCamera();
  canvas->worldCamera = camera;
  switch (overideDistanceType) {
    case eOverideDistanceType::None:
      break;
    case eOverideDistanceType::Custom:
      canvas->planeDistance = OffsetDistance;
      break;
    case eOverideDistanceType::Near:
      // A near plane at 0.1 and an offset of 0.01 give 0.11, just inside the view. For `Far`, it
      // takes a negative offset to bring the canvas in front of the far plane.
      canvas->planeDistance = camera->nearClipPlane + OffsetDistance;
      break;
    case eOverideDistanceType::Far:
      canvas->planeDistance = camera->farClipPlane + OffsetDistance;
      break;
  }
}

}  // namespace quorva::ar
