#pragma once

#include <optional>

#include "face/engine/expression_blender.h"
#include "face/engine/landmark_mapper.h"
#include "face/engine/orientation.h"
#include "face/engine/pca_coord.h"

namespace quorva::face {

class VisomEngine;

/// One tracked face. Call `Update` in each frame in which it is tracked, then read `pos`, `rot` and `BlendWeight()`.
///
/// For twelve frames the pose is the reported one and the face is neutral; from then on the position is calibrated
/// and the weights are fitted. All users of an engine then share one set of weights: that of the latest fit.
/// The mask helper owns one per native face handle, shared with the actions it hands it to, until that face stops.
class VisomUser final {
 public:
  enum class RefineState { Idle, BeforeCoreRefine, AfterCoreRefine, VisomEngine, Restart };

  explicit VisomUser(VisomEngine& engine_);
  VisomUser(const VisomUser&) = delete;

  /// Takes the face's mesh and centre pose; always true. Once it fits, a mesh that lacks a landmark throws, and
  /// neither that nor a frame without a finite answer changes the pose or the weights.
  bool Update(const Surface_Mesh& inputSM_, const Position& SRCpos_, const Orientation& SRCrot_);

  const face::BlendWeight& BlendWeight() const { return bw; }
  void SetBlendWeight(const face::BlendWeight& value) { bw.SetWeights(value.weights()); }

  const IExpressionBlender& expressionsBlender() { return *expressionsBlender_.Get(); }
  void SetExpressionsBlender(std::shared_ptr<const IExpressionBlender> value) {
    expressionsBlender_.SetRefresh(std::move(value));
  }

  /// The model's mesh with the current weights, in its own frame.
  const Surface_Mesh& reconSM() { return *reconCache.Get(); }
  void SetReconSM(const Surface_Mesh& value) { reconCache.SetRefresh(value); }
  /// The model's landmarks, which the calibration and the fit read in every frame; picked out again only when the
  /// model changes.
  const ModelLandmarkSet& modelLandmarks() { return modelLandmarks_.Get(); }

  Position pos;
  Orientation rot;
  PCAcoord pca_coord;
  RefineState refinestate = RefineState::Idle;
  int count = 0;  ///< Frames of the warm-up.

 private:
  void Follow(const Position& position, const Orientation& rotation);
  void CalibrateAndFit(const Surface_Mesh& inputSM, const Position& inputPos, const Orientation& inputRot);

  VisomEngine& engine;
  face::BlendWeight bw;
  EigenMatrix Rk, tk;  ///< The last calibrated pose.
  DependObject<std::shared_ptr<const IExpressionBlender>> expressionsBlender_;
  DependObject<std::optional<Surface_Mesh>> reconCache;
  DependObject<ModelLandmarkSet> modelLandmarks_;
};

}  // namespace quorva::face
