#pragma once

#include "platform/assets/asset.h"

namespace quorva {
class Material;
}

namespace quorva::volumetric {

/// The performer's fades: in over 1 s after 0.25 s, easing in cubically; out over 0.5 s, linearly. The fade out and
/// the fades in from zero stop what else tweens the material first. Each tween belongs to the material and dies with
/// it, without keeping it alive.
void FadeAlphaIn(const AssetRef<Material>& material);
void FadeAlphaOut(const AssetRef<Material>& material);
/// The alpha is set to 0 at once before it fades in.
void FadeAlphaInFromZero(const AssetRef<Material>& material);
/// The hologram's "_Value", the same ways.
void FadeValueIn(const AssetRef<Material>& material);
void FadeValueInFromZero(const AssetRef<Material>& material);

inline constexpr float kFadeInSeconds = 1, kFadeInDelay = 0.25f, kFadeOutSeconds = 0.5f;

}  // namespace quorva::volumetric
