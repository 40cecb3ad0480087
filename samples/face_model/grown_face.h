#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace quorva::samples {

/// The tracked face grown beyond its border by two rings, as the face video's real face grows it: for each pair
/// (inner, border) of `pairs`, in order, the points 2B - A and 3B - 2A are appended to the 468 vertices.
struct GrownFace {
  std::vector<int> pairs;
  std::vector<glm::dvec3> positions;  ///< The neutral face's, grown; in metres, in the face's own frame.
  std::vector<glm::dvec2> uvs;        ///< The face's own layout, carried on past its border.
  std::vector<std::uint32_t> triangles;
};

GrownFace MakeGrownFace();

}  // namespace quorva::samples
