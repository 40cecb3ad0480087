#include "samples/face_model/delaunay.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace quorva::samples {
namespace {

// A symmetric face is full of points on one circle, which only exact arithmetic judges consistently.
struct GridPoint {
  std::int64_t x, y;
};

bool IsInCircumcircle(GridPoint point, const Triangle& clockwise, const std::vector<GridPoint>& grid) {
  __int128 determinant = 0;
  for (int corner = 0; corner < 3; ++corner) {
    const auto from = [&](int step) {
      const GridPoint other = grid[clockwise[(corner + step) % 3]];
      return GridPoint{other.x - point.x, other.y - point.y};
    };
    const GridPoint a = from(0), b = from(1), c = from(2);
    determinant += static_cast<__int128>(a.x * a.x + a.y * a.y) * (b.x * c.y - b.y * c.x);
  }
  return determinant < 0;
}

/// Replaces the triangles whose circumcircles hold the point by a fan around it.
void Insert(int point, const std::vector<GridPoint>& grid, std::vector<Triangle>& triangles) {
  std::vector<std::pair<int, int>> edges;
  std::erase_if(triangles, [&](const Triangle& triangle) {
    if (!IsInCircumcircle(grid[point], triangle, grid)) return false;
    for (int corner = 0; corner < 3; ++corner) edges.emplace_back(triangle[corner], triangle[(corner + 1) % 3]);
    return true;
  });
  for (const auto& [from, to] : edges) {
    if (std::ranges::count(edges, std::pair(to, from)) == 0) triangles.push_back({from, to, point});
  }
}

}  // namespace

std::vector<Triangle> Triangulate(std::span<const glm::dvec2> points) {
  constexpr std::int64_t kFar = 100'000'000;
  const int count = static_cast<int>(points.size());

  std::vector<GridPoint> grid;
  for (const glm::dvec2& point : points) grid.push_back({std::llround(point.x * 1000), std::llround(point.y * 1000)});
  grid.insert(grid.end(), {{-kFar, -kFar}, {0, kFar}, {kFar, -kFar}});

  std::vector<Triangle> triangles = {{count, count + 1, count + 2}};
  for (int point = 0; point < count; ++point) Insert(point, grid, triangles);
  std::erase_if(triangles, [&](const Triangle& triangle) { return std::ranges::max(triangle) >= count; });
  return triangles;
}

}  // namespace quorva::samples
