/*
 * Assembles a shooter's models from ellipsoids and rings and returns each as GLB bytes. Small
 * helpers make a finish, a surface or a circle of copies; each builder adds these to a `Model` and
 * writes it out. The order in which finishes first appear is the sub-mesh order that the header
 * promises, so moving an `Add` call can change which material a caller finds at an index. The orb
 * alone has a skeleton and clips, and its surfaces are bound to one bone so that the clips move it
 * whole.
 */
#include "samples/models/shooter.h"

#include <cmath>

#include "platform/math/rotation.h"
#include "samples/models/model.h"
#include "samples/models/paint.h"

namespace quorva::samples {
namespace {

constexpr int kSmooth = 24;

Finish Metal(const char* name, unsigned hex, float roughness = 0.45f) {
  return {.name = name, .color = Rgb(hex), .roughness = roughness};
}
Finish Glow(const char* name, unsigned hex) { return {.name = name, .color = Rgb(hex), .unlit = true}; }

/// An ellipsoid centred at `at`, its long axis turned from z by `degrees`.
Surface Blob(Vec3 at, Vec3 radii, Vec3 degrees = {}, int segments = kSmooth) {
  // The radii run along the blob's own axes, before it is turned by `degrees`.
  return Globe({at, Euler(degrees)}, radii, segments);
}

/// A ring about the z axis of `pose`: `radius` to the middle of its tube, whose radius is `tube`.
Surface Torus(const Pose& pose, float radius, float tube, int around = 48, int across = 12) {
  // Walks a grid of `around` by `across` cells. The first ring and column are repeated at the end
  // with uv 1, so a texture closes without a smear; the default has 49 * 13 = 637 vertices.
  Surface torus;
  for (int i = 0; i <= around; ++i) {
    const float u = 2 * kPi * static_cast<float>(i) / static_cast<float>(around);
    for (int j = 0; j <= across; ++j) {
      const float v = 2 * kPi * static_cast<float>(j) / static_cast<float>(across);
      const Vec3 centre(std::cos(u) * radius, std::sin(u) * radius, 0);
      // Already of length 1, so it serves both as the normal and as the direction from the tube's
      // middle to its skin.
      const Vec3 normal(std::cos(u) * std::cos(v), std::sin(u) * std::cos(v), std::sin(v));
      torus.vertices.push_back({.position = pose.position + pose.rotation * (centre + normal * tube),
                                .normal = pose.rotation * normal,
                                .uv = {static_cast<float>(i) / around, static_cast<float>(j) / across}});
      // The repeated last ring and column start no cell of their own; triangles from them would
      // point past the grid.
      if (i == around || j == across) continue;
      const unsigned here = i * (across + 1) + j;
      // The same place on the next ring, which works because each ring adds exactly `across` + 1
      // vertices.
      const unsigned next = here + across + 1;
      torus.triangles.emplace_back(here, here + 1, next);
      torus.triangles.emplace_back(here + 1, next + 1, next);
    }
  }
  return torus;
}

/// `count` copies of `make(i, angle)` round the y axis.
template <class Make>
Surface Around(int count, Make make) {
  Surface all;
  // Divides by `count`, so the full circle is not reached: 8 copies stand at 0, 45 and so on to
  // 315 degrees, with none doubled. A count of 0 gives an empty surface.
  for (int i = 0; i < count; ++i) all.Append(make(i, 360.0f * static_cast<float>(i) / static_cast<float>(count)));
  return all;
}

Vec3 OnRing(float degrees, float radius, float y) {
  // 0 degrees is +z and 90 degrees is +x.
  const float radians = degrees * kDegToRad;
  return {std::sin(radians) * radius, y, std::cos(radians) * radius};
}

ModelChannel Keys(std::string path, ModelChannel::Property property, std::vector<float> times,
                  std::vector<float> values) {
  // The values lie flat, key after key: four floats for each rotation and three for each scale, so
  // their number must match the times.
  return {.path = std::move(path), .property = property, .times = std::move(times), .values = std::move(values)};
}

// Turns about the y axis as x, y, z, w. A whole turn needs a key halfway, since 0 and 360 degrees
// are the same orientation and would show no motion by themselves.
std::vector<float> Turns(std::initializer_list<float> degrees) {
  std::vector<float> values;
  for (const float angle : degrees) {
    const Vec4 q = ToXYZW(AngleAxis(angle, kUp));
    values.insert(values.end(), {q.x, q.y, q.z, q.w});
  }
  return values;
}

}  // namespace

Bytes MinigunBodyGlb() {
  Model model{.meshName = "MinigunBody"};
  model.Add(Metal("Metal", 0x5a6470, 0.35f), Blob({0, 0, -0.05f}, {0.09f, 0.09f, 0.2f}));  // Housing.
  model.Add(Metal("Metal", 0x5a6470, 0.35f), Blob({0, 0, 0.16f}, {0.07f, 0.07f, 0.04f}));  // Front bearing.
  model.Add(Metal("Dark", 0x23272d, 0.6f), Blob({0, -0.1f, -0.14f}, {0.03f, 0.07f, 0.04f}, {-20, 0, 0}));  // Grip.
  model.Add(Metal("Dark", 0x23272d, 0.6f), Blob({0.1f, -0.03f, -0.1f}, {0.04f, 0.05f, 0.07f}));            // Drum.
  // The housing is about 0.084 m in radius here, so the band stands out by some 0.009 m.
  model.Add(Metal("Stripe", 0xf2b233, 0.4f), Blob({0, 0, 0.02f}, {0.093f, 0.093f, 0.025f}));  // Warning band.
  return WriteGlb(model);
}

Bytes MinigunBarrelsGlb() {
  Model model{.meshName = "MinigunBarrels"};
  for (int i = 0; i < 6; ++i) {
    const float angle = 60.0f * static_cast<float>(i) * kDegToRad;
    // Each barrel runs from z = 0 to 0.5. Neighbours are 0.045 m apart and 0.032 m thick, which
    // leaves a gap between them.
    const Vec3 at(std::cos(angle) * 0.045f, std::sin(angle) * 0.045f, 0.25f);
    model.Add(Metal("Barrel", 0x9aa4ae, 0.25f), Blob(at, {0.016f, 0.016f, 0.25f}, {}, 12));
  }
  model.Add(Metal("Hub", 0x3a4048, 0.5f), Blob({0, 0, 0.05f}, {0.075f, 0.075f, 0.03f}));
  model.Add(Metal("Hub", 0x3a4048, 0.5f), Blob({0, 0, 0.42f}, {0.07f, 0.07f, 0.015f}));
  return WriteGlb(model);
}

Bytes SaucerGlb() {
  Model model{.meshName = "Saucer"};
  model.Add(Metal("Hull", 0x33d17a, 0.3f), Blob({}, {0.35f, 0.08f, 0.35f}));
  model.Add(Metal("Hull", 0x33d17a, 0.3f), Blob({0, -0.05f, 0}, {0.16f, 0.06f, 0.16f}));
  model.Add({.name = "Dome", .color = Rgb(0x9be7ff), .roughness = 0.05f}, Blob({0, 0.07f, 0}, {0.14f, 0.12f, 0.14f}));
  model.Add(Glow("Lights", 0xfff05a),
            Around(8, [](int, float angle) { return Blob(OnRing(angle, 0.3f, -0.01f), Vec3(0.03f), {}, 10); }));
  return WriteGlb(model);
}

Bytes InterceptorGlb() {
  Model model{.meshName = "Interceptor"};
  model.Add(Metal("Hull", 0xff5a36, 0.3f), Blob({0, 0, 0.05f}, {0.08f, 0.07f, 0.4f}));
  // The side fins are mirrored and start on the hull's axis, so their roots are hidden inside it.
  model.Add(Metal("Fins", 0x2b2f3a, 0.5f), Blob({0.16f, 0, -0.2f}, {0.16f, 0.012f, 0.1f}, {0, 0, 0}));
  model.Add(Metal("Fins", 0x2b2f3a, 0.5f), Blob({-0.16f, 0, -0.2f}, {0.16f, 0.012f, 0.1f}, {0, 0, 0}));
  model.Add(Metal("Fins", 0x2b2f3a, 0.5f), Blob({0, 0.12f, -0.22f}, {0.012f, 0.12f, 0.09f}));
  // Centred on the hull's tail at z = -0.35, so half of it shows behind.
  model.Add(Glow("Engine", 0x6fe8ff), Blob({0, 0, -0.35f}, {0.05f, 0.05f, 0.04f}, {}, 12));
  return WriteGlb(model);
}

Bytes OrbGlb() {
  Model model{.meshName = "Orb"};
  model.skeleton.Add("Root", "", {});
  const int core = model.skeleton.Add("Core", "Root", {});
  model.Add(Metal("Shell", 0x8e44ff, 0.25f), Blob({}, Vec3(0.17f)).BindTo(core));
  Surface spikes;
  for (int ring = -1; ring <= 1; ++ring) {
    // Five spikes below, eight round the middle and five above. The outer rings are tilted about
    // 42 degrees and twisted 20 degrees in opposite directions.
    spikes.Append(Around(ring == 0 ? 8 : 5, [&](int, float angle) {
      const Vec3 dir = Normalized(OnRing(angle + 20.0f * ring, 1, 0.9f * ring));
      // `LookRotation` points the spike's long z axis outward. It spans 0.12 to 0.28 m from the
      // centre, so its root is buried in the shell of 0.17 m.
      return Globe({dir * 0.2f, LookRotation(dir)}, {0.025f, 0.025f, 0.08f}, 10);
    }));
  }
  model.Add(Metal("Spikes", 0xd9d9e6, 0.3f), spikes.BindTo(core));
  // These blobs reach 0.21 m from the centre, so the glow bulges out through the shell in four
  // places.
  model.Add(Glow("Core", 0xff3df2), Around(4, [](int, float angle) {
                                      return Blob(OnRing(angle, 0.15f, 0), {0.06f, 0.06f, 0.06f}, {}, 12);
                                    }).BindTo(core));
  const std::string path = model.skeleton.Path(core);
  using P = ModelChannel::Property;
  // The idle turn makes 90 degrees a second and the charge below 720; both end in the orientation
  // they began with, so they can repeat without a jump.
  model.clips.push_back({"Idle", 4, {Keys(path, P::Rotation, {0, 2, 4}, Turns({0, 180, 360}))}});
  model.clips.push_back({"Charge", 0.5f, {Keys(path, P::Rotation, {0, 0.25f, 0.5f}, Turns({0, 180, 360}))}});
  // Swells to 1.7 times the size and ends there; the clip does not bring the scale back to 1.
  model.clips.push_back({"Burst", 0.4f, {Keys(path, P::Scale, {0, 0.4f}, {1, 1, 1, 1.7f, 1.7f, 1.7f})}});
  return WriteGlb(model);
}

Bytes CarrierGlb() {
  Model model{.meshName = "Carrier"};
  // More segments than the default, as a coarse outline would show on a hull this large.
  model.Add(Metal("Hull", 0x7a8794, 0.35f), Blob({}, {1.5f, 0.28f, 1.5f}, {}, 40));
  // The ring is made about z, so a quarter turn about x lays it flat round the hull's rim.
  model.Add(Metal("Hull", 0x7a8794, 0.35f), Torus({{0, 0, 0}, Euler(90, 0, 0)}, 1.45f, 0.09f));
  model.Add({.name = "Dome", .color = Rgb(0xff6b9a), .roughness = 0.1f}, Blob({0, 0.25f, 0}, {0.6f, 0.35f, 0.6f}));
  // The 45 degrees set the hatches between the x and z axes. Each reaches y = -0.28, about 0.04 m
  // below the hull at that radius.
  model.Add(Metal("Hatches", 0x1f232a, 0.7f), Around(4, [](int, float angle) {
              return Blob(OnRing(angle + 45, 0.8f, -0.2f), {0.28f, 0.08f, 0.28f});
            }));
  model.Add(Glow("Lights", 0x5afff0),
            Around(12, [](int, float angle) { return Blob(OnRing(angle, 1.42f, 0.05f), Vec3(0.07f), {}, 10); }));
  return WriteGlb(model);
}

Bytes BoltGlb() {
  Model model{.meshName = "Bolt"};
  model.Add(Glow("Bolt", 0xffffff), Blob({}, {0.03f, 0.03f, 0.125f}, {}, 12));
  return WriteGlb(model);
}

Bytes PortalRingGlb() {
  Model model{.meshName = "Ring"};
  model.Add(Metal("Frame", 0x2c3e75, 0.3f), Torus({}, 0.5f, 0.05f));
  // Its outer edge, 0.43 + 0.02 = 0.45 m, just meets the inner edge of the frame, 0.5 - 0.05.
  model.Add(Glow("Glow", 0x8af7ff), Torus({}, 0.43f, 0.02f));
  return WriteGlb(model);
}

}  // namespace quorva::samples
