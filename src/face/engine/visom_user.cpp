/*
 * Takes one face through its warm-up, then calibrates its position and fits its weights in each
 * frame. Update either copies the reported pose through Follow or has CalibrateAndFit get a pose
 * from the engine, store it and pass it to the fit. The blender, mesh and landmarks are made on
 * demand, and a change to the coordinates or weights they rest on makes them stale.
 */
#include "face/engine/visom_user.h"

#include "face/engine/visom_engine.h"

namespace quorva::face {

namespace {

constexpr int kCountToFit = 11;
constexpr int kCountToSettle = 31;

}  // namespace

VisomUser::VisomUser(VisomEngine& engine_)
    : engine(engine_),
      expressionsBlender_([this] { return engine.MakeExpressionBlender(pca_coord); }),
      reconCache([this] { return expressionsBlender().MakeExpression(bw); }),
      modelLandmarks_([this] { return engine.LandmarksOf(expressionsBlender()); }) {
  bw.Affects(reconCache);
  pca_coord.Affects(expressionsBlender_);
  expressionsBlender_.Affects(reconCache);
  // The weights have no link to the landmarks: these are kept for each shape before blending, so a
  // new fit leaves them valid.
  expressionsBlender_.Affects(modelLandmarks_);
}

bool VisomUser::Update(const Surface_Mesh& inputSM_, const Position& SRCpos_, const Orientation& SRCrot_) {
  switch (refinestate) {
    case RefineState::Idle:
      bw.SetZero();
      Follow(SRCpos_, SRCrot_);
      count = 0;
      refinestate = RefineState::BeforeCoreRefine;
      break;
    case RefineState::BeforeCoreRefine:
      if (++count >= kCountToFit) refinestate = RefineState::AfterCoreRefine;
      Follow(SRCpos_, SRCrot_);
      break;
    case RefineState::AfterCoreRefine:
      CalibrateAndFit(inputSM_, SRCpos_, SRCrot_);
      // The count carries on from 11, so this state lasts for 21 fitted frames, 11 to 31.
      if (count++ >= kCountToSettle) {
        refinestate = RefineState::VisomEngine;
        count = 0;
      }
      break;
    case RefineState::VisomEngine:
      CalibrateAndFit(inputSM_, SRCpos_, SRCrot_);
      break;
    case RefineState::Restart:
      break;
  }
  return true;
}

void VisomUser::Follow(const Position& position, const Orientation& rotation) {
  rot.Set(rotation);
  pos.Set(position);
}

// Calibration hands back the reported rotation's own matrix, so both fitting states take the rotation from it.
// It reads only the model's landmarks: the whole mesh is made for it only where a reader made it already.
void VisomUser::CalibrateAndFit(const Surface_Mesh& inputSM, const Position& inputPos, const Orientation& inputRot) {
  const EigenMatrix model =
      reconCache.isClear() ? engine.ModelLandmarks(reconSM()) : VisomEngine::ModelLandmarks(modelLandmarks(), bw);
  if (!engine.Calibrate_PNP(inputSM, inputPos, inputRot, model, Rk, tk)) return;
  // The pose must be stored before the fit, which reads it from these two fields.
  rot.Set(Rk);
  pos.SetEv(tk);
  SetBlendWeight(engine.FitBlendWeight(inputSM, rot, pos, *this));
}

}  // namespace quorva::face
