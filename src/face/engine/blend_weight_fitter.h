#pragma once

#include <map>

#include "face/engine/landmark_mapper.h"
#include "face/engine/surface_mesh.h"

namespace quorva::face {

class VisomUser;

/// Fits the expression of each tracked face. The engine owns the one in use, and lends it to its users for each fit.
class IBlendWeightFitter {
 public:
  virtual ~IBlendWeightFitter() = default;

  /// The weights that give the user's model the expression of `inSM`, which is placed by `inR` and `inT`.
  virtual const BlendWeight& Fit(const Surface_Mesh& inSM, const EigenMatrix& inR, const EigenMatrix& inT,
                                 VisomUser& user) = 0;
};

/// Moves the model's landmarks onto the observed lines of sight, by a quadratic programme over 35 of the shapes. All
/// but the blinks are drawn toward the previous fit, and shapes that contradict each other are kept apart. The model's
/// landmarks are the user's, picked out once for each model; the observed ones come through the input mapper.
///
/// Every fit, whoever the user, changes and returns the same weights. One without a finite answer leaves them.
class QPnonConvexBoxC_exclusiveConstraint final : public IBlendWeightFitter {
 public:
  using enum BlendShapeEnum;
  static constexpr std::array activeBS = {
      browDown_L,   browDown_R,     browInnerUp,    browOuterUp_L,  browOuterUp_R,   eyeBlink_L,       eyeBlink_R,
      eyeSquint_L,  eyeSquint_R,    eyeWide_L,      eyeWide_R,      jawLeft,         jawOpen,          jawRight,
      mouthClose,   mouthFrown_L,   mouthFrown_R,   mouthFunnel,    mouthLeft,       mouthLowerDown_L, mouthLowerDown_R,
      mouthPucker,  mouthRight,     mouthRollLower, mouthRollUpper, mouthShrugLower, mouthShrugUpper,  mouthSmile_L,
      mouthSmile_R, mouthStretch_L, mouthStretch_R, mouthUpperUp_L, mouthUpperUp_R,  noseSneer_L,      noseSneer_R};
  static constexpr int bwBufCOunt = activeBS.size();

  /// The mapper must outlive the fitter.
  explicit QPnonConvexBoxC_exclusiveConstraint(const LandmarkMapper& inputMapper);

  const BlendWeight& Fit(const Surface_Mesh& inSM, const EigenMatrix& inR, const EigenMatrix& inT,
                         VisomUser& user) override;

  /// Marks two shapes in `m` as exclusive. Throws unless both are active.
  DenseMatrix<double>& AddQ(DenseMatrix<double>& m, BlendShapeEnum i, BlendShapeEnum j) const;

 private:
  using ActiveValues = std::array<double, bwBufCOunt>;

  /// Minimise w'Hw / 2 + d'w.
  struct Programme {
    EigenMatrix H, d;
  };

  /// Fills `programme_` with the terms that need no observation.
  void SetPriors();
  void Solve(const Programme& programme);

  const LandmarkMapper& InputLandmarkMapper;
  std::map<BlendShapeEnum, int> bs2Activeidx;
  std::array<int, bwBufCOunt> activeRows_{};
  ActiveValues LowerBounds{}, UpperBounds{};
  EigenMatrix eQ;                  ///< 1 for each exclusive pair.
  DenseVector<double> exclusive_;  ///< The same values, from which each fit's programme starts.
  Programme programme_;            ///< Filled anew by each fit, in the same memory.
  SolverHandle QPPtr{korvelin::CreateQPnonCvx(bwBufCOunt)};
  BlendWeight bw;
};

}  // namespace quorva::face
