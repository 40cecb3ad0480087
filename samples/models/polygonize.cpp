/*
 * Turns a distance field into a triangle mesh with a limited number of triangles. Net samples the
 * field on a regular grid and builds a fine, even mesh; Simplifier then takes that mesh over,
 * merges edges from the cheapest up and evens out what is left. Both place vertices through
 * VertexOn, which pulls a point back onto the field's surface, so merging and smoothing don't wear
 * the shape away. The field is held by reference and must outlive both steps.
 */
#include "samples/models/polygonize.h"

#include <algorithm>
#include <queue>

namespace quorva::samples {
namespace {

using Cell = glm::ivec3;

// Costs 19 evaluations of the field: five for each of the three steps in OntoSurface and four for
// the normal. It runs for each new, merged or relaxed vertex, so a slow field is felt here.
Vertex VertexOn(const Field& field, Vec3 near) {
  const Vec3 position = OntoSurface(field, near);
  return {position, NormalAt(field, position)};
}

/// Surface nets: a vertex in each cell that the surface crosses, and a quad around each edge that it crosses.
class Net final {
 public:
  Net(const Field& field, const Bounds& bounds, float cell)
      : field_(field),
        cell_(cell),
        size_(Cell(bounds.size / cell) + 6),
        origin_(bounds.center - Vec3(size_ - 1) * cell / 2.0f),
        inside_(size_.x * size_.y * size_.z),
        vertexOfCell_(inside_.size(), -1) {}

  Surface Build() {
    // The whole grid must be classified before any edge is looked at, as CrossEdge also reads the
    // next sample along its axis. The outermost layer is not visited and keeps counting as
    // outside.
    ForEachCell([&](Cell at) { inside_[IndexOf(at)] = field_(origin_ + Vec3(at) * cell_) < 0; });
    ForEachCell([&](Cell at) {
      for (int axis = 0; axis < 3; ++axis) CrossEdge(at, axis);
    });
    return std::move(surface_);
  }

 private:
  // The remainder lets callers pass axis + 1 and axis + 2: for the z axis, 3 gives x and 4 gives
  // y.
  static Cell Step(int axis) { return {axis % 3 == 0, axis % 3 == 1, axis % 3 == 2}; }
  int IndexOf(Cell at) const { return (at.z * size_.y + at.y) * size_.x + at.x; }

  // Stays one cell away from the border, because CrossEdge reaches one cell back and one sample
  // ahead.
  void ForEachCell(auto visit) const {
    for (int z = 1; z < size_.z - 1; ++z) {
      for (int y = 1; y < size_.y - 1; ++y) {
        for (int x = 1; x < size_.x - 1; ++x) visit(Cell(x, y, z));
      }
    }
  }

  void CrossEdge(Cell from, int axis) {
    const bool leaving = inside_[IndexOf(from)];
    if (leaving == inside_[IndexOf(from + Step(axis))]) return;
    // Swapping the two side directions reverses the quad, so it faces outward whether the edge
    // leaves the solid or enters it.
    const Cell u = Step(axis + (leaving ? 1 : 2));
    const Cell v = Step(axis + (leaving ? 2 : 1));
    // The four cells that share this edge, in order around it.
    const std::array corners = {VertexOf(from - u - v), VertexOf(from - v), VertexOf(from), VertexOf(from - u)};
    surface_.triangles.emplace_back(corners[0], corners[1], corners[2]);
    surface_.triangles.emplace_back(corners[0], corners[2], corners[3]);
  }

  int VertexOf(Cell at) {
    // Up to several quads meet in a cell, and the first to ask creates its vertex; -1 means none
    // yet. Sharing the index is what joins the quads into one surface.
    int& vertex = vertexOfCell_[IndexOf(at)];
    if (vertex < 0) {
      vertex = static_cast<int>(surface_.vertices.size());
      surface_.vertices.push_back(VertexOn(field_, origin_ + (Vec3(at) + 0.5f) * cell_));
    }
    return vertex;
  }

  const Field& field_;
  float cell_;
  // Members are initialised in the order of declaration: origin_ and inside_ need size_, and
  // vertexOfCell_ needs the length of inside_.
  Cell size_;
  Vec3 origin_;
  std::vector<bool> inside_;
  std::vector<int> vertexOfCell_;
  Surface surface_;
};

/// Collapses short edges on flat ground first. That keeps the triangles even, which skin needs in order to bend well.
class Simplifier final {
 public:
  Simplifier(const Field& field, Surface surface)
      : field_(field),
        vertices_(std::move(surface.vertices)),
        triangles_(std::move(surface.triangles)),
        trianglesAround_(vertices_.size()),
        revisions_(vertices_.size()),
        remaining_(triangles_.size()) {
    for (unsigned triangle = 0; triangle < triangles_.size(); ++triangle) {
      for (int corner = 0; corner < 3; ++corner) trianglesAround_[triangles_[triangle][corner]].push_back(triangle);
    }
  }

  Surface ReduceTo(std::size_t budget) {
    for (unsigned vertex = 0; vertex < vertices_.size(); ++vertex) QueueEdgesOf(vertex);
    // Ends at the budget, or when no queued edge is left to try.
    while (remaining_ > budget && !queue_.empty()) {
      const Edge edge = queue_.top();
      queue_.pop();
      // Revisions only grow, so the sum matches only if neither end has changed since the edge was
      // queued. If the ends stood at 2 and 0 and the second has since moved, 3 no longer equals 2
      // and the stale entry is dropped.
      if (edge.revision == revisions_[edge.a] + revisions_[edge.b]) Collapse(edge.a, edge.b);
    }
    Relax();
    Relax();
    return Remainder();
  }

 private:
  struct Edge {
    // Must stay the first member: the generated comparison starts with it, and the queue relies on
    // that to yield the cheapest edge. The other members settle ties.
    float cost;
    unsigned a;
    unsigned b;
    unsigned revision;

    auto operator<=>(const Edge&) const = default;
  };

  static bool Touches(Triangle triangle, unsigned vertex) { return glm::any(glm::equal(triangle, Triangle(vertex))); }

  std::vector<unsigned> NeighboursOf(unsigned vertex) const {
    std::vector<unsigned> neighbours;
    for (const unsigned index : trianglesAround_[vertex]) {
      const Triangle triangle = triangles_[index];
      // Takes the corner that follows `vertex` in the triangle: for vertex 3 in (7, 3, 9) that is
      // 9. On a closed surface the triangles around a vertex thus name each neighbour once.
      neighbours.push_back(triangle.x == vertex ? triangle.y : triangle.y == vertex ? triangle.z : triangle.x);
    }
    return neighbours;
  }

  void QueueEdgesOf(unsigned a) {
    constexpr float kFlatCost = 0.06f;
    for (const unsigned b : NeighboursOf(a)) {
      const float bend = 1 - Dot(vertices_[a].normal, vertices_[b].normal);
      // On flat ground the factor is 0.06, and between normals at right angles it is 1.06, so an
      // edge across a sharp bend costs nearly 18 times as much as a flat one of equal length. The
      // small constant still ranks flat edges by length.
      const float cost = SqrLength(vertices_[a].position - vertices_[b].position) * (kFlatCost + bend);
      queue_.push({cost, a, b, revisions_[a] + revisions_[b]});
    }
  }

  /// The ends of an edge share two neighbours; with more, joining them would pinch the surface.
  bool WouldPinch(unsigned a, unsigned b) const {
    const std::vector<unsigned> ofA = NeighboursOf(a);
    return std::ranges::count_if(NeighboursOf(b), [&](unsigned n) { return std::ranges::count(ofA, n) > 0; }) > 2;
  }

  /// Whether moving `vertex` would turn over one of its triangles, leaving aside those that it shares with `partner`.
  bool WouldFold(unsigned vertex, const Vertex& moved, unsigned partner) const {
    return std::ranges::any_of(trianglesAround_[vertex], [&](unsigned index) {
      const Triangle triangle = triangles_[index];
      const auto at = [&](int i) { return triangle[i] == vertex ? moved.position : vertices_[triangle[i]].position; };
      // Triangles that touch the partner vanish in the collapse, so it doesn't matter how they
      // would turn.
      return !Touches(triangle, partner) && Dot(Cross(at(1) - at(0), at(2) - at(0)), moved.normal) < 0;
    });
  }

  void Collapse(unsigned kept, unsigned lost) {
    const Vertex joined = VertexOn(field_, (vertices_[kept].position + vertices_[lost].position) / 2.0f);
    // Tested before anything is changed, so a refused collapse leaves the mesh as it was. The edge
    // comes back only if one of its ends is queued again.
    if (WouldPinch(kept, lost) || WouldFold(kept, joined, lost) || WouldFold(lost, joined, kept)) return;

    // Moving the list out first lets the loop erase from trianglesAround_ without disturbing what
    // it walks over. The empty list left behind marks the vertex as gone for Relax and Remainder.
    for (const unsigned index : std::exchange(trianglesAround_[lost], {})) {
      Triangle& triangle = triangles_[index];
      if (Touches(triangle, kept)) {
        for (int corner = 0; corner < 3; ++corner) std::erase(trianglesAround_[triangle[corner]], index);
        triangle = Triangle(0);
        --remaining_;
      } else {
        // Replaces the lost corner in place and keeps the winding: with 9 lost to 5, (4, 9, 2)
        // becomes (4, 5, 2).
        triangle = glm::mix(triangle, Triangle(kept), glm::equal(triangle, Triangle(lost)));
        trianglesAround_[kept].push_back(index);
      }
    }
    vertices_[kept] = joined;
    // Both ends get a new revision, which invalidates the queued edges of either; those of the
    // kept vertex are then queued afresh with its new position.
    ++revisions_[kept];
    ++revisions_[lost];
    QueueEdgesOf(kept);
  }

  /// Slides each vertex toward the middle of its neighbours, but not off a ridge.
  void Relax() {
    for (unsigned index = 0; index < vertices_.size(); ++index) {
      Vertex& vertex = vertices_[index];
      const std::vector<unsigned> neighbours = NeighboursOf(index);
      if (neighbours.empty()) continue;
      Vec3 pull;
      float flatness = 1;
      for (const unsigned neighbour : neighbours) {
        pull += vertices_[neighbour].position - vertex.position;
        flatness = std::min(flatness, Clamp01(Dot(vertices_[neighbour].normal, vertex.normal)));
      }
      // Moves at most half of the way to the neighbours' average. If the least aligned normal has
      // a dot product of 0.8, the share is 0.5 * 0.64 = 0.32, and at a right angle the vertex
      // stays put.
      pull *= 0.5f * flatness * flatness / static_cast<float>(neighbours.size());
      vertex = VertexOn(field_, vertex.position + ProjectOnPlane(pull, vertex.normal));
    }
  }

  Surface Remainder() const {
    Surface surface;
    std::vector<unsigned> renumbered;
    for (unsigned vertex = 0; vertex < vertices_.size(); ++vertex) {
      // Records the new index before the vertex is copied. If the second of three vertices is
      // gone, the numbers are 0, 1, 1; the repeated one is harmless, since no remaining triangle
      // refers to the dropped vertex.
      renumbered.push_back(surface.vertices.size());
      if (!trianglesAround_[vertex].empty()) surface.vertices.push_back(vertices_[vertex]);
    }
    for (const Triangle& t : triangles_) {
      if (t != Triangle(0)) surface.triangles.emplace_back(renumbered[t.x], renumbered[t.y], renumbered[t.z]);
    }
    return surface;
  }

  const Field& field_;
  std::vector<Vertex> vertices_;
  std::vector<Triangle> triangles_;  ///< All zero once collapsed.
  std::vector<std::vector<unsigned>> trianglesAround_;
  std::vector<unsigned> revisions_;  ///< Tell a queued edge that one of its ends has moved.
  std::size_t remaining_;
  std::priority_queue<Edge, std::vector<Edge>, std::greater<>> queue_;
};

}  // namespace

Vec3 NormalAt(const Field& field, Vec3 point) {
  constexpr float kReach = 0.001f;
  Vec3 slope;
  // Four corners of a tetrahedron are enough for a gradient, where pairs along each axis would
  // take six samples. The corners add up to zero, so the field's own value at the point cancels
  // out.
  for (const Vec3& corner : {Vec3(1, -1, -1), Vec3(-1, -1, 1), Vec3(-1, 1, -1), Vec3(1, 1, 1)}) {
    slope += corner * field(point + corner * kReach);
  }
  return Normalized(slope / kReach);
}

Vec3 OntoSurface(const Field& field, Vec3 point) {
  // With a true distance the first step would already arrive; the others make up for fields that
  // only estimate it.
  for (int step = 0; step < 3; ++step) point -= NormalAt(field, point) * field(point);
  return point;
}

Surface Polygonize(const Field& field, const Bounds& bounds, float cell, std::size_t triangles) {
  return Simplifier(field, Net(field, bounds, cell).Build()).ReduceTo(triangles);
}

}  // namespace quorva::samples
