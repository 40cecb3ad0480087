#pragma once

#include <vector>

#include "ar/manipulation/manipulator_type.h"
#include "ar/manipulation/scale_manipulators.h"
#include "ar/manipulation/selection_manipulators.h"

namespace quorva::ar {

struct ManipulatorInfo {
  Ref<ManipulatorCustom> manipulator;
  EManipulatorType Type = EManipulatorType::N;

  QUORVA_DESCRIBE(ManipulatorInfo, void, Fields(manipulator, Type));
};

/// Sits on the root of a manipulation rig and enables one of its manipulators for each press: translation for one
/// finger on the target, rotation for one elsewhere, scale for two. A subclass says what counts as the target.
/// Multi-touch is on while it is enabled, and off for the whole player afterwards.
class ManipulationModeManager : public Behaviour {
 public:
  /// Binds the manipulators to the object, and ends the pause.
  void Set_ManipulatorTarget(Ref<SceneObject> target);
  void Set_ManipulatorType(ESpawnerType spawnerType);

  /// Enables and selects the manipulators of that mode, and disables the others. False if there are none; and, with
  /// no change, if the mode is locked.
  virtual bool Set_ManipulatorMode(EManipulatorType type);
  void OnDisable_Manipulator();

  /// The one enabled last, which may have been disabled since.
  Ref<ManipulatorCustom> CurrentManipulator() const { return currentManipulator_; }
  EManipulatorType CurrentManipulatorType() const { return currentManipulatorType; }
  void Select();
  void DeSelect();

  void Add_SelectiveLock(EManipulatorType type);
  void Remove_SelectiveLock(EManipulatorType type) { std::erase(SelectiveLockList, type); }

  /// Mind the orders: set as (max, min), read as (min, max). Without a scale manipulator both log an error.
  void Set_ScaleManipulator(float max, float min);
  Vec2 Get_ScaleManipulator() const;

  bool IsManipulatorPause = false;

 protected:
  bool IsLocked(EManipulatorType type) const;
  /// `Set_ManipulatorMode` without the lock.
  bool SwitchTo(EManipulatorType type);
  void DisableAll();
  /// Under the pointer, as the AR camera sees it.
  static std::optional<RaycastHit> RaycastPointer();
  void ShowSelection();

  void Awake() override { OnDisable_Manipulator(); }

  Ref<SceneObject> Target;
  Ref<SelectionManipulatorForQuorvaAR> SelectionManipulator;
  std::vector<EManipulatorType> SelectiveLockList;
  bool isTargetSeleted = false;  ///< The present press landed on the target.

 private:
  /// One finger has come down off the interface. True if it took the target, which starts mode `T`.
  virtual bool TryGrabTarget() = 0;
  /// The finger that took the target has lifted.
  virtual void OnTargetReleased() {}
  /// The pointer is still down.
  virtual void OnHold();
  /// Whether a change of mode selects and deselects.
  virtual bool ManagesSelection() const { return true; }

  void OnEnable() final { Input::SetMultiTouchEnabled(true); }
  void OnDisable() final { Input::SetMultiTouchEnabled(false); }
  void Update() final;
  void OnPress();
  Ref<ScaleManipulatorForQuorvaAR> FindScaleManipulator() const;

  std::vector<ManipulatorInfo> ManipulationList;
  Ref<ManipulatorCustom> currentManipulator_;
  EManipulatorType currentManipulatorType = EManipulatorType::N;

  QUORVA_DESCRIBE(ManipulationModeManager, Behaviour,
                  Fields(IsManipulatorPause, Target, ManipulationList, SelectionManipulator, SelectiveLockList));
};

/// That of the standard rig, "ar/manipulation_rig": the target is any collider tagged "ManipulatorTarget".
class QuorvaARManipulationManager final : public ManipulationModeManager {
  bool TryGrabTarget() override;
  void OnTargetReleased() override { SelectionManipulator->Set_Visualization(false); }

  QUORVA_DESCRIBE(QuorvaARManipulationManager, ManipulationModeManager);
};

}  // namespace quorva::ar
