#pragma once

#include "content/animals/ik/ik_virtual_target_manager.h"
#include "content/animals/pet/animal_manager.h"

namespace quorva {
class CcdSolver;
}

namespace quorva::animals {

/// Makes a model look at a target that is in front of it, by swinging the virtual targets of its solver. It starts
/// when it is enabled and stops when it is disabled.
/// The virtual-target manager and its solver are parts of the model, which it only refers to.
class LookAtIKController : public Behaviour, public IAnimalIKController {
 public:
  Ref<Transform> VirtualTargetManager() const final;
  void SetVirtualTargetManager(Ref<Transform> manager) final;
  Ref<SceneObject> ShadowPlane() const final;
  void Start_IKSystem() final;

  /// The pivots snap back to rest.
  void Stop_IKSystem() final;
  bool useIKSystem() const final { return b_useIKSystem; }

  virtual Ref<Transform> Target() const = 0;

 protected:
  void Awake() override;

  Ref<IKVirtualTargetManager> m_IKVirtualMgr;

 private:
  void OnEnable() final { Start_IKSystem(); }
  void OnDisable() final { Stop_IKSystem(); }

  /// Logs what is missing.
  virtual bool CanStart() const = 0;
  virtual const AnimalMoveData& Tuning() const = 0;
  virtual bool useAnimBone() const { return false; }

  Task IKSystem();
  void FadeWeight();
  void TurnPivots();

  float m_Default_GoBackSpeed = 0;  ///< Not read.
  Ref<CcdSolver> solver_;
  TaskHandle task_;
  bool b_useIKSystem = false;

  QUORVA_DESCRIBE(LookAtIKController, Behaviour, Fields(m_IKVirtualMgr, m_Default_GoBackSpeed),
                  Methods(Start_IKSystem, Stop_IKSystem));
};

/// On a pet's model. It follows the facade's targets, and gives way to clips that want the bones to themselves.
class AnimalIKController final : public LookAtIKController {
 public:
  Ref<Transform> Target() const override;
  bool LookAtMoveTarget() const { return m_cAnimalMgr->bLookAtMoveTarget; }
  void SetLookAtMoveTarget(bool look) { m_cAnimalMgr->bLookAtMoveTarget = look; }

  AssetRef<AnimalMoveData> m_animalMoveData;  ///< The facade's.

 private:
  void Awake() override;
  bool CanStart() const override;
  const AnimalMoveData& Tuning() const override { return *m_animalMoveData; }
  bool useAnimBone() const override { return m_cAnimalMgr->bUseAnimBone; }

  Ref<AnimalManager> m_cAnimalMgr;  ///< The parent's, unless authored.

  QUORVA_DESCRIBE(AnimalIKController, LookAtIKController, Fields(m_cAnimalMgr));
};

/// For any model, with a target of its own.
class ModelIKController final : public LookAtIKController {
 public:
  using LookAtIKController::Start_IKSystem;
  void Start_IKSystem(Ref<Transform> target);

  Ref<Transform> Target() const override { return lookAtTarget; }
  void SetTarget(Ref<Transform> target) { lookAtTarget = target; }

 private:
  bool CanStart() const override;
  const AnimalMoveData& Tuning() const override { return *animalMoveData; }

  AssetRef<AnimalMoveData> animalMoveData = MakeAsset<AnimalMoveData>();
  Ref<Transform> lookAtTarget;

  QUORVA_DESCRIBE(ModelIKController, LookAtIKController, Fields(animalMoveData, lookAtTarget));
};

/// Lets authored events start and stop the first `ModelIKController` at or under it.
class ExternalIKController final : public Component {
 public:
  /// A model without a target looks at the user.
  void StartIK();
  void StopIK();

  QUORVA_DESCRIBE(ExternalIKController, Component, Methods(StartIK, StopIK));
};

}  // namespace quorva::animals
