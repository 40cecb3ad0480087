#include "face/effects/vfx_controller.h"

#include "platform/tween/shortcuts.h"

namespace quorva::face {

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
  if (isPlaying) PlayVFX();
}

void VFXController::PlayVFX() {
  isPlaying = true;
  OnPlay.Emit();
  for (const Ref<ParticleSystem>& particle : particles) {
    if (particle) particle->Play();
  }
  for (const ShaderPropertyChangeData& data : shaderPropertyChangeDatas) {
    const AssetRef<Material> material = data.renderer ? MaterialOf(data) : nullptr;
    if (!material) continue;
    if (data.propertyType == PropertyType::Float) {
      TweenFloat(material, data.propertyName, data.targetFloatValue, data.fadeInTime);
    } else {
      TweenColor(material, data.propertyName, data.targetColorValue, data.fadeInTime);
    }
  }
  for (const TransformChangeData& data : transformChangeDatas) {
    if (data.transform) TweenLocalPosition(data.transform, data.targetLocalPosition, data.fadeInTime);
  }
  for (const Ref<AudioSource>& source : audioSources) {
    if (source) source->Play();
  }
}

void VFXController::StopVFX() {
  isPlaying = false;
  OnStop.Emit();
  for (const Ref<ParticleSystem>& particle : particles) {
    if (particle) particle->Stop();
  }
  for (const ShaderPropertyChangeData& data : shaderPropertyChangeDatas) {
    const AssetRef<Material> material = data.renderer ? MaterialOf(data) : nullptr;
    if (!material) continue;
    if (data.propertyType == PropertyType::Float) {
      TweenFloat(material, data.propertyName, data.defaultFloatValue, data.fadeOutTime);
    } else {
      TweenColor(material, data.propertyName, data.defaultColorValue, data.fadeOutTime);
    }
  }
  for (const TransformChangeData& data : transformChangeDatas) {
    if (data.transform) TweenLocalPosition(data.transform, data.defaultLocalPosition, data.fadeOutTime);
  }
  for (const Ref<AudioSource>& source : audioSources) {
    if (source) source->Stop();
  }
}

}  // namespace quorva::face
