#pragma once

#include <array>

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/behaviour.h"

namespace quorva::content::face {

class ARVideoManager;

/// On a face-mesh object of the face video. Late in each frame, after the timeline has posed it in the filming
/// camera's space, it scales the object and its place in the view plane by how much wider the AR camera sees than that
/// camera did, mirrors it for the front camera, and can turn it toward the camera. World position in, local out.
class CallibrationViaPixelSize final : public Behaviour {
 public:
  /// 2 tan(fov / 2), fov in degrees.
  static float GetFocalLengthWith(float fieldOfView);
  static float GetHorizontalFocalLengthWith(float fieldOfView, float aspectRatio);

  float referenceAspectRatio() const;
  /// The AR camera's vertical view, in degrees.
  float targetFoV();
  float targetAspectRatio();

  Vec2 referenceResolution{1080, 1920};  ///< The screen shape for which landscape videos were made.
  bool UseLocalScale = false;
  Vec3 CustomScale{1, 1, 1};
  bool UseBillboard = false;
  bool UseBillboardRotasionZ = false;

 private:
  void Awake() override;
  void LateUpdate() override;

  Ref<Camera> currentCamera;
  Ref<Transform> currentCameraTransform;
  Ref<ARVideoManager> manager;
  Ref<MeshRenderer> mesh;
  Vec3 targetResolution{1080, 1920, 0};
  std::array<Vec3, 4> frustumCorners;

  QUORVA_DESCRIBE(CallibrationViaPixelSize, Behaviour,
                  Fields(referenceResolution, UseLocalScale, CustomScale, UseBillboard, UseBillboardRotasionZ));
};

}  // namespace quorva::content::face
