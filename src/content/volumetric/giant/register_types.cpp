/*
 * Hands the giant-animal content's types to the reflection registry in one call. The lists carry
 * names only: which fields and methods a type such as `HQARProperty` exposes is described in its
 * own class.
 */
#include "content/volumetric/giant/register_types.h"

#include "content/volumetric/giant/giant_ar_manager.h"
#include "content/volumetric/giant/giant_ar_ui.h"
#include "content/volumetric/giant/giant_manipulation.h"
#include "content/volumetric/giant/giant_plane_controller.h"
#include "content/volumetric/giant/giant_texts.h"
#include "content/volumetric/giant/hq_ar_property.h"
#include "platform/reflect/type_builder.h"

namespace quorva::giant {

void RegisterTypes() {
  Register<PersonaData, GiantARPersona, GiantARMotionFrameInfo>();
  Register<GiantARFrameProperty, GiantARMentProperty, HQARPersona, HQARVideoFrame, MiniAnimalsMent>();
  Register<GiantARManager, GiantARUIManager, GiantARPopupUI, WarningMessage, IntroEffect, GetstringData>();
  // `HQARProperty` describes only some of its members; its actions and `Videos` stay out of
  // reflection.
  Register<HQARProperty, HQARBillboard, Giant_ARCorePlaneController>();
  Register<Giant_ManipulatorMgr, GiantAR_TranslationManipulator, GiantAR_ScaleManipulator,
           GiantAR_SelectionManipulator>();
}

}  // namespace quorva::giant
