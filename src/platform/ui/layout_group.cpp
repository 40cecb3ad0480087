/*
 * Lays out the children of an object in a line or a grid, one axis for each call of `LayOut`. Both
 * kinds take their children from `Members`, turn the size of the whole block into a first start
 * with `StartOf`, and give each child's start and size to `Place`, which writes them to the child.
 * `PreferredSize` does the same measuring without placing anything. No measurement is kept between
 * calls, so a change to a field or a child counts at the next one.
 */
#include "platform/ui/layout_group.h"

#include <algorithm>

namespace quorva {
namespace {

Vec2 With(Vec2 vector, Axis axis, float value) {
  vector[axis] = value;
  return vector;
}

// Three members at a spacing of 10 have gaps of 20. The test also keeps the unsigned `count - 1`
// from wrapping around when there are no members.
float Gaps(std::size_t count, float spacing) { return count > 1 ? static_cast<float>(count - 1) * spacing : 0; }

}  // namespace

std::vector<Ref<RectTransform>> LayoutGroup::Members() const {
  std::vector<Ref<RectTransform>> members;
  for (const Ref<Transform> child : GetTransform()->Children()) {
    const Ref<LayoutElement> element = child->GetComponent<LayoutElement>();
    // A disabled element does not count, so its `ignoreLayout` leaves the child in the layout.
    const bool ignored = element && element->Enabled() && element->ignoreLayout;
    const Ref<RectTransform> rect = child.As<RectTransform>();
    if (rect && child->Owner()->ActiveSelf() && !ignored) members.push_back(rect);
  }
  return members;
}

float LayoutGroup::Room(Axis axis) const { return (GetRectTransform()->Size() - padding.Total())[axis]; }

// The fraction of `align.y` grows upward while starts are measured downward, hence `1 - align.y`.
// With a left padding of 10, a room of 100 and a size of 60, centring starts at 10 + 40 * 0.5 =
// 30. A size larger than the room makes `spare` negative, and a centred block then sticks out
// equally at both ends.
float LayoutGroup::StartOf(Axis axis, float size) const {
  const Vec2 align = FractionOf(childAlignment);
  const float spare = Room(axis) - size;
  return axis == kHorizontal ? padding.left + spare * align.x : padding.top + spare * (1 - align.y);
}

void LayoutGroup::Place(RectTransform& member, Axis axis, float start, float size) {
  // Read before the anchors change: with stretched anchors the size depends on them, and the other
  // axis has to keep its size. Once both anchors are one point, the size delta is the size itself.
  const Vec2 sizes = With(member.Size(), axis, size);
  const Vec2 pivot = member.Pivot();
  // The position is that of the pivot, from the parent's top left corner with y upward. A start of
  // 10 and a size of 40 with a centred pivot give 30 across, but -30 down.
  const float position = axis == kHorizontal ? start + size * pivot.x : -start - size * (1 - pivot.y);
  member.SetAnchors({0, 1}, {0, 1});
  member.SetSizeDelta(sizes);
  member.SetAnchoredPosition(With(member.AnchoredPosition(), axis, position));
}

void LineLayoutGroup::AddTo(Fingerprint& print) const {
  LayoutGroup::AddTo(print);
  print.Add(spacing, childControlWidth, childControlHeight, childForceExpandWidth, childForceExpandHeight);
}

LineLayoutGroup::Demand LineLayoutGroup::DemandOf(const RectTransform& member, Axis axis) const {
  // Equal minimum and preferred sizes and no flexible part keep such a child at its own size,
  // whatever the room.
  if (!(axis == kHorizontal ? childControlWidth : childControlHeight))
    return {member.Size()[axis], member.Size()[axis]};
  Demand demand{.preferred = PreferredSizeOf(member, axis)};
  if (const Ref<LayoutElement> element = member.GetComponent<LayoutElement>(); element && element->Enabled()) {
    demand.min = element->minSize[axis];
    demand.flexible = element->flexibleSize[axis];
  }
  if (axis == kHorizontal ? childForceExpandWidth : childForceExpandHeight)
    demand.flexible = std::max(demand.flexible, 1.0f);
  return demand;
}

std::optional<float> LineLayoutGroup::PreferredSize(Axis axis) const {
  const std::vector<Ref<RectTransform>> members = Members();
  float size = axis == direction_ ? Gaps(members.size(), spacing) : 0;
  for (const Ref<RectTransform> member : members) {
    const float preferred = DemandOf(*member, axis).preferred;
    // Along the line the sizes add up; across it the largest one counts.
    size = axis == direction_ ? size + preferred : std::max(size, preferred);
  }
  return size + padding.Total()[axis];
}

void LineLayoutGroup::LayOut(Axis axis) { axis == direction_ ? LayOutAlong() : LayOutAcross(axis); }

void LineLayoutGroup::LayOutAlong() {
  const std::vector<Ref<RectTransform>> members = Members();
  std::vector<Demand> demands;
  Demand total;
  for (const Ref<RectTransform> member : members) {
    // The reference is used before the next `emplace_back`, which may move the stored demands.
    const Demand& demand = demands.emplace_back(DemandOf(*member, direction_));
    total = {total.min + demand.min, total.preferred + demand.preferred, total.flexible + demand.flexible};
  }
  const float gaps = Gaps(members.size(), spacing);
  const float room = Room(direction_) - gaps;
  // How far from minimum to preferred the room reaches: 0.5 for totals of 100 and 200 in a room of
  // 150.
  const float granted = InverseLerp(total.min, total.preferred, room);
  // Room beyond the preferred total is divided by flexible weight. With 60 left over and weights
  // of 1 and 2, `share` is 20 and the children grow by 20 and 40.
  const float share = total.flexible > 0 ? std::max(0.0f, room - total.preferred) / total.flexible : 0;
  const auto sizeFor = [&](const Demand& demand) {
    return Lerp(demand.min, demand.preferred, granted) + demand.flexible * share;
  };

  // `sizeFor` is linear in the demand, so for the total it gives the sum of the children's sizes.
  float start = StartOf(direction_, sizeFor(total) + gaps);
  for (std::size_t i = 0; i < members.size(); ++i) {
    Place(*members[i], direction_, start, sizeFor(demands[i]));
    start += sizeFor(demands[i]) + spacing;
  }
}

void LineLayoutGroup::LayOutAcross(Axis axis) {
  const float room = Room(axis);
  for (const Ref<RectTransform> member : Members()) {
    const Demand demand = DemandOf(*member, axis);
    // A flexible child takes the whole room, another stops at its preferred size: 60 in a room of
    // 100.
    const float size = Clamp(room, demand.min, demand.flexible > 0 ? room : demand.preferred);
    Place(*member, axis, StartOf(axis, size), size);
  }
}

void GridLayoutGroup::AddTo(Fingerprint& print) const {
  LayoutGroup::AddTo(print);
  print.Add(cellSize, spacing, columns);
}

Vec2i GridLayoutGroup::CellCount(int members) const {
  // n cells have n - 1 gaps, so one more spacing makes the division even: a room of 320 with cells
  // of 100 and gaps of 10 gives 330 / 110 = 3. The small addition keeps rounding from costing a
  // column that just fits.
  const int fitting = FloorToInt((Room(kHorizontal) + spacing.x + 0.001f) / (cellSize.x + spacing.x));
  // No more columns than members, so that a short single row is aligned by its real width; at
  // least one, as the next line divides by it. Seven members in three columns make (7 + 2) / 3 = 3
  // rows.
  const int across = std::max(1, std::min(columns > 0 ? columns : fitting, members));
  return {across, (members + across - 1) / across};
}

Vec2 GridLayoutGroup::Extent(Vec2i cells) const {
  // Each cell brings a gap and the last gap is taken off again. Without rows that would leave a
  // negative height, hence the lower bound.
  return glm::max(Vec2(cells) * (cellSize + spacing) - spacing, Vec2(0));
}

std::optional<float> GridLayoutGroup::PreferredSize(Axis axis) const {
  // With `columns` at 0 the cell count follows from the present width, so the width must be
  // settled before the height is asked for.
  return (Extent(CellCount(static_cast<int>(Members().size()))) + padding.Total())[axis];
}

void GridLayoutGroup::LayOut(Axis axis) {
  const std::vector<Ref<RectTransform>> members = Members();
  const Vec2i cells = CellCount(static_cast<int>(members.size()));
  const float start = StartOf(axis, Extent(cells)[axis]);
  for (int i = 0; i < std::ssize(members); ++i) {
    const Vec2 offset = Vec2(i % cells.x, i / cells.x) * (cellSize + spacing);
    Place(*members[i], axis, start + offset[axis], cellSize[axis]);
  }
}

}  // namespace quorva
