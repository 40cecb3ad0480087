#include "platform/ui/layout.h"

#include <algorithm>

namespace quorva {
namespace {

// A layout group inside a fitter inside a group learns its size only from the pass before.
constexpr int kPasses = 2;

void CollectControllers(const Transform& transform, std::vector<Ref<LayoutController>>& all) {
  std::vector<Ref<LayoutController>> own = transform.GetComponents<LayoutController>();
  std::erase_if(own, [](Ref<LayoutController> controller) { return !controller->Enabled(); });
  std::ranges::stable_sort(own, {}, [](Ref<LayoutController> controller) { return controller->PlacesChildren(); });
  all.insert(all.end(), own.begin(), own.end());
  for (int i = 0; i < transform.ChildCount(); ++i) {
    if (transform.Child(i)->Owner()->ActiveSelf()) CollectControllers(*transform.Child(i), all);
  }
}

}  // namespace

float PreferredSizeOf(const RectTransform& rect, Axis axis) {
  const Ref<LayoutElement> element = rect.GetComponent<LayoutElement>();
  const bool overridden = element && element->Enabled();
  std::optional<float> size;
  if (overridden && element->preferredSize[axis] >= 0) {
    size = element->preferredSize[axis];
  } else {
    for (const Ref<SizeSource> source : rect.GetComponents<SizeSource>()) {
      if (source.As<Behaviour>()->Enabled()) size = std::max(size, source->PreferredSize(axis));
    }
  }
  if (!overridden) return size.value_or(rect.Size()[axis]);
  // What grows to fill a layout cannot start from its present size: it would never shrink again.
  return std::max(element->minSize[axis], size.value_or(element->flexibleSize[axis] > 0 ? 0 : rect.Size()[axis]));
}

void RebuildLayout(Ref<Transform> root) {
  std::vector<Ref<LayoutController>> controllers;
  CollectControllers(*root, controllers);
  for (int pass = 0; pass < kPasses; ++pass) {
    for (const Axis axis : {kHorizontal, kVertical}) {
      for (const Ref<LayoutController> controller : controllers) controller->LayOut(axis);
    }
  }
}

}  // namespace quorva
