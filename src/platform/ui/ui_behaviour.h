#pragma once

#include "platform/scene/behaviour.h"
#include "platform/ui/fingerprint.h"
#include "platform/ui/rect_transform.h"

namespace quorva {

/// A behaviour that works on its object's rectangle.
class UiBehaviour : public Behaviour {
 public:
  /// Gives the object one if it has none.
  Ref<RectTransform> GetRectTransform() const { return Owner()->GetOrAddComponent<RectTransform>(); }

  /// Adds each field that affects layout or drawing. Its canvas is rebuilt when one of them changes.
  virtual void AddTo(Fingerprint&) const {}

 protected:
  QUORVA_DESCRIBE(UiBehaviour, Behaviour);
};

}  // namespace quorva
