#pragma once

#include <string>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/event.h"

/// Behaviours that make authored things happen at the right time.
namespace quorva::core {

/// Fires an authored event at each point of its life.
class UnityEventLifecycleExcutor final : public Behaviour {
  void Awake() override { onAwake.Emit(); }
  void Start() override { onStart.Emit(); }
  void Update() override { onUpdate.Emit(); }
  void LateUpdate() override { onLateUpdate.Emit(); }
  void OnDestroy() override { onDestroyObejct.Emit(); }

  Event<> onAwake;
  Event<> onStart;
  Event<> onUpdate;
  Event<> onLateUpdate;
  Event<> onDestroyObejct;

  QUORVA_DESCRIBE(UnityEventLifecycleExcutor, Behaviour,
                  Fields(onAwake, onStart, onUpdate, onLateUpdate, onDestroyObejct));
};

struct UnityEventWrapper {
  std::string label;  ///< For the author.
  float delay = 0;    ///< Seconds after the event before it.
  Event<> unityEvent;

  QUORVA_DESCRIBE(UnityEventWrapper, void, Fields(label, delay, unityEvent));
};

/// Fires its events one after another. A second run goes on beside the first.
class UnityEvnetWrapperListExcutor final : public Behaviour {
 public:
  void Excute() { StartTask(FireInTurn()); }

 private:
  Task FireInTurn();

  std::vector<UnityEventWrapper> unityEvents;

  QUORVA_DESCRIBE(UnityEvnetWrapperListExcutor, Behaviour, Fields(unityEvents), Methods(Excute));
};

/// Whenever it is enabled, shows an effect's start and loop for a time, and then its end.
class Active_control final : public Behaviour {
  void OnEnable() override;
  Task ShowEffect();
  void SetLooping(bool looping);

  Ref<SceneObject> DisableOnStart;  ///< Optional, like the next.
  Ref<SceneObject> DisableOnEnd;
  Ref<SceneObject> startEffect;
  Ref<SceneObject> loopEffect;
  Ref<SceneObject> EndEffect;
  float loopDuration = 5;

  QUORVA_DESCRIBE(Active_control, Behaviour,
                  Fields(DisableOnStart, DisableOnEnd, startEffect, loopEffect, EndEffect, loopDuration));
};

}  // namespace quorva::core
