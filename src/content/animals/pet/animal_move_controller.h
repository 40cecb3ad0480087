#pragma once

#include "content/animals/pet/animal_manager.h"

namespace quorva::animals {

/// On a pet's root: steers it to the facade's move target, sets its gait by the distance left, and then turns it to
/// the look target. It waits while either target is missing. It only refers to the facade and to the targets.
class AnimalMoveController final : public Behaviour, public IAnimalMoveController {
 public:
  bool MoveStatus() const override { return isMoveToPath; }
  void Start_MoveToPath() override;
  void Stop_MoveToPath() override;

  /// Always throws.
  void AddWayPoint(Vec3 point) override;

  /// One frame's turn, about the vertical only, toward whichever target it is looking at.
  Quat LookAtTarget(Vec3 moveTargetPose, Vec3 lookTargetPose, Vec3 animalPose, Quat animalRot) const;
  void Set_AnimationMoveSpeed(float distance);

  bool LookAtMoveTarget() const { return m_cAnimalMgr->bLookAtMoveTarget; }
  void SetLookAtMoveTarget(bool look) { m_cAnimalMgr->bLookAtMoveTarget = look; }
  bool isMoveBlock() const { return m_cAnimalMgr->bMoveBlock; }
  bool isJumpBlock() const { return m_cAnimalMgr->bJumpBlock; }

 private:
  // Per second. At 0 the path goes through its phases without displacing the root.
  static constexpr float m_MoveSpeed = 0;
  static constexpr float m_RotateSpeed = 0;

  void Awake() override;

  Task MoveToPath(int run);
  void Step();
  void SetOff();
  bool ShouldTurnOnTheSpot(float angle);
  const AnimalMoveData& Tuning() const { return *m_cAnimalMgr->MoveSettingData; }

  Ref<AnimalManager> m_cAnimalMgr;              ///< The one beside it, unless authored.
  std::vector<Ref<Component>> followerScripts;  ///< Not read.
  bool isMoveToPath = false;
  bool isArrive = true;      ///< It stands at the move target, and has faced the look target.
  bool localRotate = false;  ///< It has arrived, and is turning after a look target that moved.
  int run_ = 0;              ///< Goes up with each stop, so that a restart cannot revive the stopped task.

  QUORVA_DESCRIBE(AnimalMoveController, Behaviour, Fields(m_cAnimalMgr, followerScripts),
                  Methods(Start_MoveToPath, Stop_MoveToPath));
};

}  // namespace quorva::animals
