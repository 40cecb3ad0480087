#pragma once

#include <functional>

#include "samples/models/surface.h"

namespace quorva::samples {

/// A solid, as the distance from a point to its surface: negative inside. An estimate will do.
using Field = std::function<float(Vec3)>;

/// The direction in which the field grows.
Vec3 NormalAt(const Field& field, Vec3 point);

/// The point of the surface next to `point`.
Vec3 OntoSurface(const Field& field, Vec3 point);

/// The closed surface of a solid that lies inside `bounds`, in at most `triangles` triangles, which are smaller where
/// it curves. Features thinner than about two `cell`s are lost.
Surface Polygonize(const Field& field, const Bounds& bounds, float cell, std::size_t triangles);

}  // namespace quorva::samples
