#pragma once

#include <string>

#include "platform/math/geometry.h"
#include "platform/tween/tween.h"

/// The usual tweens. The first argument is the target; with an absent one, the tween dies without a callback.
/// Those for one axis, or for alpha, leave the rest of the value to others.
namespace quorva {

class CanvasGroup;
class Graphic;
class Material;
class RectTransform;
class Transform;

Tween TweenPosition(Ref<Transform> transform, Vec3 end, float seconds);
Tween TweenLocalPosition(Ref<Transform> transform, Vec3 end, float seconds);
Tween TweenLocalPositionX(Ref<Transform> transform, float end, float seconds);
Tween TweenLocalPositionY(Ref<Transform> transform, float end, float seconds);
Tween TweenScale(Ref<Transform> transform, Vec3 end, float seconds);
Tween TweenScaleX(Ref<Transform> transform, float end, float seconds);

/// The shorter way round.
Tween TweenRotation(Ref<Transform> transform, Quat end, float seconds);
Tween TweenLocalRotation(Ref<Transform> transform, Quat end, float seconds);

/// Turns about the world's y only, to face where `point` lies when the tween starts.
Tween TweenYawToward(Ref<Transform> transform, Vec3 point, float seconds);

/// Turns to face `target`, following it while either moves; at the end it faces it exactly.
Tween TweenLookAt(Ref<Transform> transform, Ref<Transform> target, float seconds);

Tween TweenAnchoredPosition(Ref<RectTransform> rect, Vec2 end, float seconds);
Tween TweenAnchoredPositionX(Ref<RectTransform> rect, float end, float seconds);
Tween TweenAnchoredPositionY(Ref<RectTransform> rect, float end, float seconds);
Tween TweenSizeDelta(Ref<RectTransform> rect, Vec2 end, float seconds);

Tween TweenAlpha(Ref<CanvasGroup> group, float end, float seconds);
Tween TweenAlpha(Ref<Graphic> graphic, float end, float seconds);
Tween TweenColor(Ref<Graphic> graphic, Color end, float seconds);

/// A tween does not keep its material alive. `TweenAlpha` changes the main colour's.
Tween TweenFloat(const AssetRef<Material>& material, std::string property, float end, float seconds);
Tween TweenColor(const AssetRef<Material>& material, std::string property, Color end, float seconds);
Tween TweenAlpha(const AssetRef<Material>& material, float end, float seconds);

}  // namespace quorva
