#pragma once

#include "ar/manipulation/gestures/drag_gesture.h"
#include "ar/manipulation/gestures/pinch_gesture.h"
#include "ar/manipulation/gestures/tap_gesture.h"
#include "ar/manipulation/gestures/twist_gesture.h"
#include "platform/scene/behaviour.h"

namespace quorva::ar {

/// The scene's one source of gestures, and the keeper of its one selected object. It must be in the scene before any
/// manipulator is enabled; the main scene has it.
class ManipulationSystemCustom final : public Behaviour {
 public:
  /// False, with an error line, if the scene has none.
  static Ref<ManipulationSystemCustom> Instance();

  DragGestureRecognizerCustom& DragGestureRecognizer() { return m_DragGestureRecognizer; }
  PinchGestureRecognizerCustom& PinchGestureRecognizer() { return m_PinchGestureRecognizer; }
  TapGestureRecognizerCustom& TapGestureRecognizer() { return m_TapGestureRecognizer; }
  TwistGestureRecognizerCustom& TwistGestureRecognizer() { return m_TwistGestureRecognizer; }

  /// In the order in which they are updated, which lets a pinch win over a twist of the same fingers.
  template <class Visit>
  void ForEachRecognizer(Visit visit) {
    visit(m_DragGestureRecognizer);
    visit(m_PinchGestureRecognizer);
    visit(m_TapGestureRecognizer);
    visit(m_TwistGestureRecognizer);
  }

  Ref<SceneObject> SelectedObject() const { return selectedObject_; }
  void Select(Ref<SceneObject> target) { selectedObject_ = target; }
  void Deselect() { selectedObject_ = nullptr; }

 private:
  void Awake() override;
  void Update() override;

  static inline Ref<ManipulationSystemCustom> s_Instance;

  DragGestureRecognizerCustom m_DragGestureRecognizer;
  PinchGestureRecognizerCustom m_PinchGestureRecognizer;
  TapGestureRecognizerCustom m_TapGestureRecognizer;
  TwistGestureRecognizerCustom m_TwistGestureRecognizer;
  Ref<SceneObject> selectedObject_;

  QUORVA_DESCRIBE(ManipulationSystemCustom, Behaviour);
};

}  // namespace quorva::ar
