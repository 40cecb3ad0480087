#pragma once

#include "core/behaviour/quorva_ar_behavior.h"
#include "platform/assets/template.h"

namespace quorva::ar {

/// Answers Req_ARIndicatorSetTarget (object): once there is an AR camera, an indicator shows the way to that object.
class IndicatorController final : public core::QuorvaARBehavior {
  void SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) override;
  void SetTarget(Arguments args);
  Task TagWhenReady(Ref<SceneObject> target);
  void ConfigureViewer();

  AssetRef<Template> indicatorPanel;

  QUORVA_DESCRIBE(IndicatorController, QuorvaARBehavior, Fields(indicatorPanel));
};

}  // namespace quorva::ar
