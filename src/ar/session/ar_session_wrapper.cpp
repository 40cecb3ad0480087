/*
 * Supplies camera frames for positioning: the latest luminance image, with intrinsics converted to
 * its pixels, the camera pose and the screen orientation. The one instance lives in the scene and
 * binds itself to the rig by name when it is asked for. The resolution indexes found when the
 * session chooses its configuration are kept, and later decide which intrinsics are read.
 */
#include "ar/session/ar_session_wrapper.h"

#include "platform/base/log.h"
#include "platform/device/frame.h"
#include "platform/device/session.h"

namespace quorva::ar {

ARSessionWrapper& ARSessionWrapper::Instance() {
  ARSessionWrapper& wrapper = Scene::Current().System<ARSessionWrapper>();
  // The search runs only while unbound, so each call tries again until the rig exists. Renaming
  // the rig's object would break the binding.
  const Ref<SceneObject> rig = wrapper.m_ARSessionManager ? nullptr : SceneObject::Find("ARCoreDevice_Back(Clone)");
  if (rig) wrapper.m_ARSessionManager = rig->GetComponent<SessionComponent>();
  return wrapper;
}

void ARSessionWrapper::Release() {
  LogInfo(">> ARSessionWrapper Release!");
  m_ARSessionManager = nullptr;
  image = nullptr;
  // The indexes belong to one list of configurations, so they are dropped and worked out afresh at
  // the next choice.
  extremes_.reset();
}

Pose ARSessionWrapper::CameraPose() const { return Frame::CameraPose(); }
bool ARSessionWrapper::IsOnTracking() const { return Session::IsTracking(); }
Ref<DeviceAnchor> ARSessionWrapper::CreateAnchor(const Pose& glPose) const { return Session::CreateAnchor(glPose); }

void ARSessionWrapper::SetCameraConfig() {
  ChooseCameraConfigAnew(m_ARSessionManager, {this, &ARSessionWrapper::_ChooseCameraConfiguration});
}

int ARSessionWrapper::_ChooseCameraConfiguration(std::span<const DeviceCameraConfig> list) {
  if (!extremes_) extremes_.emplace(list);
  return extremes_->lowest;
}

bool ARSessionWrapper::TryGetLatestImage() {
  // Lets go of the old image before asking for a new one, so the two are not held here at once and
  // a failure leaves null, not a stale frame.
  image = nullptr;
  image = Frame::AcquireLuminance();
  return static_cast<bool>(image);
}

bool ARSessionWrapper::TryGetCameraIntrics(CameraIntrinsics& intrinsics) const {
  // With one index for both extremes, as with a list of one, the texture intrinsics are read;
  // otherwise, or before any choice, those of the image.
  intrinsics =
      extremes_ && extremes_->lowest == extremes_->highest ? Frame::TextureIntrinsics() : Frame::ImageIntrinsics();
  return true;
}

bool ARSessionWrapper::GetLatestCameraData(CameraDataContainer& container) {
  if (!TryGetLatestImage()) return false;
  CameraIntrinsics intrinsics;
  TryGetCameraIntrics(intrinsics);

  const Vec2 size(image->width, image->height);
  const Vec2 given(intrinsics.imageDimensions);
  // The signs differ when one size is wide and the other tall. A square gives 0 and counts as not
  // turned.
  const bool turned = (size.x - size.y) * (given.x - given.y) < 0;
  const auto inImagePixels = [&](Vec2 value) {
    // Going through fractions handles both scale and turn. With an image of 640x480 and given
    // dimensions of 960x1280, the point (480, 600) becomes (0.5, 0.46875), is swapped, and ends as
    // (300, 240).
    const Vec2 fraction = value / given;
    return (turned ? Vec2(fraction.y, fraction.x) : fraction) * size;
  };
  container = {image,
               size,
               inImagePixels(intrinsics.focalLength),
               inImagePixels(intrinsics.principalPoint),
               CameraPose(),
               CurrentOrientation()};
  return true;
}

}  // namespace quorva::ar
