#pragma once

#include "platform/scene/behaviour.h"
#include "platform/tween/ease.h"

namespace quorva::volumetric {

class Quorva4D_Player;

/// Tweened moves of a performer or of any object: each stops what else moves the object's transform first. The
/// tweens belong to the transform and die with it; the component itself holds nothing.
class Quorva4D_Controller final : public Behaviour {
 public:
  static void Move4DObject(Ref<SceneObject> obj, Vec3 pos, float time, Ease ease);
  static void Move4DObject(Ref<Quorva4D_Player> obj, Vec3 pos, float time, Ease ease);
  static void LocalMove4DObject(Ref<SceneObject> obj, Vec3 pos, float time, Ease ease);
  static void LocalMove4DObject(Ref<Quorva4D_Player> obj, Vec3 pos, float time, Ease ease);

 private:
  QUORVA_DESCRIBE(Quorva4D_Controller, Behaviour);
};

/// Opens the shipped "Test.mp4" on its player and plays it, on its first frame. The player is authored, and held
/// weakly.
class Quorva4D_PlayerStartExample final : public Behaviour {
  void Start() override;

  Ref<Quorva4D_Player> player;

  QUORVA_DESCRIBE(Quorva4D_PlayerStartExample, Behaviour, Fields(player));
};

}  // namespace quorva::volumetric
