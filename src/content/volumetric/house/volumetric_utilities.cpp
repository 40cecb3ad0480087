/*
 * Moves scene objects with tweens, in world or local space, and starts a sample video on an
 * authored player. The overloads for a player hand its owner object to the ones for objects.
 */
#include "content/volumetric/house/volumetric_utilities.h"

#include "content/volumetric/player/quorva4d_player.h"
#include "platform/base/log.h"
#include "platform/tween/shortcuts.h"

namespace quorva::volumetric {

void Quorva4D_Controller::Move4DObject(Ref<SceneObject> obj, Vec3 pos, float time, Ease ease) {
  if (!obj) return;
  // Without this an earlier move would go on writing the same position beside the new one.
  KillTweens(obj->GetTransform());
  TweenPosition(obj->GetTransform(), pos, time).SetEase(ease);
}

void Quorva4D_Controller::Move4DObject(Ref<Quorva4D_Player> obj, Vec3 pos, float time, Ease ease) {
  if (obj) Move4DObject(obj->Owner(), pos, time, ease);
}

void Quorva4D_Controller::LocalMove4DObject(Ref<SceneObject> obj, Vec3 pos, float time, Ease ease) {
  if (!obj) return;
  KillTweens(obj->GetTransform());
  TweenLocalPosition(obj->GetTransform(), pos, time).SetEase(ease);
}

void Quorva4D_Controller::LocalMove4DObject(Ref<Quorva4D_Player> obj, Vec3 pos, float time, Ease ease) {
  if (obj) LocalMove4DObject(obj->Owner(), pos, time, ease);
}

void Quorva4D_PlayerStartExample::Start() {
  if (!player) return LogError("Quorva4D_PlayerStartExample has no player");
  // `Open` returns 0 on success; another number is an error code, and nothing is played.
  if (player->Open("Test.mp4") == 0) player->Play();
}

}  // namespace quorva::volumetric
