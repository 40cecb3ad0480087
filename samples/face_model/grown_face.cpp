/*
 * Extends the tracked face mesh outward by two rings of vertices and joins them to its border.
 * MakeGrownFace gets the border in order from BorderLoop and an inner neighbour for each border
 * vertex from InnerNeighbour, then extrapolates from that pair in the flat layout. New vertices
 * follow the mesh's own, two for each border vertex in loop order; the pairs and the ring
 * triangles both depend on that order.
 */
#include "samples/face_model/grown_face.h"

#include <map>
#include <set>
#include <stdexcept>

#include "samples/face_model/face_mesh.h"

namespace quorva::samples {
namespace {

glm::dvec2 Layout(Spot spot) { return {0.5 + spot.x / 160, (spot.y + 100) / 190}; }

// Twice the triangle's area, positive when a, b, c run counterclockwise with y up. The callers use
// just the sign.
double SignedArea(Spot a, Spot b, Spot c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// The border's vertices in order round it: the edges that only one triangle has.
std::vector<int> BorderLoop(const FaceMesh& mesh) {
  std::map<std::pair<int, int>, int> uses;
  for (const Triangle& t : mesh.triangles) {
    for (int i = 0; i < 3; ++i) {
      const int a = t[i], b = t[(i + 1) % 3];
      // The smaller number goes first, so two triangles that cross an edge in opposite directions
      // count the same key.
      ++uses[{std::min(a, b), std::max(a, b)}];
    }
  }
  std::map<int, std::vector<int>> next;
  for (const auto& [edge, count] : uses) {
    if (count != 1) continue;
    next[edge.first].push_back(edge.second);
    next[edge.second].push_back(edge.first);
  }
  if (next.empty()) throw std::runtime_error("the tracked face has no border");
  std::vector<int> loop{next.begin()->first};
  int previous = -1;
  while (true) {
    const std::vector<int>& ways = next.at(loop.back());
    // Takes the way that does not lead back. At the start `previous` is -1, which matches no
    // vertex, so the walk sets off along ways[0].
    const int step = ways[0] != previous ? ways[0] : ways[1];
    if (step == loop.front()) break;
    previous = loop.back();
    loop.push_back(step);
    if (loop.size() > mesh.spots.size()) throw std::runtime_error("the tracked face's border does not close");
  }
  return loop;
}

/// The neighbour of a border vertex that lies most nearly straight inward from it.
int InnerNeighbour(const FaceMesh& mesh, int border, const std::set<int>& onBorder) {
  const Spot centre(0, -5);
  const Spot b = mesh.spots[static_cast<std::size_t>(border)];
  int best = -1;
  // Below the least possible cosine, -1, so the first candidate is taken.
  double straightest = -2;
  for (const Triangle& t : mesh.triangles) {
    for (const int v : t) {
      if (v == border || onBorder.contains(v) || std::find(t.begin(), t.end(), border) == t.end()) continue;
      // The cosine between the directions to the border vertex from the candidate and from the
      // centre; 1 means that the three lie on one line.
      const double along =
          glm::dot(glm::normalize(b - mesh.spots[static_cast<std::size_t>(v)]), glm::normalize(b - centre));
      if (along > straightest) {
        straightest = along;
        best = v;
      }
    }
  }
  if (best < 0) throw std::runtime_error("a border vertex has no inner neighbour");
  return best;
}

}  // namespace

GrownFace MakeGrownFace() {
  const FaceMesh mesh = MakeTrackedMesh();
  const std::vector<int> loop = BorderLoop(mesh);
  const std::set<int> onBorder(loop.begin(), loop.end());
  GrownFace grown;
  std::vector<Spot> spots = mesh.spots;
  for (const int border : loop) {
    const int inner = InnerNeighbour(mesh, border, onBorder);
    grown.pairs.insert(grown.pairs.end(), {inner, border});
    const Spot a = mesh.spots[static_cast<std::size_t>(inner)];
    const Spot b = mesh.spots[static_cast<std::size_t>(border)];
    // Both points carry on the step from inner to border: from (0, 10) and (0, 14) come (0, 18)
    // and (0, 22).
    spots.push_back(2.0 * b - a);
    spots.push_back(3.0 * b - 2.0 * a);
  }
  for (const Spot& spot : spots) {
    grown.uvs.push_back(Layout(spot));
    // Only the mesh's own vertices get the depth of Surface; the ring vertices lie flat at z 0.
    const bool own = grown.positions.size() < mesh.spots.size();
    grown.positions.push_back(own ? Surface(spot) * 0.001 : glm::dvec3(spot * 0.001, 0));
  }
  for (const Triangle& t : mesh.triangles) grown.triangles.insert(grown.triangles.end(), t.begin(), t.end());
  // The rings keep the face's winding.
  const Triangle& first = mesh.triangles.front();
  const bool positive = SignedArea(spots[first[0]], spots[first[1]], spots[first[2]]) > 0;
  const auto add = [&](int a, int b, int c) {
    // Swaps the last two corners if the triangle would turn against the mesh's first one, so the
    // direction of the border walk does not matter.
    const bool same = (SignedArea(spots[a], spots[b], spots[c]) > 0) == positive;
    for (const int v : same ? std::array{a, b, c} : std::array{a, c, b})
      grown.triangles.push_back(static_cast<std::uint32_t>(v));
  };
  const int base = static_cast<int>(mesh.spots.size());
  for (std::size_t i = 0; i < loop.size(); ++i) {
    const std::size_t j = (i + 1) % loop.size();
    const int bi = loop[i], bj = loop[j];
    // Each border vertex has two ring vertices, the nearer one first: with 468 mesh vertices, loop
    // position 3 has 474 and 475.
    const int gi = base + 2 * static_cast<int>(i), gj = base + 2 * static_cast<int>(j);
    add(bi, bj, gj);
    add(bi, gj, gi);
    add(gi, gj, gj + 1);
    add(gi, gj + 1, gi + 1);
  }
  return grown;
}

}  // namespace quorva::samples
