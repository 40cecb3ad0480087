/*
 * Registers the shared game HUD base and the shooter game's types with the type table, grouped by
 * role: components, movers, player, enemies, then managers and the test system. The dog practice's
 * types are not in these lists; RegisterDogTypes adds them.
 */
#include "content/sitetour/games/register_types.h"

#include "content/sitetour/games/shooter/enemies.h"
#include "content/sitetour/games/shooter/enemy_spawn_controller.h"
#include "content/sitetour/games/shooter/entity_components.h"
#include "content/sitetour/games/shooter/player.h"
#include "content/sitetour/games/shooter/stage_effects.h"
#include "content/sitetour/games/shooter/test_game_system.h"
#include "content/sitetour/games/shooter/weapons.h"
#include "content/sitetour/games/shooter/zedorirad_content_manager.h"
#include "content/sitetour/games/shooter/zedorirad_ui_controller.h"
#include "content/sitetour/games/ui/bugaksan_game_ui_controller.h"
#include "core/ui/small_controls.h"
#include "platform/reflect/type_builder.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"

namespace quorva::games {

// A new behaviour of the shooter has to be added to one of these lists as well as described in its
// class. BugaksanGameUIController is registered here although MilitaryDogUIController, registered
// by RegisterDogTypes, also derives from it.
void RegisterTypes() {
  Register<BugaksanGameUIController>();
  Register<Com_LifeTimeProperty, Com_LifeTimeCycle, Com_DamageCollider, Com_Item_HealthUP, Com_DestroyEffect,
           Com_NotifyDestroy, Com_LookAtToCenter, Com_AccelRotate, Com_ShootController, Com_CheckRaytarget,
           Com_CameraShakingForEntity, Com_ClipPosRender, TargetFindMove>();
  Register<Com_MoveController, Com_MoveController_01, Com_MoveController_02, Com_MoveController_03>();
  Register<PlayerShootController, PlayerController, Bullet, Bullet_Player>();
  Register<EnemySpawnController, Enemy_Entity, Enemy_UFO, Enemy_Interceptor, Enemy_Scourge, Enemy_Carrier>();
  Register<Zedorirad_LoadSpawnManager, ZedoriradContentManager, Zedorirad_UIController>();
  Register<TestGameSystem>();
}

}  // namespace quorva::games
