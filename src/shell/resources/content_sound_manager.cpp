/*
 * Looks clips up by group and name in the table that a package delivers, and plays each through a
 * new audio source. Sounds start at once and are handed to a `Game_Audio`. Music goes through a
 * cross-fade with two slots: `incoming_` waits while `currentBGMAudio` fades out, and then takes
 * its place. `EndCrossFade` has to run before either slot is changed from outside that task.
 */
#include "shell/resources/content_sound_manager.h"

#include "core/behaviour/singleton.h"
#include "core/util/audio_fades.h"
#include "core/util/bones.h"

namespace quorva::shell {
namespace {

constexpr std::string_view SOUND_VOP_TAG = "CONTENT_SOUND";
constexpr const char* BGM_GROUP_NAME = "BGM";
constexpr float kFadeSeconds = 0.5f;

Ref<Transform> MusicParent() {
  static Ref<SceneObject> ownRoot;
  // Asked at each call, so a parent that is set later is used from the next music on. The root of
  // its own is made only when none is provided, and is then shared by later calls.
  if (const Ref<Transform> provided = ContentSoundManager::musicParent()) return provided;
  if (!ownRoot) ownRoot = SceneObject::Create("[Music]");
  ownRoot->SetPersistent(true);
  return ownRoot->GetTransform();
}

void DestroyObjectOf(Ref<AudioSource> source) {
  if (source) Destroy(source->Owner());
}

}  // namespace

void ContentSoundManager::Awake() {
  if (!core::ClaimInstance(Instance, this)) return;
  // The text is the start of the name that `PlayBGM` gives its sources. Music left playing by an
  // earlier manager is found by it and becomes the current one, so that the next `PlayBGM` can
  // fade it out instead of playing over it.
  const Ref<Transform> music = core::UtilFunctions::RecursiveFindBone(MusicParent(), "[Current Content");
  if (music) currentBGMAudio = music->GetComponent<AudioSource>();
}

void ContentSoundManager::ContentMainVOPConvert(const std::string&, const std::string&,
                                                const AssetRef<core::IVOPDataProperty>& vop) {
  const auto sounds = vop.As<ContentSoundVOPProperty>();
  if (sounds && sounds->VOPTag == SOUND_VOP_TAG) sounds_ = sounds->m_VOPData;
}

void ContentSoundManager::PlayBGM(const std::string& name) {
  const AssetRef<AudioClip> clip = FindClip(BGM_GROUP_NAME, name);
  // Leaves before anything is touched: with an unknown name the present music plays on.
  if (!clip) return LogError("Sound is Not contains - BGM / {}", name);
  EndCrossFade();
  incoming_ = MakeSource(fmt::format("[Current Content {0} BGM]", name), MusicParent(), BGM_GROUP_NAME, clip);
  incoming_->loop = true;
  crossFade_ = StartTask(CrossFade());
}

Task ContentSoundManager::CrossFade() {
  co_await core::UtilFunctions::AudioFadeOut(currentBGMAudio, kFadeSeconds);
  // The inner exchange empties `incoming_` and the outer one makes that source current, handing
  // back the old one to be destroyed. From here `EndCrossFade` finds no waiting source, so it
  // cannot destroy the music that has just taken over.
  DestroyObjectOf(std::exchange(currentBGMAudio, std::exchange(incoming_, nullptr)));
  co_await core::UtilFunctions::AudioFadeIn(currentBGMAudio, kFadeSeconds);
}

void ContentSoundManager::EndCrossFade() {
  // The task is stopped first, or it could go on to use the source destroyed below. If a fade of
  // 0.5 s out and 0.5 s in is ended at 0.3 s, the waiting music goes and the old stays; at 0.7 s
  // the new one is already current and stays.
  crossFade_.Stop();
  DestroyObjectOf(std::exchange(incoming_, nullptr));
}

void ContentSoundManager::ClearBGM() {
  LogError("ClearBGM!!");
  EndCrossFade();
  DestroyObjectOf(std::exchange(currentBGMAudio, nullptr));
}

Ref<Game_Audio> ContentSoundManager::PlaySound(const std::string& group, const std::string& name,
                                               Ref<Transform> playPos, bool isChildSpawn, bool looping) {
  const AssetRef<AudioClip> clip = FindClip(group, name);
  if (!clip) {
    LogError("Sound is Not contains - {}{}", group, name);
    return nullptr;
  }
  const Ref<AudioSource> source = MakeSource(name + "_Sound", isChildSpawn ? playPos : GetTransform(), group, clip);
  source->GetTransform()->SetPosition((playPos ? playPos : GetTransform())->Position());
  // Fully positional with a `playPos`, and flat without one, when the manager's own position is
  // used.
  source->spatialBlend = playPos ? 1 : 0;
  source->loop = looping;
  source->Play();

  const Ref<Game_Audio> sound = source->AddComponent<Game_Audio>();
  sound->SetAutoDestroy(!looping);
  return sound;
}

AssetRef<AudioClip> ContentSoundManager::FindClip(const std::string& group, const std::string& name) const {
  // An unknown group and an unknown name both give null, which the callers log.
  const auto* const clips = sounds_.audioGroupDict.Find(group);
  return clips && clips->Contains(name) ? clips->At(name) : nullptr;
}

Ref<AudioSource> ContentSoundManager::MakeSource(std::string objectName, Ref<Transform> parent,
                                                 const std::string& group, AssetRef<AudioClip> clip) const {
  const Ref<AudioSource> source = SceneObject::Create(std::move(objectName), parent)->AddComponent<AudioSource>();
  source->playOnAwake = false;
  source->outputMixer = sounds_.audioMixer;
  source->outputGroup = group;
  source->SetClip(std::move(clip));
  return source;
}

}  // namespace quorva::shell
