/*
 * Builds the usual tweens from a getter, a setter and an end value, mostly through three helpers.
 * TweenWhole hands a complete value to TweenValue, TweenMember wraps the accessors so that one
 * float of a larger value changes, and TweenTurn slerps between rotations. TweenLookAt makes its
 * Tween directly, because its end moves. Making a tween reads nothing from the target: start
 * values are read when the tween starts, and new values are written at each step.
 */
#include "platform/tween/shortcuts.h"

#include "platform/render/material.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace quorva {
namespace {

/// Is to a material what a `Ref` is to a component.
struct WeakMaterial {
  operator TweenTarget() const { return target; }
  // The strong reference from Locked ends with this expression, so the material needs an owner
  // elsewhere while the result is in use. Call it only while the target exists, as TweenValue
  // does.
  Material& operator*() const { return *target.Locked().As<Material>(); }

  TweenTarget target;
};

// Makes a setter from a pointer to a field: std::invoke can read through such a pointer, but takes
// no value to store.
auto Assigner(auto field) {
  return [field](auto& self, auto value) { self.*field = value; };
}

/// `get` and `set` are members of the target, or take it first.
template <class T>
Tween TweenWhole(auto target, auto get, auto set, T end, float seconds) {
  // Both lambdas copy the handle and dereference it at each call. Through std::invoke, `get` may
  // be a method, a field or a lambda.
  return TweenValue(
      target, [=] { return std::invoke(get, *target); }, [=](T value) { std::invoke(set, *target, value); }, end,
      seconds);
}

template <class Whole>
Tween TweenMember(auto target, auto get, auto set, float Whole::*member, float end, float seconds) {
  const auto getMember = [=](auto& self) { return std::invoke(get, self).*member; };
  const auto setMember = [=](auto& self, float value) {
    // Reads the whole value again at each step, so that only `member` is overwritten: if y is set
    // to 5 elsewhere while x is tweened, the next step writes y back as 5.
    Whole whole = std::invoke(get, self);
    whole.*member = value;
    std::invoke(set, self, whole);
  };
  return TweenWhole(target, getMember, setMember, end, seconds);
}

/// `endFor` gives the end rotation when the tween starts.
Tween TweenTurn(Ref<Transform> transform, auto get, auto set, auto endFor, float seconds) {
  return Tween(transform, seconds, [=]() -> Tween::Apply {
    // These captures are filled in when the tween starts, after any delay, so start and end
    // describe the same moment.
    return [=, start = std::invoke(get, *transform), end = endFor()](float progress) {
      // Unclamped, so that an ease whose progress goes beyond 1 can turn past the end and come
      // back.
      std::invoke(set, *transform, SlerpUnclamped(start, end, progress));
    };
  });
}

}  // namespace

Tween TweenPosition(Ref<Transform> transform, Vec3 end, float seconds) {
  return TweenWhole(transform, &Transform::Position, &Transform::SetPosition, end, seconds);
}

Tween TweenLocalPosition(Ref<Transform> transform, Vec3 end, float seconds) {
  return TweenWhole(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, end, seconds);
}

Tween TweenLocalPositionX(Ref<Transform> transform, float end, float seconds) {
  return TweenMember(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, &Vec3::x, end, seconds);
}

Tween TweenLocalPositionY(Ref<Transform> transform, float end, float seconds) {
  return TweenMember(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, &Vec3::y, end, seconds);
}

Tween TweenScale(Ref<Transform> transform, Vec3 end, float seconds) {
  return TweenWhole(transform, &Transform::LocalScale, &Transform::SetLocalScale, end, seconds);
}

Tween TweenScaleX(Ref<Transform> transform, float end, float seconds) {
  return TweenMember(transform, &Transform::LocalScale, &Transform::SetLocalScale, &Vec3::x, end, seconds);
}

Tween TweenRotation(Ref<Transform> transform, Quat end, float seconds) {
  const auto fixed = [end] { return end; };
  return TweenTurn(transform, &Transform::Rotation, &Transform::SetRotation, fixed, seconds);
}

Tween TweenLocalRotation(Ref<Transform> transform, Quat end, float seconds) {
  const auto fixed = [end] { return end; };
  return TweenTurn(transform, &Transform::LocalRotation, &Transform::SetLocalRotation, fixed, seconds);
}

Tween TweenYawToward(Ref<Transform> transform, Vec3 point, float seconds) {
  const auto facing = [=] {
    // Drops the height difference: from (1, 0, 1) to a point at (4, 2, 5) the offset (3, 2, 4)
    // becomes (3, 0, 4), and the heading (0.6, 0, 0.8). A point straight above leaves no heading,
    // so the tween ends at the rotation it starts with.
    const Vec3 heading = Normalized(ProjectOnPlane(point - transform->Position(), kUp));
    return heading == Vec3() ? transform->Rotation() : LookRotation(heading);
  };
  return TweenTurn(transform, &Transform::Rotation, &Transform::SetRotation, facing, seconds);
}

Tween TweenLookAt(Ref<Transform> transform, Ref<Transform> target, float seconds) {
  return Tween(transform, seconds, [=]() -> Tween::Apply {
    return [=, start = transform->Rotation()](float progress) {
      // The tween belongs to `transform`, so it runs on and completes even when `target` is gone;
      // its steps then change nothing.
      if (!target) return;
      const Vec3 toward = target->Position() - transform->Position();
      // Two equal positions give no direction, so the last rotation stays.
      if (toward == Vec3()) return;
      transform->SetRotation(SlerpUnclamped(start, LookRotation(toward), progress));
    };
  });
}

Tween TweenAnchoredPosition(Ref<RectTransform> rect, Vec2 end, float seconds) {
  return TweenWhole(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, end, seconds);
}

Tween TweenAnchoredPositionX(Ref<RectTransform> rect, float end, float seconds) {
  return TweenMember(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, &Vec2::x, end,
                     seconds);
}

Tween TweenAnchoredPositionY(Ref<RectTransform> rect, float end, float seconds) {
  return TweenMember(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, &Vec2::y, end,
                     seconds);
}

Tween TweenSizeDelta(Ref<RectTransform> rect, Vec2 end, float seconds) {
  return TweenWhole(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, end, seconds);
}

Tween TweenAlpha(Ref<CanvasGroup> group, float end, float seconds) {
  return TweenWhole(group, &CanvasGroup::alpha, Assigner(&CanvasGroup::alpha), end, seconds);
}

Tween TweenAlpha(Ref<Graphic> graphic, float end, float seconds) {
  return TweenMember(graphic, &Graphic::color, Assigner(&Graphic::color), &Color::a, end, seconds);
}

Tween TweenColor(Ref<Graphic> graphic, Color end, float seconds) {
  return TweenWhole(graphic, &Graphic::color, Assigner(&Graphic::color), end, seconds);
}

Tween TweenFloat(const AssetRef<Material>& material, std::string property, float end, float seconds) {
  // The lambdas keep their own copies of the name, as they run long after this call returns.
  const auto get = [property](Material& self) { return self.GetFloat(property); };
  const auto set = [property](Material& self, float value) { self.SetFloat(property, value); };
  return TweenWhole(WeakMaterial{material}, get, set, end, seconds);
}

Tween TweenColor(const AssetRef<Material>& material, std::string property, Color end, float seconds) {
  const auto get = [property](Material& self) { return self.GetColor(property); };
  const auto set = [property](Material& self, Color value) { self.SetColor(property, value); };
  return TweenWhole(WeakMaterial{material}, get, set, end, seconds);
}

Tween TweenAlpha(const AssetRef<Material>& material, float end, float seconds) {
  return TweenMember(WeakMaterial{material}, &Material::MainColor, &Material::SetMainColor, &Color::a, end, seconds);
}

}  // namespace quorva
