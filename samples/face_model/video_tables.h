#pragma once

#include <string>
#include <vector>

#include "samples/face_model/face_mesh.h"

namespace quorva::samples {

/// What the face video's real face needs to know of the tracked mesh, by vertex number.
struct RealFaceTables {
  struct MouthEntry {
    int target, start, end;
    double rate;
  };

  std::vector<int> skinSamples;   ///< On the cheeks and the chin, clear of eyes, brows, hair and lips.
  std::vector<int> nose;          ///< The nose's ridge and tip, flattened toward the bases' depth.
  std::vector<int> noseBases;     ///< Beside the nose, on the cheeks.
  std::vector<MouthEntry> mouth;  ///< Closes the lips: both edges meet halfway.
};

RealFaceTables DeriveRealFaceTables(const FaceMesh& tracked);

/// The real face mesh object of the face video's scene, with those tables, as a template; `borderPairs` and the grown
/// mesh `grownMesh` (an asset path) are those of grown_face.h.
std::string RealFaceMeshTemplate(const RealFaceTables& tables, const std::vector<int>& borderPairs,
                                 const std::string& grownMesh);

}  // namespace quorva::samples
