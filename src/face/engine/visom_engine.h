#pragma once

#include "face/engine/blend_weight_fitter.h"
#include "face/engine/n2_index_helper.h"
#include "face/engine/orientation.h"
#include "face/engine/specific_shape_fitter.h"

namespace quorva::face {

/// The facial engine: the model and the machinery that all tracked faces share. Each face is a `VisomUser`, which the
/// engine must outlive. Making one loads the face model, and throws if that is missing or unsound. Main thread only.
/// The mask helper keeps the one engine of each kind as a static, made with the first user and never released.
class VisomEngine {
 public:
  VisomEngine(const VisomEngine&) = delete;
  virtual ~VisomEngine() = default;

  IBlendWeightFitter& BlendweightFitter() const { return *blendweightFitter_; }
  void SetBlendweightFitter(std::unique_ptr<IBlendWeightFitter> fitter) { blendweightFitter_ = std::move(fitter); }

  const BlendWeight& FitBlendWeight(const Surface_Mesh& inputSM, const EigenMatrix& inR, const EigenMatrix& inT,
                                    VisomUser& user) {
    return blendweightFitter_->Fit(inputSM, inR, inT, user);
  }
  std::shared_ptr<const IExpressionBlender> MakeExpressionBlender(const PCAcoord& c) const {
    return etPCAh.GetBlendExpression_pcafixed(c);
  }

  /// Finds where `reconSM` must stand, at the reported rotation, for its landmarks to lie on the lines of sight of
  /// those of `inputSM`. False, with `Rk` and `tk` untouched, if there is no finite answer.
  bool Calibrate_PNP(const Surface_Mesh& inputSM, const Position& TGTpos_, const Orientation& TGTrot_,
                     const Surface_Mesh& reconSM, EigenMatrix& Rk, EigenMatrix& tk) const;
  /// The same, given the model's landmarks (one row of points) rather than its whole mesh.
  bool Calibrate_PNP(const Surface_Mesh& inputSM, const Position& TGTpos_, const Orientation& TGTrot_,
                     const EigenMatrix& reconLandmarks, EigenMatrix& Rk, EigenMatrix& tk) const;

  /// The model's landmarks in `reconSM`, as the calibration takes them.
  EigenMatrix ModelLandmarks(const Surface_Mesh& reconSM) const { return kitLandmarkMapper.GetLandmarks(reconSM); }
  /// The same landmarks of the mesh that a model makes with `weights`, to the bit, but worked out from the model's
  /// landmarks alone.
  static EigenMatrix ModelLandmarks(const ModelLandmarkSet& model, const BlendWeight& weights);
  /// The landmarks of the neutral face and of each blend shape that `blender` holds.
  ModelLandmarkSet LandmarksOf(const IExpressionBlender& blender) const {
    return {kitLandmarkMapper.GetLandmarks(blender.baseMesh()), kitLandmarkMapper.GetLandmarks(blender.bss())};
  }

  /// The landmarks by group. Their weights are on record only: both solves weigh all landmarks alike.
  N2IndexHelper PNPn2helper, FITTINGn2helper;

 protected:
  VisomEngine();

  /// Tells the mappers which vertices correspond. A derived class calls it as it is made.
  virtual void initializeLandMarkMapper() = 0;

  LandmarkMapper InputLandmarkMapper, kitLandmarkMapper;

 private:
  ExpressionTransfer_PCAhelper_native etPCAh;
  std::unique_ptr<IBlendWeightFitter> blendweightFitter_;
  SpecificShapeFitter UserSpecificSahpeFitter{etPCAh, kitLandmarkMapper, InputLandmarkMapper};
};

/// The engine for the AR service's face mesh of 468 vertices.
class VisomEngine_GoogleARCore final : public VisomEngine {
 public:
  VisomEngine_GoogleARCore() { initializeLandMarkMapper(); }

 private:
  void initializeLandMarkMapper() override;
};

}  // namespace quorva::face
