/*
 * Converts between world, viewport and screen space, and tests boxes against the view. Everything
 * rests on `ProjectionMatrix` and `WorldToCameraMatrix`, which return a matrix set by hand or else
 * work one out from the settings on each call. Screen points are viewport points scaled by
 * `PixelSize`, and rays are built from two unprojected points.
 */
#include <glm/ext/matrix_clip_space.hpp>

#include "platform/base/screen.h"
#include "platform/render/camera.h"

namespace quorva {
namespace {

Vec3 ToViewport(const Mat4& worldToCamera, const Mat4& projection, Vec3 world) {
  const Vec4 eye = worldToCamera * Vec4(world, 1);
  const Vec4 clip = projection * eye;
  // Clip x = 2 with w = 4 gives 0.5, hence viewport 0.75. In a perspective, w is 0 level with the
  // camera, where the division must be skipped, and negative behind it, which mirrors x and y; the
  // negative z tells such points apart.
  return {clip.w == 0 ? Vec2() : Vec2(clip) / clip.w * 0.5f + 0.5f, -eye.z};
}

}  // namespace

Vec2i Camera::PixelSize() const {
  return targetTexture ? targetTexture->Size() : Vec2i(Screen::Width(), Screen::Height());
}

float Camera::Aspect() const {
  // Held as floats, so that 1920 by 1080 gives about 1.78 and not 1.
  const Vec2 size = PixelSize();
  return aspect_.value_or(size.x / size.y);
}

Mat4 Camera::ProjectionMatrix() const {
  if (projection_) return *projection_;
  const float top = orthographic ? orthographicSize : nearClipPlane * std::tan(fieldOfView * kDegToRad / 2);
  const float right = top * Aspect();
  return orthographic ? glm::orthoRH_NO(-right, right, -top, top, nearClipPlane, farClipPlane)
                      : glm::frustumRH_NO(-right, right, -top, top, nearClipPlane, farClipPlane);
}

Mat4 Camera::WorldToCameraMatrix() const {
  if (worldToCamera_) return *worldToCamera_;
  // The object looks along its +z but camera space along -z, so z is flipped last: a point 5 ahead
  // ends at -5.
  return ComposeMatrix({}, {}, {1, 1, -1}) * GetTransform()->WorldPose().Inverse().ToMatrix();
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  return ToViewport(WorldToCameraMatrix(), ProjectionMatrix(), world);
}

void Camera::WorldToViewportPoints(std::span<const Vec3> world, std::vector<Vec3>& viewport) const {
  // `world` must not view the contents of `viewport`, which are dropped before it is read.
  viewport.clear();
  viewport.reserve(world.size());
  const Mat4 worldToCamera = WorldToCameraMatrix();
  const Mat4 projection = ProjectionMatrix();
  for (const Vec3& point : world) viewport.push_back(ToViewport(worldToCamera, projection, point));
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return WorldToViewportPoint(world) * Vec3(PixelSize(), 1); }

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  // Solved for x and y at the given z. Inverting the whole projection would lose digits far from the camera.
  const Mat4 projection = ProjectionMatrix();
  const Vec4 onAxis = projection * Vec4(0, 0, -viewport.z, 1);
  // At a fixed z, clip x and y are linear in eye x and y, offset by `onAxis`; this needs a w that
  // does not depend on x or y. With 90 degrees and a square view, viewport x = 0.75 at z = 10
  // gives 0.5 * 10 = 5.
  const Vec2 eye = glm::inverse(glm::mat2(projection)) * ((Vec2(viewport) * 2.0f - 1.0f) * onAxis.w - Vec2(onAxis));
  return TransformPoint(glm::inverse(WorldToCameraMatrix()), Vec3(eye, -viewport.z));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(screen / Vec3(PixelSize(), 1)); }

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
  const Vec3 origin = ViewportToWorldPoint({viewport, nearClipPlane});
  return {origin, ViewportToWorldPoint({viewport, nearClipPlane + 10}) - origin};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const { return ViewportPointToRay(screen / Vec2(PixelSize())); }

std::array<Plane, 6> Camera::FrustumPlanes() const {
  // Each side is where a clip coordinate equals w, or minus w.
  const Mat4 rows = glm::transpose(ProjectionMatrix() * WorldToCameraMatrix());
  std::array<Plane, 6> planes;
  for (int side = 0; side < 6; ++side) {
    const Vec4 plane = side % 2 == 0 ? rows[3] + rows[side / 2] : rows[3] - rows[side / 2];
    const float length = Length(Vec3(plane));
    // A side that a broken projection loses keeps nothing out.
    planes[side].normal = length > 0 ? Vec3(plane) / length : Vec3(0);
    planes[side].distance = length > 0 ? plane.w / length : 0;
  }
  return planes;
}

bool Camera::MaySee(const Bounds& box) const {
  return std::ranges::all_of(FrustumPlanes(), [&](const Plane& plane) {
    // The dot product is how far the box reaches along the normal: extents of 1 and a normal of
    // (0.6, 0, 0.8) give 1.4. A lost side, being all zero, passes every box with finite numbers.
    return plane.SignedDistance(box.center) + Dot(glm::abs(plane.normal), box.Extents()) >= 0;
  });
}

}  // namespace quorva
