/*
 * Scrolls by changing the content's anchored position in answer to drags, the wheel and its own
 * velocity. `Travel` finds the positions that show no gap, and `Overshoot` tells how far a wanted
 * position lies beyond them, which each kind of movement then corrects. During a drag `LateUpdate`
 * measures the velocity; after it, `Coast` spends that velocity. `LateUpdate` also compares the
 * position with `lastPosition_` to report changes.
 */
#include "platform/ui/scroll_rect.h"

#include <algorithm>

namespace quorva {
namespace {

constexpr float kRestingSpeed = 1;  // Units per second.
constexpr float kRestingOvershoot = 0.01f;
constexpr float kVelocityResponse = 10;  // Per second: how fast the measured speed follows the finger.
constexpr float kRubberGive = 0.55f;

/// How far content that is pulled beyond its end follows; never as far as the view is long.
Vec2 Rubber(Vec2 overshoot, Vec2 view) {
  // The division below needs a view that is not empty.
  view = glm::max(view, Vec2(1));
  // A pull of 100 beyond the end of a view of 100 moves the content by 100 * (1 - 1 / 1.55), about
  // 35.
  return glm::sign(overshoot) * view * (1.0f - 1.0f / (glm::abs(overshoot) * kRubberGive / view + 1.0f));
}

/// One exact step of a critically damped spring toward zero.
void Spring(float& offset, float& speed, float settlingTime, float seconds) {
  const float rate = 2 / std::max(settlingTime, 1e-4f);
  // Taken before either value changes, since both results start from the old offset and speed.
  const float drive = (speed + rate * offset) * seconds;
  const float decay = std::exp(-rate * seconds);
  offset = (offset + drive) * decay;
  speed = (speed - rate * drive) * decay;
}

}  // namespace

ScrollRect::Range ScrollRect::Travel() const {
  const RectTransform& view = *Viewport();
  const Rect& window = view.LocalRect();
  const std::array<Vec3, 4> corners = content->WorldCorners();
  const Vec2 min = view.InverseTransformPoint(corners[0]);
  const Vec2 max = view.InverseTransformPoint(corners[2]);
  // Content smaller than the view rests where its pivot puts it.
  const Vec2 spare = glm::max(window.Size() - (max - min), Vec2(0));
  const Vec2 position = content->AnchoredPosition();
  // At the minimum the top right ends meet, at the maximum the bottom left ends. For a window from
  // 0 to 100 and content from 0 to 300 at position 0, the range is -200 to 0. Smaller content is
  // widened by `spare`, which makes both limits the same place.
  return {position + window.Max() - (max + spare * (1.0f - content->Pivot())),
          position + window.Min() - (min - spare * content->Pivot())};
}

Vec2 ScrollRect::Overshoot(Vec2 position) const {
  if (movementType == ScrollMovement::Unrestricted) return {};
  const Range range = Travel();
  const Vec2 beyond = (position - glm::min(glm::max(position, range.min), range.max)) * Vec2(horizontal, vertical);
  // Tiny remainders count as none, so that rounding does not keep the content springing.
  return beyond * glm::step(kRestingOvershoot, glm::abs(beyond));
}

Vec2 ScrollRect::NormalizedPosition() const {
  const Range range = Travel();
  const Vec2 position = content->AnchoredPosition();
  // The maximum comes first because the content's lower left end shows when its position is
  // highest.
  return {InverseLerp(range.max.x, range.min.x, position.x), InverseLerp(range.max.y, range.min.y, position.y)};
}

void ScrollRect::SetNormalizedPosition(Axis axis, float fraction) {
  const Range range = Travel();
  Vec2 position = content->AnchoredPosition();
  position[axis] = Lerp(range.max[axis], range.min[axis], fraction);
  content->SetAnchoredPosition(position);
  // Otherwise leftover speed would carry the content away from the place just set.
  velocity[axis] = 0;
}

void ScrollRect::MoveTo(Vec2 position) {
  const Vec2 now = content->AnchoredPosition();
  content->SetAnchoredPosition({horizontal ? position.x : now.x, vertical ? position.y : now.y});
}

void ScrollRect::OnDisable() {
  draggingPointer_.reset();
  StopMovement();
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
  const std::optional<Vec2> point = Viewport()->ScreenToLocalPoint(event.position, event.pressEventCamera);
  // The first finger keeps the drag; a second one is ignored until it ends.
  if (!content || !point || draggingPointer_) return;
  draggingPointer_ = event.pointerId;
  pointerStart_ = *point;
  contentStart_ = lastPosition_ = content->AnchoredPosition();
  StopMovement();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
  const std::optional<Vec2> point = Viewport()->ScreenToLocalPoint(event.position, event.pressEventCamera);
  if (!content || !point || draggingPointer_ != event.pointerId) return;
  // Measured from the start of the drag, not from the last frame, so corrections at the ends do
  // not add up and the content returns with the finger.
  const Vec2 wanted = contentStart_ + *point - pointerStart_;
  const Vec2 overshoot = Overshoot(wanted);
  MoveTo(wanted - overshoot +
         (movementType == ScrollMovement::Elastic ? Rubber(overshoot, Viewport()->Size()) : Vec2()));
}

void ScrollRect::OnEndDrag(const PointerEvent& event) {
  if (draggingPointer_ == event.pointerId) draggingPointer_.reset();
}

void ScrollRect::OnWheel(float notches) {
  if (!content) return;
  const Vec2 wanted =
      content->AnchoredPosition() + (vertical ? Vec2(0, -notches) : Vec2(notches, 0)) * scrollSensitivity;
  StopMovement();
  MoveTo(wanted - Overshoot(wanted));
}

void ScrollRect::LateUpdate() {
  const float seconds = Time::UnscaledDelta();
  // The speed below is a distance divided by `seconds`, so a frame without time is skipped.
  if (!content || seconds <= 0) return;
  if (!draggingPointer_) {
    Coast(seconds);
  } else if (inertia) {
    // Blending evens out jerky fingers: in a frame of 1/60 second the velocity goes a sixth of the
    // way to the new measurement.
    velocity = Lerp(velocity, (content->AnchoredPosition() - lastPosition_) / seconds, seconds * kVelocityResponse);
  }
  const Vec2 position = content->AnchoredPosition();
  if (std::exchange(lastPosition_, position) != position) onValueChanged.Emit(NormalizedPosition());
}

void ScrollRect::Coast(float seconds) {
  Vec2 position = content->AnchoredPosition();
  Vec2 overshoot = Overshoot(position);
  for (const Axis axis : {kHorizontal, kVertical}) {
    if (movementType == ScrollMovement::Elastic && overshoot[axis] != 0) {
      // Puts the content at its end, lets the spring shorten the distance beyond it, and adds back
      // what is left.
      position[axis] -= overshoot[axis];
      Spring(overshoot[axis], velocity[axis], elasticity, seconds);
      position[axis] += overshoot[axis];
    } else {
      // The power makes the slowing independent of the frame rate: at 0.135, half a second leaves
      // about 0.37 of the speed.
      velocity[axis] *= inertia ? std::pow(Clamp01(decelerationRate), seconds) : 0;
      if (std::abs(velocity[axis]) < kRestingSpeed) velocity[axis] = 0;
      position[axis] += velocity[axis] * seconds;
    }
  }
  if (movementType == ScrollMovement::Clamped) {
    overshoot = Overshoot(position);
    position -= overshoot;
    // An axis that ran into its end loses its speed, while the other coasts on.
    velocity *= Vec2(overshoot.x == 0, overshoot.y == 0);
  }
  MoveTo(position);
}

}  // namespace quorva
