/*
 * Starts the tweens that fade a performer's materials, ignoring a null material. The plain fades
 * in start from whatever value the material has; the FromZero forms clear running tweens, set zero
 * and then call them.
 */
#include "content/volumetric/staging/fades.h"

#include "platform/render/material.h"
#include "platform/tween/shortcuts.h"

namespace quorva::volumetric {

void FadeAlphaIn(const AssetRef<Material>& material) {
  if (!material) return;
  TweenAlpha(material, 1, kFadeInSeconds).SetDelay(kFadeInDelay).SetEase(Ease::InCubic);
}

void FadeAlphaOut(const AssetRef<Material>& material) {
  if (!material) return;
  KillTweens(material);
  TweenAlpha(material, 0, kFadeOutSeconds).SetEase(Ease::Linear);
}

void FadeAlphaInFromZero(const AssetRef<Material>& material) {
  if (!material) return;
  // A fade out still running, up to 0.5 s long, would otherwise go on writing the alpha during the
  // 0.25 s delay.
  KillTweens(material);
  Color color = material->MainColor();
  color.a = 0;
  material->SetMainColor(color);
  FadeAlphaIn(material);
}

void FadeValueIn(const AssetRef<Material>& material) {
  if (!material) return;
  TweenFloat(material, "_Value", 1, kFadeInSeconds).SetDelay(kFadeInDelay).SetEase(Ease::InCubic);
}

void FadeValueInFromZero(const AssetRef<Material>& material) {
  if (!material) return;
  KillTweens(material);
  material->SetFloat("_Value", 0);
  FadeValueIn(material);
}

}  // namespace quorva::volumetric
