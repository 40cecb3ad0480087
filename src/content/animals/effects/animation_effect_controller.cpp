/*
 * Makes the particle effects of each clip ahead of time and afterwards only switches them on and
 * off. Setting up a clip fills a table by animation key, which starting, ending and pausing look
 * up. The key of the running clip is kept beside the table, so that a pause reaches only the
 * effects that are playing.
 */
#include "content/animals/effects/animation_effect_controller.h"

#include "content/animals/settings/animation_setting_data.h"
#include "content/animals/skeleton.h"
#include "platform/render/particle_system.h"

namespace quorva::animals {

void AnimationEffectController::Set_Animation(const std::string& animKey, const AnimationInfo& animationInfo) {
  for (const AnimationEffectData& data : animationInfo.effectDatas) {
    if (!data.effectPrefab) continue;
    const Ref<SceneObject> effect =
        Instantiate(data.effectPrefab, FindOrMakeMount(GetTransform(), data.parentName, "Effect_Parent"));
    effect->GetTransform()->SetLocalPosition(data.localPosition);
    effect->GetTransform()->SetLocalEulerAngles(data.localEulerAngles);
    effect->GetTransform()->SetLocalScale(data.localScale);
    effect->SetActive(false);
    // Only a particle system on the effect's root object is recorded. Without one the effect stays
    // inactive, since the other methods work from this table.
    if (const auto particles = effect->GetComponent<ParticleSystem>()) effectObjByAnimKey[animKey].push_back(particles);
  }
}

void AnimationEffectController::Start_Animation(const std::string& animKey) {
  // Must come before `currentAnim` is set, because ending any known key empties that name. An
  // unknown key still ends the running effects.
  Clear_Effect();
  if (!effectObjByAnimKey.contains(animKey)) return;
  currentAnim = animKey;
  for (const Ref<ParticleSystem> particles : effectObjByAnimKey[animKey]) {
    particles->Owner()->SetActive(true);
    particles->Play();
  }
}

void AnimationEffectController::End_Animation(const std::string& animKey) {
  if (!effectObjByAnimKey.contains(animKey)) return;
  for (const Ref<ParticleSystem> particles : effectObjByAnimKey[animKey]) particles->Owner()->SetActive(false);
  currentAnim.clear();
}

void AnimationEffectController::Clear_Effect() {
  for (const auto& [animKey, effects] : effectObjByAnimKey) End_Animation(animKey);
}

void AnimationEffectController::OnNativeApplicationPause(bool isPause) {
  if (currentAnim.empty()) return;
  // The index adds no entry here, as `currentAnim` is only set to a key that the table holds.
  for (const Ref<ParticleSystem> particles : effectObjByAnimKey[currentAnim]) {
    isPause ? particles->Pause() : particles->Play();
  }
}

}  // namespace quorva::animals
