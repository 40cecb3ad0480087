#include "face/engine/blend_weight_fitter.h"

#include "face/engine/frame.h"
#include "face/engine/visom_user.h"

namespace quorva::face {

namespace {

using enum BlendShapeEnum;

constexpr double kMaxWeight = 1.5;
constexpr double kSmoothing = 5e-4;  // Square metres for each squared unit of weight.

constexpr std::pair<BlendShapeEnum, BlendShapeEnum> kExclusivePairs[] = {
    {eyeWide_R, eyeSquint_R},
    {eyeWide_R, eyeBlink_R},
    {eyeWide_L, eyeSquint_L},
    {eyeWide_L, eyeBlink_L},
    {browDown_L, browInnerUp},
    {browDown_R, browInnerUp},
    {mouthRight, mouthLeft},
    {jawRight, jawLeft},
    {mouthShrugUpper, mouthClose},
    {mouthRollUpper, mouthFrown_R},
    {mouthRollUpper, mouthFrown_L},
    {jawOpen, mouthShrugLower},
    {jawOpen, mouthRollLower},
    {jawOpen, mouthFrown_L},
    {jawOpen, mouthFrown_R},
    {mouthSmile_L, mouthFrown_L},
    {mouthSmile_R, mouthFrown_R},
    {mouthSmile_L, mouthRight},
    {mouthSmile_R, mouthLeft},
    {mouthClose, mouthLowerDown_L},
    {mouthClose, mouthUpperUp_R},
    {mouthStretch_L, mouthUpperUp_L},
    {mouthStretch_R, mouthUpperUp_R},
    {mouthClose, mouthUpperUp_L},
    {mouthRollUpper, mouthShrugLower},
    {mouthRollUpper, jawOpen},
    {mouthPucker, mouthFrown_L},
    {mouthPucker, mouthFrown_R},
    {mouthFunnel, mouthFrown_L},
    {mouthFunnel, mouthFrown_R},
    {mouthShrugLower, mouthLowerDown_L},
    {mouthShrugLower, mouthLowerDown_R},
    {mouthRollLower, mouthLowerDown_L},
    {mouthRollLower, mouthLowerDown_R},
};

}  // namespace

using Fitter = QPnonConvexBoxC_exclusiveConstraint;

Fitter::QPnonConvexBoxC_exclusiveConstraint(const LandmarkMapper& inputMapper) : InputLandmarkMapper(inputMapper) {
  UpperBounds.fill(kMaxWeight);
  for (int k = 0; k < bwBufCOunt; ++k) {
    bs2Activeidx[activeBS[k]] = k;
    activeRows_[k] = static_cast<int>(activeBS[k]);
  }
  DenseMatrix<double> exclusive(bwBufCOunt, bwBufCOunt);
  for (const auto& [a, b] : kExclusivePairs) AddQ(exclusive, a, b);
  eQ = EigenMatrix(exclusive);
  exclusive_ = exclusive.Values();
  programme_ = {eQ.Clone(), EigenMatrix::Zero(bwBufCOunt, 1)};
}

DenseMatrix<double>& Fitter::AddQ(DenseMatrix<double>& m, BlendShapeEnum i, BlendShapeEnum j) const {
  const int a = bs2Activeidx.at(i), b = bs2Activeidx.at(j);
  m(a, b) = m(b, a) = 1;
  return m;
}

// For each landmark i, with B its rows of the active shapes turned by the user's rotation and V its projector onto
// the observed line of sight, M = B (I - V) adds M B' to H and M p to d, for p the placed neutral landmark. All of it
// is one pass of korvelin's, which reads each shape's landmark straight from the model's landmarks.
const BlendWeight& Fitter::Fit(const Surface_Mesh& inSM, const EigenMatrix& inR, const EigenMatrix& inT,
                               VisomUser& user) {
  const ModelLandmarkSet& model = user.modelLandmarks();
  const EigenMatrix neutral = LandmarkMapper::RT(model.neutral.Clone(), user.rot, user.pos);
  const EigenMatrix observed = Mapper_ext::GetLandmarks_RT(InputLandmarkMapper, inSM, inR, inT);
  if (observed.cols() != neutral.cols()) {
    Fail("{} observed landmark coordinates for the model's {}", observed.cols(), neutral.cols());
  }
  SetPriors();
  if (!korvelin::AddSightTerms(programme_.H.Handle(), programme_.d.Handle(), model.shapes.Handle(), activeRows_.data(),
                               user.rot.emat().Handle(), SightProjectors(observed.Values()).Handle(),
                               neutral.Handle())) {
    Fail("the model's landmarks do not fit the fit of {} shapes", bwBufCOunt);
  }
  Solve(programme_);
  return bw;
}

/// The terms that need no observation: exclusivity, and the pull toward the previous weights.
void Fitter::SetPriors() {
  static constexpr std::array<double, bwBufCOunt> kZero{};
  programme_.H.Set(exclusive_);
  programme_.d.Set(kZero);
  for (int k = 0; k < bwBufCOunt; ++k) {
    if (activeBS[k] == eyeBlink_L || activeBS[k] == eyeBlink_R) continue;  // Smoothing would swallow a blink.
    programme_.H.Set(k, k, kSmoothing);
    programme_.d.Set(k, 0, -kSmoothing * bw[activeBS[k]]);
  }
}

void Fitter::Solve(const Programme& programme) {
  ActiveValues res{};
  if (!korvelin::QP_noncvx_complementary_BC(QPPtr.get(), programme.H.Handle(), programme.d.Handle(), LowerBounds.data(),
                                            UpperBounds.data(), res.data()))
    return;
  for (int k = 0; k < bwBufCOunt; ++k) bw[activeBS[k]] = res[k];
}

}  // namespace quorva::face
