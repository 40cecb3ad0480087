#include "platform/render/skybox.h"

#include "platform/render/camera.h"
#include "platform/render/primitives.h"

namespace quorva {

DrawCall Skybox::Backdrop(const Camera& camera) const {
  const float distance = (camera.nearClipPlane + camera.farClipPlane) / 2;
  const Vec3 center = camera.ViewportToWorldPoint({0.5f, 0.5f, distance});
  // Twice the size of the view, so that rounding leaves no gap at an edge.
  const Vec3 right = camera.ViewportToWorldPoint({2.5f, 0.5f, distance}) - center;
  const Vec3 up = camera.ViewportToWorldPoint({0.5f, 2.5f, distance}) - center;
  return {.mesh = PrimitiveMesh(Primitive::Quad),
          .material = material,
          .toWorld = Mat4(Vec4(right, 0), Vec4(up, 0), Vec4(), Vec4(center, 1))};
}

}  // namespace quorva
