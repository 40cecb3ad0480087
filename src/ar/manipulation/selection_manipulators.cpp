/*
 * Selects and deselects an object by taps, and shows, hides and colours the effect that marks it.
 */
#include "ar/manipulation/selection_manipulators.h"

#include "platform/base/log.h"
#include "platform/device/frame.h"

namespace quorva::ar {

void SelectionManipulatorCustom::OnEndManipulation(TapGestureCustom& gesture) {
  if (gesture.WasCancelled()) return;
  if (gesture.TargetObject == Owner()) Select();
  // Tested where the tap began, and only against the detected outlines of planes, not their
  // endless extension.
  if (!Frame::Raycast(gesture.StartPosition(), HitFlags::PlaneWithinPolygon)) Deselect();
}

void SelectionManipulatorForQuorvaAR::Set_Visualization(bool isOn) {
  if (!bUseVisualization || !SelectionVisualizationEffect) return LogInfo("SelectionVisualization is null");
  SelectionVisualizationEffect->Owner()->SetActive(isOn);
}

void SelectionManipulatorForQuorvaAR::Set_VisualizationColor(Color color) {
  if (!bUseVisualization || !VisualizationRenderer) return LogInfo("Visualization Material is null");
  VisualizationRenderer->OwnMaterial()->SetColor("_EmisColor", color);
}

void SelectionManipulatorForQuorvaAR::HideEffect() {
  // Unlike Set_Visualization, this hides the effect even when visualization is turned off, and
  // logs nothing if there is none.
  if (SelectionVisualizationEffect) SelectionVisualizationEffect->Owner()->SetActive(false);
}

}  // namespace quorva::ar
