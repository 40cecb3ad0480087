/*
 * Fits the face mesh's pose, which the timeline wrote for the camera that filmed the video, to the
 * AR camera and the size at which the video is shown. LateUpdate takes the ratio of the two views'
 * widths as a scale, mirrors the pose and can turn the mesh towards the camera. It mirrors
 * whatever pose it finds, so the timeline must write a fresh one each frame, or the mesh would
 * flip to and fro.
 */
#include "content/face/video/callibration_via_pixel_size.h"

#include <cmath>

#include "ar/session/ar_camera_manager.h"
#include "content/face/video/ar_video_manager.h"
#include "platform/base/log.h"

namespace quorva::content::face {
namespace {

constexpr float kDegrees = 57.29578f;

}  // namespace

// The result is the height of the view at distance 1: 2 for 90 degrees, about 1.155 for 60.
float CallibrationViaPixelSize::GetFocalLengthWith(float fieldOfView) {
  return 2 * std::tan(fieldOfView / kDegrees / 2);
}

float CallibrationViaPixelSize::GetHorizontalFocalLengthWith(float fieldOfView, float aspectRatio) {
  return GetFocalLengthWith(fieldOfView) * aspectRatio;
}

void CallibrationViaPixelSize::Awake() {
  manager = ARVideoManager::Instance();
  currentCamera = ar::ARCameraManager::ARCamera();
  currentCameraTransform = currentCamera ? currentCamera->GetTransform() : nullptr;
  mesh = GetComponent<MeshRenderer>();
}

float CallibrationViaPixelSize::referenceAspectRatio() const {
  const Ref<ARVideoController> controller = manager ? manager->Controller() : nullptr;
  const Vec2 size = controller ? controller->VideoSize() : Vec2(referenceResolution);
  const float ratio = size.x / size.y;
  return ratio > 1 ? referenceResolution.x / referenceResolution.y : ratio;
}

float CallibrationViaPixelSize::targetFoV() {
  if (!currentCamera) return 0;
  const float far = currentCamera->farClipPlane;
  const Transform& eye = *currentCameraTransform;
  // Lower left, upper left, upper right, lower right, in the camera's own space.
  const std::array<Vec2, 4> viewport{Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)};
  for (std::size_t i = 0; i < 4; ++i) {
    frustumCorners[i] = eye.InverseTransformPoint(currentCamera->ViewportToWorldPoint(Vec3(viewport[i], far)));
  }
  const float height = std::abs(frustumCorners[1].y - frustumCorners[0].y);
  // Half the height over the distance is the tangent of half the angle: a height of 200 at
  // distance 100 gives 90 degrees.
  return 2 * std::atan(height * 0.5f / far) * kDegrees;
}

float CallibrationViaPixelSize::targetAspectRatio() {
  if (!manager) return 1;
  targetResolution = Vec3(static_cast<float>(manager->ScreenWidth()), static_cast<float>(manager->ScreenHeight()), 0);
  // A video too wide for the view is seen across the view's full width, so the view's ratio
  // counts; a narrower one shows its own.
  if (manager->IsVerticalLetterBoxedVideo()) return targetResolution.x / targetResolution.y;
  const Ref<ARVideoController> controller = manager->Controller();
  const Vec2 size = controller ? controller->VideoSize() : Vec2(1);
  return size.x / size.y;
}

void CallibrationViaPixelSize::LateUpdate() {
  if (!manager) manager = ARVideoManager::Instance();
  const Ref<ARVideoController> controller = manager ? manager->Controller() : nullptr;
  if (!controller || !currentCamera) return;
  Transform& self = *GetTransform();
  const Vec3 e = self.LocalEulerAngles();
  const Vec3 p = self.Position();
  // With 90 degrees on both sides and ratios of 0.5 and 0.625 the scale is 1 / 1.25 = 0.8.
  float a = GetHorizontalFocalLengthWith(targetFoV(), targetAspectRatio()) /
            GetHorizontalFocalLengthWith(controller->animationFov, referenceAspectRatio());
  if (controller->videoFit == VideoFit::Height) a *= manager->VideoRenderHeightScala;
  // A result of 0 / 0, as from sizes not yet known, is NaN and leaves the scale at 1.
  const float c = std::isnan(a) ? 1 : a;
  const Vec3 scale = (UseLocalScale ? CustomScale : Vec3(1)) * c;
  if (std::isinf(scale.x)) {
    // A transform takes no infinite scale or place: the object keeps its pose, and the video hides.
    LogInfo("### ARVideo Face scale Infinity. Call Func");
    return manager->SetVisibleOutCamera(false);
  }
  self.SetLocalScale(scale);
  if (!controller->isTrackedRotate) self.SetLocalEulerAngles(Vec3(e.x, -e.y, -e.z));
  self.SetLocalPosition(Vec3(-(p.x * c), p.y * c, p.z));
  if (!UseBillboard) return;
  // Read first, because LookAt replaces the rotation; it is put back below if asked for.
  const float roll = self.LocalEulerAngles().z;
  self.LookAt(currentCameraTransform->Position());
  self.SetForward(-self.Forward(), self.Up());
  if (UseBillboardRotasionZ) {
    const Vec3 turned = self.LocalEulerAngles();
    self.SetLocalEulerAngles(Vec3(turned.x, turned.y, roll));
  }
}

}  // namespace quorva::content::face
