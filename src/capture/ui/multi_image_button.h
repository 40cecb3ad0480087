#pragma once

#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/raw_image.h"

/// They make nothing: the button refers to the graphics under its parent and to the images listed with it.
namespace quorva::capture {

/// Keeps its object's graphic from being tinted by a `MultiImageButton`.
class MultiImageButtonException final : public Component {
  QUORVA_DESCRIBE(MultiImageButtonException, Component);
};

/// Offers a raw image, anywhere in the scene, to the `MultiImageButton` that lists this.
class MultiImageButtonInclude final : public Component {
 public:
  /// Its own object's, unless authored.
  Ref<quorva::RawImage> RawImage();

 private:
  Ref<quorva::RawImage> rawImg;

  QUORVA_DESCRIBE(MultiImageButtonInclude, Component, Fields(rawImg));
};

/// A button that shows its state on every graphic under its parent.
class MultiImageButton final : public Button {
 private:
  void ShowState(Color tint) override;

  float fadeDuration = 0.1f;  ///< In seconds, for the colour of `includes`.
  std::vector<Ref<MultiImageButtonInclude>> includes;

  QUORVA_DESCRIBE(MultiImageButton, Button, Fields(fadeDuration, includes));
};

}  // namespace quorva::capture
