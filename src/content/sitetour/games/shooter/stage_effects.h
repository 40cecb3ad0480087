#pragma once

#include <string>
#include <vector>

#include "content/sitetour/games/shooter/entity_components.h"
#include "platform/render/shader_values.h"

namespace quorva {
class Material;
class Renderer;
}  // namespace quorva

/// What the shooter shows beside its entities: the camera picture's shake, an enemy's way through a portal, the slide
/// of a part. Each is a component of the object it changes, which owns it.
namespace quorva::games {

/// Shakes the camera picture for a while when something that hurts this entity's kind touches it.
class Com_CameraShakingForEntity final : public Behaviour, public TriggerListener {
 public:
  void ShakingCamera() { timer = shakeTime; }

  eEntityType targetEntityType = eEntityType::Player;
  float shakeAmount = 0.05f;
  float shakeTime = 1;

 private:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnTriggerEnter(Ref<Collider> other) override;
  void SetOffset(Vec2 offset);

  AssetRef<Material> camMat;
  float timer = 0;

  QUORVA_DESCRIBE(Com_CameraShakingForEntity, Behaviour, Fields(targetEntityType, shakeAmount, shakeTime),
                  Methods(ShakingCamera));
};

/// Hides what of its object lies beyond the face of a portal, so that an enemy appears to come through it. The
/// object's materials draw with the clip shader, which reads "_ClipObjPos" and "_ClipFowardDir".
class Com_ClipPosRender final : public Behaviour {
 public:
  void SetClipPosTarget(Ref<Transform> clipTarget) { target = clipTarget; }

  Ref<Transform> target;

 private:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void Apply(Vec3 position, Vec3 forward);

  std::vector<Ref<Renderer>> renderers;
  ShaderValues mpb;

  QUORVA_DESCRIBE(Com_ClipPosRender, Behaviour, Fields(target));
};

/// Slides the node named `targetName` (its own or a descendant) by `moveDistance`, holding while the game is paused.
class TargetFindMove final : public Behaviour {
 public:
  void MoveStart();

  float duration = 0.05f;
  Vec3 moveDistance{};
  std::string targetName;

 private:
  Task Slide(Ref<Transform> node);

  QUORVA_DESCRIBE(TargetFindMove, Behaviour, Fields(duration, moveDistance, targetName), Methods(MoveStart));
};

}  // namespace quorva::games
