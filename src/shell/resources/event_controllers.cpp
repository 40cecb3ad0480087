/*
 * Turns event ids into calls on the sound and effect managers, using the entries set on each
 * controller. The id selects an entry, its parent is resolved, and the manager spawns the object.
 * Only lasting objects are remembered by id, so that a later event can end them. The managers'
 * `Instance` must exist by the time a known id is spawned.
 */
#include "shell/resources/event_controllers.h"

#include <algorithm>

#include "core/util/audio_fades.h"
#include "core/util/bones.h"
#include "platform/tween/shortcuts.h"
#include "shell/resources/content_effect_manager.h"
#include "shell/resources/content_sound_manager.h"

namespace quorva::shell {
namespace {

constexpr float kEndSeconds = 0.3f;

void ResolveParent(SpawnEntityEventInfo& info, Ref<Transform> controller) {
  // `info` is the controller's own entry, so a parent found by name is kept for later events. One
  // that is not found stays null and is looked for again next time.
  if (!info.creationParent)
    info.creationParent = core::UtilFunctions::RecursiveFindBoneEqual(controller, info.creationParentName);
}

}  // namespace

void SoundEventController::FindParent(SpawnEntityEventInfo& info) const { ResolveParent(info, GetTransform()); }

void SoundEventController::SpawnSound(const std::string& soundId) {
  const auto info = std::ranges::find(eventInfos, soundId, &SpawnEntityEventInfo::eventId);
  if (info == eventInfos.end()) return;
  FindParent(*info);
  const Ref<Game_Audio> sound = ContentSoundManager::Instance->PlaySound(
      groupName, info->uniqueId, info->creationParent, info->isCreationChild, !info->isVolatility);
  Ref<AudioSource>& kept = spawnedSoundList[soundId];
  // The former sound goes whatever came of the new one, even if its clip was missing or it plays
  // only once.
  if (kept) Destroy(kept->Owner());
  kept = sound && !info->isVolatility ? sound->GetComponent<AudioSource>() : nullptr;
}

void SoundEventController::DesroySound(const std::string& soundId) {
  // Forgotten before the fade begins, so a second stop does nothing, and a new sound under this id
  // can start without cutting the fading one short.
  const Ref<AudioSource> source = std::exchange(spawnedSoundList[soundId], nullptr);
  if (!source) return;
  // Ownerless, so that the sound ends even if this object is deactivated first.
  StartOwnerlessTask(
      core::UtilFunctions::AudioFadeOut(source, kEndSeconds, [object = source->Owner()] { Destroy(object); }));
}

void VFXEventController::SpawnEffect(const std::string& eventId) {
  const auto info = std::ranges::find(effectEventInfos, eventId, &SpawnEntityEventInfo::eventId);
  if (info == effectEventInfos.end() || spawnedEffectList[eventId]) return;
  ResolveParent(*info, GetTransform());
  // An effect needs its parent for a position even when it is not spawned as its child, so unlike
  // a sound it is not started without one.
  if (!info->creationParent) {
    LogError("effect \"{}\" has no parent \"{}\" under {}", eventId, info->creationParentName, Owner()->Name());
    return;
  }
  const Ref<SceneObject> effect = ContentEffectManager::Instance->PlayVFX(
      info->uniqueId, info->creationParent->Position(), info->isVolatility,
      info->isCreationChild ? info->creationParent : nullptr, info->useParentPos);
  if (!info->isVolatility) spawnedEffectList[eventId] = effect;
}

void VFXEventController::DestroyEffect(const std::string& eventId) {
  // The entry stays during the 0.3 s of shrinking, so `SpawnEffect` ignores this id until the
  // object is gone.
  const Ref<SceneObject> effect = spawnedEffectList[eventId];
  if (!effect) return;
  KillTweens(effect->GetTransform());
  TweenScale(effect->GetTransform(), Vec3(0), kEndSeconds).OnComplete([effect] { Destroy(effect); });
}

}  // namespace quorva::shell
