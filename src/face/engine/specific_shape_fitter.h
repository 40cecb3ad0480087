#pragma once

#include "face/engine/face_model.h"
#include "face/engine/landmark_mapper.h"

namespace quorva::face {

/// The settings for fitting a person's identity. No such fit is run: every user keeps the average face.
/// The engine holds it after the helper and mappers that it refers to, so they outlive it; it owns its solver.
struct SpecificShapeFitter {
  static constexpr int usePCAaxes = PCAcoord::size;

  const ExpressionTransfer_PCAhelper_native& expt_pca_helper_raw;
  const LandmarkMapper& modelLandmarkMapper;
  const LandmarkMapper& InputLandmarkMapper;
  PCAcoord::Coefficients deltaX{}, LowerBounds{}, UpperBounds{};
  double RegulizationValue = 0;
  SolverHandle QPPtr{korvelin::CreateQPnonCvx(usePCAaxes)};
};

}  // namespace quorva::face
