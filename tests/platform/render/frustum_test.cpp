#include "tests/platform/render/render_fixture.h"

namespace quorva::test {
namespace {

using Frustum = RenderTest;

/// A point that lies outside exactly one side, or inside them all.
struct Probe {
  Vec3 point;
  int outside = -1;  ///< The side, in the order of `FrustumPlanes`.
};

TEST_F(Frustum, TheSixSidesFaceInwardAndAgreeWithCulling) {
  // At z = -5, looking along +z with a 90 degree view: at each depth the view is as wide as it is deep.
  camera->orthographic = false;
  camera->fieldOfView = 90;
  camera->nearClipPlane = 0.5f;
  camera->farClipPlane = 20;
  const std::array<Plane, 6> planes = camera->FrustumPlanes();
  EXPECT_THAT(planes[1].normal, Near(Normalized(Vec3(-1, 0, 1)), 1e-5f));
  EXPECT_THAT(planes[4].normal, Near(Vec3(0, 0, 1), 1e-5f));
  EXPECT_NEAR(planes[4].SignedDistance({0.2f, 0.1f, -4.5f}), 0, 1e-4f);
  EXPECT_NEAR(planes[5].SignedDistance({0, 0, 15}), 0, 1e-3f);

  for (const Probe& probe :
       {Probe{{0, 0, -2}}, Probe{{-3.1f, 0, -2}, 0}, Probe{{3.1f, 0, -2}, 1}, Probe{{0, -3.1f, -2}, 2},
        Probe{{0, 3.1f, -2}, 3}, Probe{{0, 0, -4.6f}, 4}, Probe{{0, 0, 15.1f}, 5}, Probe{{2.9f, 2.9f, -2}}}) {
    for (int side = 0; side < 6; ++side) {
      EXPECT_EQ(planes[side].SignedDistance(probe.point) < 0, side == probe.outside)
          << "side " << side << " of (" << probe.point.x << ", " << probe.point.y << ", " << probe.point.z << ")";
    }
    EXPECT_EQ(camera->MaySee({probe.point, Vec3(0.02f)}), probe.outside < 0);
  }
}

}  // namespace
}  // namespace quorva::test
