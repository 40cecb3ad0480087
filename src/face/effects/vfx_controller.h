#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/scene/event.h"

namespace quorva::face {

/// `VFXController::PropertyType`.
QUORVA_ENUM(VFXPropertyType, Float, Color);

/// One effect of an expression: particles, sounds, material properties and local positions that it plays and
/// stops together, with authored lists called at each step.
/// Everything that it drives is authored with it and only referred to; a material that it changes is the renderer's.
class VFXController : public Behaviour {
 public:
  using PropertyType = VFXPropertyType;

  /// A material property that fades to its target while the effect plays, and back after.
  struct ShaderPropertyChangeData {
    std::string label = "no name";
    Ref<Renderer> renderer;
    int materialIndex = 0;  ///< 0 is the renderer's own material; another, that slot of its own copies.
    PropertyType propertyType = PropertyType::Float;
    std::string propertyName;
    float defaultFloatValue = 0;
    float targetFloatValue = 0;
    bool isUseStartColor = false;  ///< Takes the default from the material on the first frame.
    Color defaultColorValue;
    Color targetColorValue;
    float fadeInTime = 0;  ///< Seconds.
    float fadeOutTime = 0;

    QUORVA_DESCRIBE(ShaderPropertyChangeData, void,
                    Fields(label, renderer, materialIndex, propertyType, propertyName, defaultFloatValue,
                           targetFloatValue, isUseStartColor, defaultColorValue, targetColorValue, fadeInTime,
                           fadeOutTime));
  };

  /// A local position that moves to its target while the effect plays, and back after.
  struct TransformChangeData {
    std::string label = "no name";
    Ref<Transform> transform;
    bool isUseStartLocalPosition = false;
    Vec3 defaultLocalPosition;
    Vec3 targetLocalPosition;
    float fadeInTime = 0;
    float fadeOutTime = 0;

    QUORVA_DESCRIBE(TransformChangeData, void,
                    Fields(label, transform, isUseStartLocalPosition, defaultLocalPosition, targetLocalPosition,
                           fadeInTime, fadeOutTime));
  };

  virtual void PlayVFX();
  virtual void UpdateVFX() { OnUpdate.Emit(); }
  virtual void StopVFX();

  bool IsPlaying() const { return isPlaying; }

  Event<> OnStart, OnPlay, OnUpdate, OnStop, OnDestroyObejct;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override { OnDestroyObejct.Emit(); }

 private:
  /// None for a slot that the renderer lacks.
  static AssetRef<Material> MaterialOf(const ShaderPropertyChangeData& data);
  /// Plays or stops the particles and sounds, and tweens each shader property and local position to its target over
  /// its fade-in time, or back to its default over its fade-out time.
  void Switch(bool on);

  bool isPlaying = false;
  std::vector<Ref<ParticleSystem>> particles;
  std::vector<ShaderPropertyChangeData> shaderPropertyChangeDatas;
  std::vector<TransformChangeData> transformChangeDatas;
  std::vector<Ref<AudioSource>> audioSources;

  QUORVA_DESCRIBE(VFXController, Behaviour,
                  Fields(OnStart, OnPlay, OnUpdate, OnStop, OnDestroyObejct, isPlaying, particles,
                         shaderPropertyChangeDatas, transformChangeDatas, audioSources),
                  Methods(PlayVFX, UpdateVFX, StopVFX));
};

}  // namespace quorva::face
