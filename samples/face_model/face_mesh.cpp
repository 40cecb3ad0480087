#include "samples/face_model/face_mesh.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "face/engine/landmarks.h"

namespace quorva::samples {
namespace {

using NumberedSpots = std::map<int, Spot>;

constexpr double kSame = 1e-6;

bool Contains(const std::vector<Spot>& spots, Spot spot) {
  return std::ranges::any_of(spots, [&](Spot other) { return glm::distance(spot, other) < kSame; });
}

void AddWithMirrorImage(std::vector<Spot>& spots, Spot spot) {
  for (const Spot& each : {spot, Mirrored(spot)}) {
    if (!Contains(spots, each)) spots.push_back(each);
  }
}

void AddContours(std::vector<Spot>& spots, int lidSegments, int lipSegments) {
  for (int degrees = 0; degrees <= 180; degrees += 10) AddWithMirrorImage(spots, Outline(degrees));
  for (int i = 0; i <= lidSegments; ++i) {
    for (const auto lid : {UpperLid, LowerLid}) AddWithMirrorImage(spots, lid(2.0 * i / lidSegments - 1));
  }
  for (int i = 0; i <= lipSegments / 2; ++i) {
    for (const auto lip : {InnerLip, OuterLip}) {
      for (const int side : {1, -1}) AddWithMirrorImage(spots, lip(2.0 * i / lipSegments, side));
    }
  }
}

/// How closely vertices stand, relative to the forehead: closer where the face bends and moves.
double Density(Spot spot) {
  return 1 + 0.9 * Bump(spot, {0, -8}, {20, 26}) + 0.6 * Bump(spot, kEye, {24, 16}) +
         0.6 * Bump(spot, {0, kMouthY}, {36, 18});
}

/// Adds spots, in mirrored pairs or on the middle line, each time where the widest gap is.
void Fill(std::vector<Spot>& spots, std::size_t count) {
  struct Candidate {
    Spot spot;
    double density, gap;
  };
  std::vector<Candidate> candidates;
  for (int x = 0; x < 100; ++x) {
    for (int y = -100; y < 100; ++y) {
      // A spot beside the middle line is never further from a vertex than from its own mirror image.
      if (const Spot spot(x, y); IsSkin(spot)) candidates.push_back({spot, Density(spot), x > 0 ? 1.5 * x : 1e9});
    }
  }
  for (std::size_t measured = 0; spots.size() < count;) {
    for (; measured < spots.size(); ++measured) {
      if (spots[measured].x < -kSame) continue;
      for (Candidate& each : candidates) each.gap = std::min(each.gap, glm::distance(each.spot, spots[measured]));
    }
    if (spots.size() + 1 == count) std::erase_if(candidates, [](const Candidate& each) { return each.spot.x > 0; });
    const auto need = [](const Candidate& each) { return each.gap * each.density; };
    AddWithMirrorImage(spots, std::ranges::max_element(candidates, {}, need)->spot);
  }
}

/// Completes `spots` to `count` vertices, among them the numbered ones at their numbers, and joins them up.
FaceMesh MakeMesh(std::vector<Spot> spots, const NumberedSpots& numbered, std::size_t count) {
  for (const auto& [number, spot] : numbered) AddWithMirrorImage(spots, spot);
  Fill(spots, count);
  for (const auto& entry : numbered) {
    std::erase_if(spots, [&](Spot spot) { return glm::distance(spot, entry.second) < kSame; });
  }
  for (const auto& [number, spot] : numbered) spots.insert(spots.begin() + number, spot);
  return {spots, Triangulate(spots)};
}

NumberedSpots NumberLandmarks(std::span<const int> numbers) {
  NumberedSpots numbered;
  for (std::size_t i = 0; const Spot& spot : Landmarks()) numbered[numbers[i++]] = spot;
  return numbered;
}

void CutOpenings(FaceMesh& mesh) {
  const auto isOnOpening = [&](int vertex) {
    const Spot spot{std::abs(mesh.spots[vertex].x), mesh.spots[vertex].y};
    const double eye = std::clamp((spot.x - kEye.x) / kEyeHalfWidth, -1.0, 1.0);
    const double mouth = std::min(spot.x / kMouthHalfWidth, 1.0);
    return Contains({UpperLid(eye), LowerLid(eye), InnerLip(mouth, 1), InnerLip(mouth, -1)}, spot);
  };
  std::erase_if(mesh.triangles, [&](const Triangle& triangle) { return std::ranges::all_of(triangle, isOnOpening); });
}

FaceMesh Checked(FaceMesh mesh, std::size_t triangles) {
  if (mesh.triangles.size() == triangles) return mesh;
  throw std::runtime_error(fmt::format("a mesh has {} triangles instead of {}", mesh.triangles.size(), triangles));
}

}  // namespace

// The triangle count follows from the vertices on borders, which is why the contours have just these numbers.
FaceMesh MakeModelMesh() {
  std::vector<Spot> spots;
  AddContours(spots, 12, 18);
  for (int degrees = 85; degrees < 180; degrees += 10) AddWithMirrorImage(spots, Outline(degrees));
  FaceMesh mesh =
      MakeMesh(spots, NumberLandmarks(face::landmarks::kitLandmarkIndices), face::landmarks::kKitVertexCount);
  CutOpenings(mesh);
  return Checked(mesh, 2304);
}

FaceMesh MakeTrackedMesh() {
  // Stickers and face objects are anchored to these vertices, and to some of the landmarks.
  NumberedSpots numbered = {
      {4, {0, -10}},      // The tip of the nose.
      {6, {0, 24}},       // Between the eyes.
      {10, Outline(0)},   // The top of the forehead.
      {18, {0, -59}},     // Under the lower lip.
      {69, {-30, 63}},    // The forehead, right.
      {164, {0, -28}},    // Between nose and lip.
      {199, {0, -78}},    // The chin.
      {205, {-40, -17}},  // The right cheek.
      {299, {30, 63}},    // The forehead, left.
      {425, {40, -17}},   // The left cheek.
  };
  numbered.merge(NumberLandmarks(face::landmarks::CoreLandmarkIndices));
  std::vector<Spot> spots;
  AddContours(spots, 6, 12);
  return Checked(MakeMesh(spots, numbered, face::landmarks::kCoreVertexCount), 898);
}

}  // namespace quorva::samples
