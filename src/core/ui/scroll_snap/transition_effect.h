#pragma once

#include <string>

#include "platform/math/curve.h"
#include "platform/scene/transform.h"

namespace quorva::core {

/// Drives one property of a panel by the panel's displacement from the centre.
struct TransitionEffect {
  /// An unknown label does nothing. A colour is set on the graphics of the panel and of its active descendants.
  void Apply(Transform& panel, float displacement) const;

  std::string Label;  ///< Such as "localScale.x", "localRotation.y", "localPosition.z" or "color.a".
  Curve Function;

  /// The bounds within which the curve was authored. They do not limit it.
  float MinValue = 0;
  float MaxValue = 0;
  float MinDisplacement = 0;
  float MaxDisplacement = 0;

  QUORVA_DESCRIBE(TransitionEffect, void,
                  Fields(Label, MinValue, MaxValue, MinDisplacement, MaxDisplacement, Function));
};

}  // namespace quorva::core
