#pragma once

#include "platform/ui/layout.h"

namespace quorva {

QUORVA_ENUM(FitMode, Unconstrained, PreferredSize = 2);

/// Sizes its rectangle to the text, picture or layout group beside it.
class ContentSizeFitter final : public LayoutController {
 public:
  void LayOut(Axis axis) override;
  void AddTo(Fingerprint& print) const override { print.Add(horizontalFit, verticalFit); }

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  QUORVA_DESCRIBE(ContentSizeFitter, LayoutController, Fields(horizontalFit, verticalFit));
};

QUORVA_ENUM(AspectMode, None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent);

/// Keeps its rectangle in one proportion.
class AspectRatioFitter final : public LayoutController {
 public:
  void LayOut(Axis axis) override;
  void AddTo(Fingerprint& print) const override { print.Add(aspectMode, aspectRatio); }

  AspectMode aspectMode = AspectMode::None;
  float aspectRatio = 1;  ///< Width over height.

  QUORVA_DESCRIBE(AspectRatioFitter, LayoutController, Fields(aspectMode, aspectRatio));
};

}  // namespace quorva
