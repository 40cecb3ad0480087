#pragma once

#include <map>
#include <string>

#include "content/face/aquarium/aqua_records.h"
#include "core/behaviour/quorva_ar_vop_behavior.h"
#include "platform/render/particle_settings.h"

namespace quorva {
class AudioSource;
class Material;
class MeshRenderer;
class ParticleSystem;
}  // namespace quorva

namespace quorva::aquarium {

/// The water that rises over the front camera's view from its bottom edge, and falls again, under the AR camera.
/// Its state goes out on `C_AQW`.
///
/// The water's template is addressed by child: 2 is the surface, moved along its local y; 4, 5 and 6 are the particles
/// of the rise, of the standing water and of the fall; 7 is the fog, a mesh renderer whose material has a colour
/// "_TintColor". A template without them is refused, and nothing is made.
/// The water is a copy of its template under the AR camera, destroyed with this controller.
class AquaEffectController final : public core::QuorvaARVOPBehavior {
 public:
  void On_Effect();
  void Off_Effect();
  /// For a toggle in the template.
  void AquaToggleTest(bool value);

  Ref<SceneObject> EffectObject() const { return currentEffectObj; }

  std::string ContentMainType = "AQW";
  float maxDuration = 6;  ///< Seconds of a full rise.

 private:
  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;
  void SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) override;
  void ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                             const AssetRef<core::IVOPDataProperty>& vop) override;
  void ContentStart(const std::string& nodeType, const std::string& nodeId, const std::string& metaInfo) override;

  void OnNativeToggle(Arguments args);
  bool CreateEffect();
  /// The view's lower and upper ends, in the AR camera's space, at the surface's distance.
  Vec2 ViewSpan() const;
  Task Rise();
  Task Fall();
  void SendState(bool isOn, bool isDone) const;
  void PlaySound(const AssetRef<AudioClip>& clip, bool looping) const;
  void TweenFog(Color color) const;
  static std::map<Ref<ParticleSystem>, ColorRange> StartColorsUnder(Ref<ParticleSystem> system);
  static void RestoreStartColors(const std::map<Ref<ParticleSystem>, ColorRange>& colors);
  static void MakeTransparent(Ref<ParticleSystem> system);

  Ref<AudioSource> audio_;
  AssetRef<Template> waterTemplate_;
  WaterEffectSounds sounds_;
  Ref<SceneObject> currentEffectObj;
  Ref<Transform> surface_;
  Ref<ParticleSystem> onParticle_;
  Ref<ParticleSystem> loopParticle_;
  Ref<ParticleSystem> offParticle_;
  AssetRef<Material> fogMaterial_;
  bool isWaterOn = false;
  bool isWaterOff = false;
  bool isDone = false;
  Color orgFogColor;
  TaskHandle effectCoroutine;
  bool isEffectStart = false;
  float middleY = 0;
  std::map<Ref<ParticleSystem>, ColorRange> loopParticleColorDatas;
  std::map<Ref<ParticleSystem>, ColorRange> offParticleColorDatas;

  QUORVA_DESCRIBE(AquaEffectController, QuorvaARVOPBehavior, Fields(ContentMainType, maxDuration),
                  Methods(On_Effect, Off_Effect, AquaToggleTest));
};

}  // namespace quorva::aquarium
