#pragma once

#include <array>
#include <glm/glm.hpp>
#include <span>
#include <vector>

namespace quorva::samples {

using Triangle = std::array<int, 3>;

/// The Delaunay triangles of distinct points, clockwise. Coordinates lie within 200 of zero and count to 0.001.
std::vector<Triangle> Triangulate(std::span<const glm::dvec2> points);

}  // namespace quorva::samples
