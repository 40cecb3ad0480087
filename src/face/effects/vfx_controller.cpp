/*
 * Plays and stops an effect through one routine, `Switch`, which picks targets and fade-in times
 * or defaults and fade-out times. `Start` prepares the defaults that stopping returns to, either
 * writing them to the scene or reading them from it. Unset references and material slots that do
 * not exist are skipped, so the rest of the effect still runs.
 */
#include "face/effects/vfx_controller.h"

#include "platform/tween/shortcuts.h"

namespace quorva::face {

// Needs a set `renderer`; both callers check it first. With three own materials, indices 1 and 2
// pick a slot, while 3 and -1 give none.
AssetRef<Material> VFXController::MaterialOf(const ShaderPropertyChangeData& data) {
  if (data.materialIndex == 0) return data.renderer->OwnMaterial();
  const std::vector<AssetRef<Material>>& own = data.renderer->OwnMaterials();
  if (data.materialIndex < 0 || data.materialIndex >= static_cast<int>(own.size())) return nullptr;
  return own[static_cast<std::size_t>(data.materialIndex)];
}

void VFXController::Start() {
  OnStart.Emit();
  for (ShaderPropertyChangeData& data : shaderPropertyChangeDatas) {
    if (!data.renderer) continue;
    const AssetRef<Material> material = MaterialOf(data);
    if (!material) continue;
    if (data.propertyType == PropertyType::Float) {
      material->SetFloat(data.propertyName, data.defaultFloatValue);
    } else if (data.isUseStartColor) {
      // Overwrites the authored default, hence the non-const loop. The flag matters for colours
      // only; a float property has its default written regardless.
      data.defaultColorValue = material->GetColor(data.propertyName);
    } else {
      material->SetColor(data.propertyName, data.defaultColorValue);
    }
  }
  for (TransformChangeData& data : transformChangeDatas) {
    if (!data.transform) continue;
    if (data.isUseStartLocalPosition) {
      data.defaultLocalPosition = data.transform->LocalPosition();
    } else {
      data.transform->SetLocalPosition(data.defaultLocalPosition);
    }
  }
}

void VFXController::OnEnable() {
  // `isPlaying` is also an authored field, so an effect can be set to play as soon as it is
  // enabled.
  if (isPlaying) PlayVFX();
}

void VFXController::PlayVFX() { Switch(true); }

void VFXController::StopVFX() { Switch(false); }

// Does not check the current state: playing twice emits `OnPlay` twice and issues the tweens
// again. The flag is set before the event, so listeners already see the new state.
void VFXController::Switch(bool on) {
  isPlaying = on;
  (on ? OnPlay : OnStop).Emit();
  for (const Ref<ParticleSystem>& particle : particles) {
    if (!particle) continue;
    on ? particle->Play() : particle->Stop();
  }
  for (const ShaderPropertyChangeData& data : shaderPropertyChangeDatas) {
    const AssetRef<Material> material = data.renderer ? MaterialOf(data) : nullptr;
    if (!material) continue;
    const float seconds = on ? data.fadeInTime : data.fadeOutTime;
    if (data.propertyType == PropertyType::Float) {
      // Only the end value is passed. With default 0, target 1 and fades of 0.5 s and 2 s, playing
      // heads for 1 over 0.5 s and stopping for 0 over 2 s.
      TweenFloat(material, data.propertyName, on ? data.targetFloatValue : data.defaultFloatValue, seconds);
    } else {
      TweenColor(material, data.propertyName, on ? data.targetColorValue : data.defaultColorValue, seconds);
    }
  }
  for (const TransformChangeData& data : transformChangeDatas) {
    if (!data.transform) continue;
    TweenLocalPosition(data.transform, on ? data.targetLocalPosition : data.defaultLocalPosition,
                       on ? data.fadeInTime : data.fadeOutTime);
  }
  for (const Ref<AudioSource>& source : audioSources) {
    if (!source) continue;
    on ? source->Play() : source->Stop();
  }
}

}  // namespace quorva::face
