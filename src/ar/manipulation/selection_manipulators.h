#pragma once

#include "ar/manipulation/manipulator.h"
#include "platform/render/particle_system.h"

namespace quorva::ar {

/// A tap on its object selects that. If it was selected already, a tap anywhere off the planes deselects it.
class SelectionManipulatorCustom : public ManipulatorCustom {
  bool CanStartManipulationForGesture(TapGestureCustom&) final { return true; }
  void OnEndManipulation(TapGestureCustom& gesture) final;

  QUORVA_DESCRIBE(SelectionManipulatorCustom, ManipulatorCustom);
};

/// Also keeps the effect that marks an object while it is held, whose colour tells whether it can be put down.
class SelectionManipulatorForQuorvaAR final : public SelectionManipulatorCustom {
 public:
  void Set_Visualization(bool isOn);
  void Set_VisualizationStatus(bool isMoveLimit) {
    Set_VisualizationColor(isMoveLimit ? m_MoveLimitColor : m_DefaultColor);
  }
  void Set_VisualizationColor(Color color);

 private:
  void Awake() override { HideEffect(); }
  void OnDeselected() override { HideEffect(); }
  void HideEffect();

  Ref<ParticleSystem> SelectionVisualizationEffect;  ///< Its whole object is shown and hidden.
  Color m_DefaultColor;
  Color m_MoveLimitColor;
  Ref<Renderer> VisualizationRenderer;  ///< Its material gets the colour as "_EmisColor".
  bool bUseVisualization = false;

  QUORVA_DESCRIBE(SelectionManipulatorForQuorvaAR, SelectionManipulatorCustom,
                  Fields(SelectionVisualizationEffect, m_DefaultColor, m_MoveLimitColor, VisualizationRenderer,
                         bUseVisualization));
};

}  // namespace quorva::ar
