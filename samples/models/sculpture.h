#pragma once

#include <vector>

#include "samples/models/polygonize.h"

namespace quorva::samples {

/// A simple solid to sculpt with.
struct Shape {
  Field field;
  Bounds bounds;
};

Shape Egg(Vec3 center, Vec3 radii, Vec3 eulerAngles = {});

/// A cone with round ends.
Shape Limb(Vec3 from, float fromRadius, Vec3 to, float toRadius);

/// A ring around the y axis of `pose`.
Shape Ring(const Pose& pose, float radius, float thickness);

/// The smaller distance, with the crease between the two solids filled over about `blend` metres.
float SmoothMin(float a, float b, float blend);
inline float SmoothMax(float a, float b, float blend) { return -SmoothMin(-a, -b, blend); }

/// Shapes pressed together like clay. Each belongs to a bone, so the skin weights come with the form.
class Sculpture final {
 public:
  /// Joins a shape to what is there, filling the crease over about `blend` metres.
  Sculpture& Add(Shape shape, float blend = 0, int bone = 0);

  float operator()(Vec3 point) const;
  const Bounds& Extent() const { return extent_; }

  /// Where a ray from outside meets the surface, with z pointing away from it.
  Pose Probe(const Ray& ray) const;

  /// Gives each vertex to the bones of the nearest shape and of those up to `softness` metres farther.
  void Skin(Surface& surface, float softness) const;

  /// See `Polygonize` and `Skin`.
  Surface Cast(float cell, std::size_t triangles, float softness) const;

 private:
  struct Lump {
    Shape shape;
    float blend;
    int bone;
  };

  BoneWeights WeightsAt(Vec3 point, float softness) const;

  std::vector<Lump> lumps_;
  Bounds extent_;
};

}  // namespace quorva::samples
