/*
 * Hands the effects' reflected types to `Register`, split by subject into four local functions
 * that `RegisterEffectTypes` calls one after the other. To be made known from here, a type has to
 * be named in one of these lists.
 */
#include "face/effects/register_types.h"

#include "face/effects/camera_effects.h"
#include "face/effects/camera_space.h"
#include "face/effects/event_helpers.h"
#include "face/effects/expression_events.h"
#include "face/effects/spectrum.h"
#include "platform/reflect/type_builder.h"

namespace quorva::face {
namespace {

// `Condition` itself is absent: its constructor is protected, and each `ConditionKind` has its own
// derived class in the list.
void RegisterExpressionEvents() {
  Register<BSCondition, EventCondition, ConditionGroup, FacialExpressionEvent, FacialExpressionEventDetector>();
  // The two nested structs are the elements of the controller's `shaderPropertyChangeDatas` and
  // `transformChangeDatas`, so they are named beside it.
  Register<VFXController, VFXController::ShaderPropertyChangeData, VFXController::TransformChangeData>();
}

void RegisterCameraEffects() {
  Register<CameraRenderImageHelper, CameraShaker, ChromaticAberrationVisualizer>();
  Register<SpectrumKernel, SpectrumEvent, SpectrumSize, AudioBandSampler, SpectrumCubeRing>();
}

void RegisterCameraSpace() {
  Register<FullScreenQuad, ScreenFitQuad, SetScreenPosition, InitialTransformSetterToCamera, FallowTarget,
           FixRotation>();
  Register<ChildObjectLifeCycleController, PhotographingParentHelper, SubCameraController>();
}

void RegisterListHelpers() {
  Register<AnimatorHelper, AudioSourceHelper, AutoDestroy, BlendShapeHelper, EyeBlinkWithMaterial, GameObjectHelper>();
  Register<RandomTimeExcutor, RendererMaterialHelper, TweenRendererMaterialHelper, TweenRendererMateriaListlHelper>();
  Register<TransformHelper, TweenTransformHelper, SendMessageHelper, AuthoredEventExcutor, AuthoredEventDelayExcutor>();
}

}  // namespace

void RegisterEffectTypes() {
  RegisterExpressionEvents();
  RegisterCameraEffects();
  RegisterCameraSpace();
  RegisterListHelpers();
}

}  // namespace quorva::face
