#pragma once

#include "platform/ui/canvas_group.h"

namespace quorva::capture {

/// The dot that shows that a recording runs. While enabled it keeps the dot opaque, whatever else fades it.
/// It makes nothing; its task runs while it is enabled.
class CameraRecordAnimation final : public Behaviour {
 private:
  static constexpr float kPeriodSeconds = 0.3f;

  void OnEnable() override { task_ = StartTask(KeepShown()); }
  void OnDisable() override { task_.Stop(); }

  Task KeepShown() {
    if (!circle) circle = GetComponent<CanvasGroup>();
    while (true) {
      circle->alpha = 1;
      co_await Seconds(kPeriodSeconds);
    }
  }

  Ref<CanvasGroup> circle;  ///< Its own object's, unless authored.
  TaskHandle task_;

  QUORVA_DESCRIBE(CameraRecordAnimation, Behaviour, Fields(circle));
};

}  // namespace quorva::capture
