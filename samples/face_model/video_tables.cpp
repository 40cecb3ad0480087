/*
 * Finds the vertices that the real face's corrections work on and prints them into a scene
 * object's JSON. DeriveRealFaceTables searches by place on the flat face, so the numbers follow
 * the mesh if its vertices are renumbered. RealFaceMeshTemplate just formats what it gets, so the
 * tables and the border pairs must come from the same tracked mesh.
 */
#include "samples/face_model/video_tables.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <limits>

namespace quorva::samples {
namespace {

// On a tie the lower vertex number wins. The mesh must have a vertex, as an empty one also gives
// 0.
int Nearest(const FaceMesh& mesh, Spot spot) {
  int best = 0;
  double distance = std::numeric_limits<double>::max();
  for (std::size_t i = 0; i < mesh.spots.size(); ++i) {
    const double d = glm::distance(mesh.spots[i], spot);
    if (d < distance) {
      distance = d;
      best = static_cast<int>(i);
    }
  }
  return best;
}

// Two spots can share their nearest vertex on a coarse mesh; it is then listed once.
void AddOnce(std::vector<int>& list, int index) {
  if (std::ranges::find(list, index) == list.end()) list.push_back(index);
}

}  // namespace

RealFaceTables DeriveRealFaceTables(const FaceMesh& tracked) {
  RealFaceTables tables;
  for (const Spot& spot : {Spot(40, -15), Spot(-40, -15), Spot(0, -72)})
    AddOnce(tables.skinSamples, Nearest(tracked, spot));
  // The nose runs from between the eyes (y 24) to below its tip (y -22), a finger wide.
  for (std::size_t i = 0; i < tracked.spots.size(); ++i) {
    const Spot spot = tracked.spots[i];
    // The bounds are strict: (9, 15) is taken, (10, 15) and (9, 16) are not.
    if (std::abs(spot.x) < 10 && spot.y > -22 && spot.y < 16) tables.nose.push_back(static_cast<int>(i));
  }
  for (const Spot& spot : {Spot(24, -14), Spot(-24, -14), Spot(22, 6), Spot(-22, 6)}) {
    AddOnce(tables.noseBases, Nearest(tracked, spot));
  }
  for (const double u : {-0.6, -0.3, 0.0, 0.3, 0.6}) {
    const int upper = Nearest(tracked, InnerLip(u, 1));
    const int lower = Nearest(tracked, InnerLip(u, -1));
    // Where both lips have the same nearest vertex there is no gap to close.
    if (upper == lower) continue;
    // Both entries run from upper to lower, so the rate 0.5 gives the two vertices one common
    // target.
    tables.mouth.push_back({upper, upper, lower, 0.5});
    tables.mouth.push_back({lower, upper, lower, 0.5});
  }
  return tables;
}

std::string RealFaceMeshTemplate(const RealFaceTables& tables, const std::vector<int>& borderPairs,
                                 const std::string& grownMesh) {
  std::vector<std::string> mouth;
  for (const RealFaceTables::MouthEntry& entry : tables.mouth) {
    mouth.push_back(fmt::format(R"({{"targetIndex": {}, "refenceStartIndex": {}, "refenceEndIndex": {}, "rate": {}}})",
                                entry.target, entry.start, entry.end, entry.rate));
  }
  // Doubled braces print as single ones. The placeholders take the arguments by position, so a new
  // field needs its argument at the same place in the list. `grownMesh` goes in without JSON
  // escaping.
  return fmt::format(R"({{
  "name": "RealFaceMesh",
  "active": false,
  "components": [
    {{"$type": "MeshFilter"}},
    {{"$type": "MeshRenderer", "enabled": false, "materials": [{{"shader": "shaders/Face/RealFace"}}]}},
    {{
      "$type": "RealFaceMeshFilter",
      "CubeTF": "TestBox",
      "PickRange": 4,
      "PickVertexIndexList": [{}],
      "noseVertexCorrectionDatas": [{}],
      "noseVertexCorrectionBases": [{}],
      "outIndexs": [{}],
      "CustomFaceMesh": "{}",
      "vertexCorrectionDatas": [
        {}
      ]
    }}
  ],
  "children": [{{"name": "TestBox", "position": [0, 0.01, -0.03]}}]
}}
)",
                     fmt::join(tables.skinSamples, ", "), fmt::join(tables.nose, ", "),
                     fmt::join(tables.noseBases, ", "), fmt::join(borderPairs, ", "), grownMesh,
                     fmt::join(mouth, ",\n        "));
}

}  // namespace quorva::samples
