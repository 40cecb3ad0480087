#pragma once

#include <vector>

#include "platform/ui/layout.h"
#include "platform/ui/text_style.h"

namespace quorva {

struct Padding {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;

  Vec2 Total() const { return {left + right, top + bottom}; }

  QUORVA_DESCRIBE(Padding, void, Fields(left, right, top, bottom));
};

/// Places the active children of its object, from the left and from the top. It anchors them to its top left.
class LayoutGroup : public LayoutController, public SizeSource {
 public:
  bool PlacesChildren() const final { return true; }
  void AddTo(Fingerprint& print) const override { print.Add(padding, childAlignment); }

  Padding padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

 protected:
  std::vector<Ref<RectTransform>> Members() const;
  /// The size inside the padding.
  float Room(Axis axis) const;
  /// How far from the left or top edge something of that size starts when it is aligned.
  float StartOf(Axis axis, float size) const;
  static void Place(RectTransform& member, Axis axis, float start, float size);

  QUORVA_DESCRIBE(LayoutGroup, LayoutController, Fields(padding, childAlignment));
};

/// A row or a column.
class LineLayoutGroup : public LayoutGroup {
 public:
  void LayOut(Axis axis) final;
  std::optional<float> PreferredSize(Axis axis) const final;
  void AddTo(Fingerprint& print) const final;

  float spacing = 0;
  /// Whether children get their preferred size, as far as there is room, or keep their own.
  bool childControlWidth = false;
  bool childControlHeight = false;
  /// Whether children whose size is controlled all grow to fill the group.
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;

 protected:
  explicit LineLayoutGroup(Axis direction) : direction_(direction) {}

 private:
  /// What one child asks for along one axis.
  struct Demand {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
  };

  Demand DemandOf(const RectTransform& member, Axis axis) const;
  void LayOutAlong();
  void LayOutAcross(Axis axis);

  Axis direction_;

  QUORVA_DESCRIBE(LineLayoutGroup, LayoutGroup,
                  Fields(spacing, childControlWidth, childControlHeight, childForceExpandWidth,
                         childForceExpandHeight));
};

class HorizontalLayoutGroup final : public LineLayoutGroup {
 public:
  HorizontalLayoutGroup() : LineLayoutGroup(kHorizontal) {}

  QUORVA_DESCRIBE(HorizontalLayoutGroup, LineLayoutGroup);
};

class VerticalLayoutGroup final : public LineLayoutGroup {
 public:
  VerticalLayoutGroup() : LineLayoutGroup(kVertical) {}

  QUORVA_DESCRIBE(VerticalLayoutGroup, LineLayoutGroup);
};

/// Rows of equal cells.
class GridLayoutGroup final : public LayoutGroup {
 public:
  void LayOut(Axis axis) override;
  std::optional<float> PreferredSize(Axis axis) const override;
  void AddTo(Fingerprint& print) const override;

  Vec2 cellSize{100};
  Vec2 spacing;
  int columns = 0;  ///< 0: as many as fit.

 private:
  Vec2i CellCount(int members) const;
  Vec2 Extent(Vec2i cells) const;

  QUORVA_DESCRIBE(GridLayoutGroup, LayoutGroup, Fields(cellSize, spacing, columns));
};

}  // namespace quorva
