/*
 * Answers questions about the current frame, either from the `ARFrame` that `ARSystem` returns or
 * by asking the service directly. Most service calls go through `Ask`, which supplies a default
 * without a device. Ray casts and depth check `Session::IsTracking` first and then use the service
 * without a null check, so they rely on tracking implying a device.
 */
#include "platform/device/frame.h"

#include <algorithm>

#include "platform/base/screen.h"
#include "platform/device/ar_system.h"
#include "platform/device/session.h"

namespace quorva {
namespace {

/// The service's answer, or `absent` where there is no device.
template <class Result, class Question>
Result Ask(Question question, Result absent = {}) {
  const Ref<ARService> service = ARSystem::Service();
  // `std::invoke` accepts both the member function pointers and the lambda passed below.
  return service ? std::invoke(question, *service) : absent;
}

}  // namespace

Pose Frame::CameraPose() { return ARSystem::CurrentFrame().cameraPose; }
float Frame::FieldOfView() { return ARSystem::CurrentFrame().fieldOfView; }
std::int64_t Frame::Timestamp() { return ARSystem::CurrentFrame().timestamp; }
DisplayUvCoords Frame::DisplayUv() { return ARSystem::CurrentFrame().displayUvCoords; }

std::optional<TrackableHit> Frame::Raycast(const Ray& ray, HitFlags filter, float maxDistance) {
  const std::vector<TrackableHit> hits = RaycastAll(ray, filter, maxDistance);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::optional<TrackableHit> Frame::Raycast(Vec2 screenPoint, HitFlags filter) {
  return Raycast(ScreenPointToRay(screenPoint), filter);
}

std::vector<TrackableHit> Frame::RaycastAll(const Ray& ray, HitFlags filter, float maxDistance) {
  if (!Session::IsTracking()) return {};
  std::vector<TrackableHit> hits = ARSystem::Service()->Raycast(ray, filter);
  // The negated test also drops a NaN distance, which would upset the sort. A hit at exactly
  // `maxDistance` stays.
  std::erase_if(hits, [&](const TrackableHit& hit) { return !(hit.distance <= maxDistance); });
  // The service gives hits in any order; callers such as `Raycast` take the front as the nearest.
  // Equal distances keep the service's order.
  std::ranges::stable_sort(hits, {}, &TrackableHit::distance);
  return hits;
}

Ray Frame::ScreenPointToRay(Vec2 screenPoint) {
  const Vec2 center = Vec2(Screen::Width(), Screen::Height()) * 0.5f;
  // The distance in pixels at which the screen fills the vertical angle. With a height of 2000 and
  // 90 degrees it is 1000 / tan(45°) = 1000, so the middle of the top edge gives (0, 1000, 1000),
  // 45 degrees upwards.
  const float focalLength = center.y / std::tan(FieldOfView() * 0.5f * kDegToRad);
  const Pose camera = CameraPose();
  return {camera.position, camera.rotation * Vec3(screenPoint - center, focalLength)};
}

AssetRef<Texture> Frame::CameraTexture() { return Ask<AssetRef<Texture>>(&ARService::CameraTexture); }
Shared<LuminanceImage> Frame::AcquireLuminance() { return Ask<Shared<LuminanceImage>>(&ARService::Luminance); }

void Frame::WantLuminance(bool wanted) {
  if (const Ref<ARService> service = ARSystem::Service()) service->WantLuminance(wanted);
}
CameraIntrinsics Frame::ImageIntrinsics() { return Ask<CameraIntrinsics>(&ARService::ImageIntrinsics); }
CameraIntrinsics Frame::TextureIntrinsics() { return Ask<CameraIntrinsics>(&ARService::TextureIntrinsics); }
LightEstimate Frame::EstimateLight() { return Ask<LightEstimate>(&ARService::EstimateLight); }

bool Frame::UpdateDepthTexture(Texture2D& depth) {
  // While not tracking, the service is not asked and `depth` stays as it was.
  return Session::IsTracking() && ARSystem::Service()->ReadDepth(depth);
}

SegmentationStatus Frame::UpdatePersonMask(Texture2D& mask) {
  // The fallback also fixes the result type, which the other calls name explicitly.
  return Ask([&](ARService& service) { return service.ReadPersonMask(mask); }, SegmentationStatus::Unavailable);
}

}  // namespace quorva
