#include "face/engine/visom_engine.h"

#include "face/engine/frame.h"
#include "face/engine/landmarks.h"

namespace quorva::face {

VisomEngine::VisomEngine()
    : blendweightFitter_(std::make_unique<QPnonConvexBoxC_exclusiveConstraint>(InputLandmarkMapper)) {}

bool VisomEngine::Calibrate_PNP(const Surface_Mesh& inputSM, const Position& TGTpos_, const Orientation& TGTrot_,
                                const Surface_Mesh& reconSM, EigenMatrix& Rk, EigenMatrix& tk) const {
  return Calibrate_PNP(inputSM, TGTpos_, TGTrot_, ModelLandmarks(reconSM), Rk, tk);
}

// Each coordinate of a blended mesh is its neutral one plus the weighted sum of the shapes' over it; picking the
// landmarks' columns first leaves each of those sums, and the order of its terms, as it was.
EigenMatrix VisomEngine::ModelLandmarks(const ModelLandmarkSet& model, const BlendWeight& weights) {
  return model.neutral + (BlendShapeSet(model.shapes) * weights).vec;
}

bool VisomEngine::Calibrate_PNP(const Surface_Mesh& inputSM, const Position& TGTpos_, const Orientation& TGTrot_,
                                const EigenMatrix& reconLandmarks, EigenMatrix& Rk, EigenMatrix& tk) const {
  // The solve reads only the observed points' lines of sight and the model's points, so neither is regrouped.
  const EigenMatrix observed = Mapper_ext::GetLandmarks_RT(InputLandmarkMapper, inputSM, TGTrot_, TGTpos_);
  const EigenMatrix model = reconLandmarks.rows() == 3 ? reconLandmarks : P3(reconLandmarks).emat();
  const Position offset = ModelOffsetSolver::oi_T(TGTrot_.emat(), TGTpos_, SightProjectors(observed.Values()),
                                                  EigenMatrix::Identity(3), model);
  const Position placed = yTransform(TGTrot_, TGTpos_) * offset;
  if (!placed.ev().IsFinite()) return false;
  tk = placed.ev();
  Rk = TGTrot_.emat();
  return true;
}

void VisomEngine_GoogleARCore::initializeLandMarkMapper() {
  using namespace landmarks;
  const struct {
    const char* key;
    std::span<const int> vertices;
    double poseWeight, fitWeight;
  } groups[] = {{"Eye", CoreEye, 10, 1},
                {"Mouth", CoreMouth, 0.1, 1},
                {"Brow", CoreBrow, 0.5, 1},
                {"Nose", CoreNose, 1, 1},
                {"Jaw", CoreJaw, 1, 0.5}};
  for (const auto& group : groups) {
    PNPn2helper.AddLandmarks(group.key, group.vertices, {}, group.poseWeight);
    FITTINGn2helper.AddLandmarks(group.key, group.vertices, {}, group.fitWeight);
  }
  InputLandmarkMapper.SetLandMarkIndices(CoreLandmarkIndices);
  kitLandmarkMapper.SetLandMarkIndices(kitLandmarkIndices);
}

}  // namespace quorva::face
