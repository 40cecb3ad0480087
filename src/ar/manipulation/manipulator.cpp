/*
 * Links a manipulator to the gesture recognizers and to the system's shared selection. A gesture
 * start that the subclass accepts sets `m_IsManipulating` and connects the manipulator to that
 * gesture's updates and finish, which then reach the subclass through its overloads. Selection is
 * written to the system at once, but noticed by comparison in `Update`.
 */
#include "ar/manipulation/manipulator.h"

#include "platform/base/log.h"

namespace quorva::ar {

void ManipulatorCustom::Select() {
  if (const auto system = ManipulationSystemCustom::Instance()) system->Select(Owner());
}

void ManipulatorCustom::Deselect() {
  if (!IsSelected()) return;
  if (const auto system = ManipulationSystemCustom::Instance()) system->Deselect();
}

void ManipulatorCustom::Update() {
  const bool wasSelected = IsSelected();
  // `IsSelected` reads this cached value, so it must be sampled before the assignment and again
  // after it to find a change.
  m_SelectedObject = CurrentSelection();
  if (wasSelected && !IsSelected()) {
    OnDeselected();
  } else if (!wasSelected && IsSelected()) {
    OnSelected();
  }
}

void ManipulatorCustom::ConnectToRecognizers() {
  system_ = ManipulationSystemCustom::Instance();
  if (!system_) return LogError("Manipulation system not found in scene.");
  // The gesture type is deduced from the recognizer, which picks the matching `OnGestureStarted`
  // and, through it, the right virtual overloads.
  system_->ForEachRecognizer([this]<class Gesture>(GestureRecognizer_QuorvaAR<Gesture>& recognizer) {
    recognizer.onGestureStarted.Connect(this, &ManipulatorCustom::OnGestureStarted<Gesture>);
  });
}

void ManipulatorCustom::DisconnectFromRecognizers() {
  if (!system_) return LogError("Manipulation system Custom not found in scene.");
  system_->ForEachRecognizer([this](auto& recognizer) { recognizer.onGestureStarted.DisconnectAll(this); });
}

template <class Gesture>
void ManipulatorCustom::OnGestureStarted(Gesture& gesture) {
  // While one manipulation runs, the subclass is not even asked about another gesture.
  if (m_IsManipulating || !CanStartManipulationForGesture(gesture)) return;
  m_IsManipulating = true;
  gesture.onUpdated.Connect(this, &ManipulatorCustom::OnUpdated<Gesture>);
  gesture.onFinished.Connect(this, &ManipulatorCustom::OnFinished<Gesture>);
  OnStartManipulation(gesture);
}

template <class Gesture>
void ManipulatorCustom::OnUpdated(Gesture& gesture) {
  // The gesture stays connected after a lost selection has ended the manipulation, so its further
  // updates arrive here and are dropped.
  if (!m_IsManipulating) return;
  // Asks the system directly instead of `IsSelected`, so a selection changed earlier in the same
  // frame already counts.
  if (CurrentSelection() == Owner()) {
    OnContinueManipulation(gesture);
  } else {
    OnFinished(gesture);
  }
}

template <class Gesture>
void ManipulatorCustom::OnFinished(Gesture& gesture) {
  m_IsManipulating = false;
  OnEndManipulation(gesture);
}

}  // namespace quorva::ar
