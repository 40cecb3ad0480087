#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/base/ordered_map.h"

namespace quorva::shell {

/// A sound or an effect that an event, such as one of an animation, asks for by id.
struct SpawnEntityEventInfo {
  std::string uniqueId;  ///< Its name in the manager's table.
  std::string eventId;
  Ref<Transform> creationParent;
  std::string creationParentName;  ///< Looked for under the controller, if there is no `creationParent`.
  bool isCreationChild = false;
  bool isVolatility = true;  ///< Plays once, and is not remembered.
  bool useParentPos = true;

  QUORVA_DESCRIBE(SpawnEntityEventInfo, void,
                  Fields(uniqueId, eventId, creationParent, creationParentName, isCreationChild, isVolatility,
                         useParentPos));
};

/// Plays the `ContentSoundManager`'s sounds by event id. An unknown id is ignored.
/// It keeps each lasting sound that it started, by id, until the next one of that id or its stop destroys it.
class SoundEventController : public Behaviour {
 public:
  /// Replaces the sound that is kept under the same id.
  virtual void SpawnSound(const std::string& soundId);

  /// Fades a kept sound out.
  virtual void DesroySound(const std::string& soundId);

 protected:
  void FindParent(SpawnEntityEventInfo& info) const;

  std::string groupName = "Default";
  std::vector<SpawnEntityEventInfo> eventInfos;
  OrderedMap<std::string, Ref<AudioSource>> spawnedSoundList;

 private:
  QUORVA_DESCRIBE(SoundEventController, Behaviour, Fields(groupName, eventInfos), Methods(SpawnSound, DesroySound));
};

/// Spawns the `ContentEffectManager`'s effects by event id. An unknown id is ignored.
/// It keeps each lasting effect that it started, by id, until its stop destroys it; meanwhile that id starts none.
class VFXEventController final : public Behaviour {
 public:
  /// Does nothing while an effect is kept under the same id.
  void SpawnEffect(const std::string& eventId);

  /// Shrinks a kept effect away.
  void DestroyEffect(const std::string& eventId);

 private:
  std::vector<SpawnEntityEventInfo> effectEventInfos;
  OrderedMap<std::string, Ref<SceneObject>> spawnedEffectList;

  QUORVA_DESCRIBE(VFXEventController, Behaviour, Fields(effectEventInfos), Methods(SpawnEffect, DestroyEffect));
};

}  // namespace quorva::shell
