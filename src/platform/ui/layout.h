#pragma once

#include <optional>

#include "platform/ui/ui_behaviour.h"

namespace quorva {

/// A component that knows how large its object would like to be. A height may depend on the present width.
class SizeSource {
 public:
  virtual std::optional<float> PreferredSize(Axis axis) const = 0;

 protected:
  ~SizeSource() = default;
};

/// A component that sizes its own rectangle, or places its children.
class LayoutController : public UiBehaviour {
 public:
  /// All widths of a canvas are settled before its heights, and parents before their children.
  virtual void LayOut(Axis axis) = 0;
  /// One that sizes its own rectangle runs before one that places children in it.
  virtual bool PlacesChildren() const { return false; }

 protected:
  QUORVA_DESCRIBE(LayoutController, UiBehaviour);
};

/// Overrides what layouts and fitters take for its object's size. A negative size leaves that to the others.
class LayoutElement final : public UiBehaviour {
 public:
  void AddTo(Fingerprint& print) const override { print.Add(ignoreLayout, minSize, preferredSize, flexibleSize); }

  bool ignoreLayout = false;
  Vec2 minSize;
  Vec2 preferredSize{-1};
  Vec2 flexibleSize;  ///< Its share of the room that is left over.

  QUORVA_DESCRIBE(LayoutElement, UiBehaviour, Fields(ignoreLayout, minSize, preferredSize, flexibleSize));
};

/// What its `LayoutElement` says, or else the most that one of its `SizeSource`s asks, or else its present size.
float PreferredSizeOf(const RectTransform& rect, Axis axis);

/// Runs the layout controllers of that object and the active ones under it, now. A canvas does this by itself.
void RebuildLayout(Ref<Transform> root);

}  // namespace quorva
