/*
 * Looks a label up in a constant table of setters and writes the curve's value at the given
 * displacement into the panel. Transform setters read the whole vector, change one axis and write
 * it back, which leaves the other two as they were. Colour setters write one channel on the
 * graphics found under the panel.
 */
#include "core/ui/scroll_snap/transition_effect.h"

#include "platform/ui/graphic.h"

namespace quorva::core {
namespace {

template <auto kGet, auto kSet, int kAxis>
void SetAxis(Transform& panel, float value) {
  Vec3 vector = (panel.*kGet)();
  vector[kAxis] = value;
  (panel.*kSet)(vector);
}

template <int kAxis>
constexpr auto kSetScale = SetAxis<&Transform::LocalScale, &Transform::SetLocalScale, kAxis>;

template <int kAxis>
constexpr auto kSetAngle = SetAxis<&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, kAxis>;

template <float Color::*kChannel>
void SetChannel(Transform& panel, float value) {
  for (const Ref<Graphic> graphic : panel.GetComponentsInChildren<Graphic>()) graphic->color.*kChannel = value;
}

// Labels match exactly, case included. Position has a row for z alone, so "localPosition.x" finds
// no setter and changes nothing.
constexpr std::pair<std::string_view, void (*)(Transform&, float)> kSetters[] = {
    {"localPosition.z", SetAxis<&Transform::LocalPosition, &Transform::SetLocalPosition, 2>},
    {"localScale.x", kSetScale<0>},
    {"localScale.y", kSetScale<1>},
    {"localRotation.x", kSetAngle<0>},
    {"localRotation.y", kSetAngle<1>},
    {"localRotation.z", kSetAngle<2>},
    {"color.r", SetChannel<&Color::r>},
    {"color.g", SetChannel<&Color::g>},
    {"color.b", SetChannel<&Color::b>},
    {"color.a", SetChannel<&Color::a>},
};

}  // namespace

void TransitionEffect::Apply(Transform& panel, float displacement) const {
  for (const auto& [label, set] : kSetters) {
    if (label == Label) set(panel, Function.Evaluate(displacement));
  }
}

}  // namespace quorva::core
