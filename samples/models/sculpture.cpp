/*
 * Describes solids as distance fields, negative inside, and joins them into one sculpture that can
 * be probed, meshed and skinned. `Add` collects shapes with their bounds, the call operator folds
 * them into a single distance, and `Cast` has that field polygonized within the collected bounds.
 * Skin weights come from the same shapes, so form and bones stay in step.
 */
#include "samples/models/sculpture.h"

#include <algorithm>

namespace quorva::samples {
namespace {

constexpr float kFar = 1e3f;

}  // namespace

Shape Egg(Vec3 center, Vec3 radii, Vec3 eulerAngles) {
  const Pose pose{center, Euler(eulerAngles)};
  const auto field = [center, radii, toLocal = Mat3(Inverse(pose.rotation))](Vec3 point) {
    const Vec3 unit = toLocal * (point - center) / radii;
    const float reach = Length(unit);
    // Dividing by the gradient's length turns the scaled distance into nearly a true one; for a
    // sphere it is exact. At the centre that would be 0 / 0, hence the fixed negative value.
    return reach > 1e-4f ? reach * (reach - 1) / Length(unit / radii) : -radii.x;
  };
  return {field, Bounds{{}, radii * 2.0f}.Transformed(pose.ToMatrix())};
}

Shape Limb(Vec3 from, float fromRadius, Vec3 to, float toRadius) {
  const auto field = [=](Vec3 point) {
    const float along = Dot(point - from, to - from) / SqrLength(to - from);
    return Distance(point, Lerp(from, to, along)) - Lerp(fromRadius, toRadius, along);
  };
  return {field,
          Bounds::FromMinMax(glm::min(from - fromRadius, to - toRadius), glm::max(from + fromRadius, to + toRadius))};
}

Shape Ring(const Pose& pose, float radius, float thickness) {
  const auto field = [=, toLocal = pose.Inverse()](Vec3 point) {
    const Vec3 local = toLocal * point;
    return Length(Vec2(Length(Vec2(local.x, local.z)) - radius, local.y)) - thickness;
  };
  // A cube this wide holds the ring however it is turned.
  return {field, {pose.position, Vec3(2 * (radius + thickness))}};
}

// Where both distances are equal the result drops by a quarter of `blend`: 0 and 0 with 0.04 give
// -0.01. With a blend of 0 the overlap is never positive, so nothing is divided by zero.
float SmoothMin(float a, float b, float blend) {
  const float overlap = blend - std::abs(a - b);
  return std::min(a, b) - (overlap > 0 ? overlap * overlap / (4 * blend) : 0);
}

Sculpture& Sculpture::Add(Shape shape, float blend, int bone) {
  // Taking the first bounds whole keeps the default extent from counting as part of the form.
  if (lumps_.empty()) extent_ = shape.bounds;
  extent_.Encapsulate(shape.bounds.Min() - blend / 2);
  extent_.Encapsulate(shape.bounds.Max() + blend / 2);
  lumps_.push_back({std::move(shape), blend, bone});
  return *this;
}

float Sculpture::operator()(Vec3 point) const {
  float distance = kFar;
  // Each blend joins its shape to everything added before it, so the order of `Add` calls affects
  // the form.
  for (const Lump& lump : lumps_) distance = SmoothMin(distance, lump.shape.field(point), lump.blend);
  return distance;
}

Pose Sculpture::Probe(const Ray& ray) const {
  float travelled = 0;
  // Steps along the ray by the distance to the surface, which shrinks as it gets near. A ray that
  // misses is not reported; it still yields a pose, far along the ray.
  for (int step = 0; step < 64; ++step) travelled += (*this)(ray.PointAt(travelled));
  const Vec3 point = ray.PointAt(travelled);
  return {point, LookRotation(NormalAt(std::cref(*this), point))};
}

BoneWeights Sculpture::WeightsAt(Vec3 point, float softness) const {
  OrderedMap<int, float> distances;
  for (const Lump& lump : lumps_) {
    distances.TryAdd(lump.bone, kFar);
    distances[lump.bone] = std::min(distances[lump.bone], lump.shape.field(point));
  }
  std::ranges::stable_sort(distances, {}, &std::pair<int, float>::second);

  BoneWeights skin{};
  const auto nearest = distances.begin();
  for (int i = 0; i < std::min<int>(4, distances.size()); ++i) {
    // The nearest bone gets 1. With a softness of 0.035, one 0.0175 farther gets 0.5, squared to
    // 0.25, so the two end up with 0.8 and 0.2.
    const float closeness = 1 - Clamp01((nearest[i].second - nearest->second) / softness);
    skin.weights[i] = closeness * closeness;
    skin.bones[i] = closeness > 0 ? nearest[i].first : 0;
  }
  skin.weights /= Dot(skin.weights, Vec4(1));
  return skin;
}

void Sculpture::Skin(Surface& surface, float softness) const {
  for (Vertex& vertex : surface.vertices) vertex.skin = WeightsAt(vertex.position, softness);
}

Surface Sculpture::Cast(float cell, std::size_t triangles, float softness) const {
  Surface surface = Polygonize(std::cref(*this), extent_, cell, triangles);
  // Weights depend on vertex positions, so the mesh must exist first.
  Skin(surface, softness);
  return surface;
}

}  // namespace quorva::samples
