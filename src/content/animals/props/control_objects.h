#pragma once

#include <map>

#include "platform/animation/animator.h"
#include "platform/assets/template.h"
#include "platform/base/signal.h"
#include "platform/render/skinned_mesh_renderer.h"

/// Parts of a model that pop in or out, with a flash of rim light, for the length of an animation state.
namespace quorva::animals {

class AnimationPropController_Old;

struct ControlObj {
  bool startActive = false;  ///< Its state outside control.
  bool isSingle = false;     ///< It changes on an event of its own, not at the state's start.
  bool isNotScaling = false;
  Ref<SkinnedMeshRenderer> renderer;  ///< If set, its object is the target.
  Ref<SceneObject> targetObj;
  Vec3 effectScale;  ///< Zero for no effect.
  // The rim light that the target has at rest.
  Color startColor;
  float startRimPower = 0;

  QUORVA_DESCRIBE(ControlObj, void, Fields(startActive, isSingle, isNotScaling, renderer, targetObj, effectScale));
};

struct ObjectControlAnim {
  std::string animName;
  std::vector<ControlObj> controlRenderers;

  QUORVA_DESCRIBE(ObjectControlAnim, void, Fields(animName, controlRenderers));
};

/// Targets that are scaled through one transform: the first of them scales it, and hides them all.
struct ControlBoneInfo {
  Ref<Transform> boneTransform;
  std::vector<Ref<SceneObject>> sameBoneObjs;
};

/// Runs one target through one state's changes.
class AnimControlObject final : public Behaviour {
 public:
  void Setup(std::string animName, ControlObj info, Ref<AnimationPropController_Old> owner);
  void OnControl(const std::string& animaName, bool isAnimStart, bool isSingle);

 private:
  void OnDisable() override;
  void Stop(bool isAnimStart);
  void SpawnEffect();
  Task CoActiveControl(bool isSingleActive);

  /// Null if another target has that bone already.
  Shared<ControlBoneInfo> ClaimBone();
  Task Hide();
  Task Show();
  Ref<Transform> ScaledTransform() const;
  void TweenRim(Color color, std::optional<float> power, float seconds) const;

  ControlObj controlInfo;
  Ref<AnimationPropController_Old> controller;
  std::string animationName;
  TaskHandle control_;

  QUORVA_DESCRIBE(AnimControlObject, Behaviour);
};

/// Takes the model's animation events, and passes them to one `AnimControlObject` for each state and target.
/// It makes those as it wakes, each on an object of its own under a child "controObjsParent", and they go with it.
class AnimationPropController_Old final : public Behaviour {
 public:
  /// Ends the control that was started before.
  void StartAnim(const std::string& name);
  void ObjSetActiveSingle(const std::string& objName);

 private:
  friend class AnimControlObject;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void AddControlObject(const std::string& animName, ControlObj& info, Ref<Transform> parent);
  void Announce(const std::string& name, bool isAnimStart);

  AssetRef<Template> TestEffect;
  std::vector<ObjectControlAnim> objectControlAnims;
  float targetTime = 0;  ///< The fraction of its state after which a control ends; 0 for never.
  // Seconds.
  float WaitTime = 0;
  float duration = 0.5f;
  float colorDuration = 1;
  float deactiveDuration = 0.15f;
  float activeTerm = 0.15f;

  bool isEffectSpawn = false;  ///< This control has played the effect's sound.
  std::map<std::string, std::vector<Shared<ControlBoneInfo>>> animNameByControlBones;
  OrderedMap<Ref<SceneObject>, Ref<AnimControlObject>> gameObjByControObj;
  ObjectControlAnim currentCtrlAnim;
  std::string previousAnimation;
  Signal<const std::string&, bool, bool> OnObjectControl;

  QUORVA_DESCRIBE(AnimationPropController_Old, Behaviour,
                  Fields(TestEffect, objectControlAnims, targetTime, WaitTime, duration, colorDuration,
                         deactiveDuration, activeTerm),
                  Methods(StartAnim, ObjSetActiveSingle));
};

}  // namespace quorva::animals
