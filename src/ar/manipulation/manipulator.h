#pragma once

#include "ar/manipulation/manipulation_system.h"

namespace quorva::ar {

/// How the manipulated object was placed: on a plane, under the main anchor, or without one.
QUORVA_ENUM(ESpawnerType, NONE, PLANE, NOPLANE);

/// The base of all that moves, turns, scales or selects by touch. While enabled it hears every gesture start, and
/// takes up those that its subclass accepts, one at a time. It continues only while its own object is the selected
/// one. A gesture that it has taken up still reaches it after it is disabled.
class ManipulatorCustom : public Behaviour {
 public:
  Ref<Transform> Target() const { return target_T; }
  void Setup(Ref<Transform> target) { target_T = target; }

  /// Selection is by object: the manipulators of one object share it.
  void Select();
  /// Does nothing unless `IsSelected`.
  void Deselect();
  /// As of this manipulator's last `Update`, so still false right after `Select`.
  bool IsSelected() const { return m_SelectedObject == Owner(); }

  Ref<Transform> target_T;  ///< What it acts on.
  ESpawnerType spawnType = ESpawnerType::NONE;
  /// Each subclass says whether, and when, it calls these.
  Action onStart;
  Action onEnd;

 protected:
  virtual bool CanStartManipulationForGesture(DragGestureCustom&) { return false; }
  virtual bool CanStartManipulationForGesture(PinchGestureCustom&) { return false; }
  virtual bool CanStartManipulationForGesture(TapGestureCustom&) { return false; }
  virtual bool CanStartManipulationForGesture(TwistGestureCustom&) { return false; }

  virtual void OnStartManipulation(DragGestureCustom&) {}
  virtual void OnStartManipulation(PinchGestureCustom&) {}
  virtual void OnStartManipulation(TapGestureCustom&) {}
  virtual void OnStartManipulation(TwistGestureCustom&) {}

  virtual void OnContinueManipulation(DragGestureCustom&) {}
  virtual void OnContinueManipulation(PinchGestureCustom&) {}
  virtual void OnContinueManipulation(TapGestureCustom&) {}
  virtual void OnContinueManipulation(TwistGestureCustom&) {}

  /// When the gesture finishes, cancelled or not; and once before that, if the selection is lost meanwhile.
  virtual void OnEndManipulation(DragGestureCustom&) {}
  virtual void OnEndManipulation(PinchGestureCustom&) {}
  virtual void OnEndManipulation(TapGestureCustom&) {}
  virtual void OnEndManipulation(TwistGestureCustom&) {}

  virtual void OnSelected() {}
  virtual void OnDeselected() {}

  /// An override of any of these calls this one too.
  void OnEnable() override { ConnectToRecognizers(); }
  void OnDisable() override { DisconnectFromRecognizers(); }
  void Update() override;

 private:
  void ConnectToRecognizers();
  void DisconnectFromRecognizers();
  Ref<SceneObject> CurrentSelection() const { return system_ ? system_->SelectedObject() : nullptr; }

  template <class Gesture>
  void OnGestureStarted(Gesture& gesture);
  template <class Gesture>
  void OnUpdated(Gesture& gesture);
  template <class Gesture>
  void OnFinished(Gesture& gesture);

  bool m_IsManipulating = false;
  Ref<SceneObject> m_SelectedObject;
  Ref<ManipulationSystemCustom> system_;  ///< The one that it last connected to.

  QUORVA_DESCRIBE(ManipulatorCustom, Behaviour, Fields(target_T, spawnType), Methods(Select, Deselect));
};

}  // namespace quorva::ar
