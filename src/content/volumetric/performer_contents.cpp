/*
 * Hands the types of the performer contents to the reflection registry, in groups that run from
 * records to behaviours, effects, test tools and the house. The platform headers above complete
 * types that content headers may only forward-declare: fbx_sync.h, for one, describes a field of
 * type `Ref<Animator>` without defining `Animator`.
 */
#include "content/volumetric/performer_contents.h"

#include "content/volumetric/effects/progress_players.h"
#include "content/volumetric/effects/test_tools.h"
#include "content/volumetric/flow/quorva4d_data.h"
#include "content/volumetric/flow/quorva4d_manager.h"
#include "content/volumetric/flow/video_behavior.h"
#include "content/volumetric/house/fbx_sync.h"
#include "content/volumetric/house/house_content.h"
#include "content/volumetric/house/volumetric_utilities.h"
#include "content/volumetric/staging/animation_behavior.h"
#include "content/volumetric/staging/material_behavior.h"
#include "content/volumetric/staging/stage_behavior.h"
#include "content/volumetric/staging/stage_controller.h"
#include "content/volumetric/staging/staged_performer.h"
#include "content/volumetric/staging/vfx_behavior.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/animation/director.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/reflect/type_builder.h"
#include "platform/render/material.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace quorva::volumetric {

void RegisterPerformerContents() {
  // Five of these six records have a counterpart ending in `Property` in the next call, so a new
  // pair needs an entry in both lists.
  Register<BgmData, Quorva4D_Stage_VOP, Quorva4D_VFX_VOP, Quorva4D_Material_VOP, Quorva4D_Animation_VOP,
           Quorva4D_VideoInfo_VOP>();
  Register<Quorva4D_Stage_VOP_Property, Quorva4D_VFX_VOP_Property, Quorva4D_Material_VOP_Property,
           Quorva4D_Animation_VOP_Property, Quorva4D_VideoInfoProperty, HouseVideoPoseVOPProperty>();
  Register<Quorva4D_StageController, QuorvaAR4DCustom>();
  Register<Quorva4D_StageBehavior, Quorva4D_VFXBehavior, Quorva4D_MaterialBehavior, Quorva4D_AnimationBehavior>();
  Register<Quorva4D_Data, Quorva4DManager, Quorva4D_VideoBehavior>();
  Register<Quorva4D_UserCustomPlayer_Shader, Quorva4D_UserCustomPlayer_Particle, TimeLinePlayer>();
  // The test tools are registered unconditionally, together with the rest.
  Register<TimeLineEditor, Test_4DVFXSync, Quorva4DTest>();
  // `Quorva4D_Controller` is listed although it describes no fields and its moves are static: it
  // is still a component type.
  Register<Quorva4D_FbxSync, Quorva4D_FBXBehavior, Quorva4D_House_Manager, Quorva4D_House_VideoController,
           Quorva4D_Controller, Quorva4D_PlayerStartExample>();
}

}  // namespace quorva::volumetric
