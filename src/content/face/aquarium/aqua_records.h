#pragma once

#include "content/animals/animal_type.h"
#include "core/behaviour/vop_data_property.h"
#include "platform/audio/audio_clip.h"

/// The aquarium's package objects. The shell holds each from its package's loading to its unloading; the aquarium's
/// components borrow them, and keep copies of the records that they need.
namespace quorva::aquarium {

/// The sea animal of a package, tagged "AquaAnimal".
struct AquaAnimalVOP {
  float SpawnDistance = 0;  ///< Metres in front of the face anchor; also the outro's distance.
  animals::EAnimalType AnimalType{};
  AssetRef<Template> AnimalPrefab;  ///< Its root carries an `AquaAnimalManager`.

  QUORVA_DESCRIBE(AquaAnimalVOP, void, Fields(SpawnDistance, AnimalType, AnimalPrefab));
};

/// How the animal swims, tagged "AquaMoveData". Copied by name into its `AquaAnimal_MoveController`; speeds are in
/// metres per frame, times the animal's scale.
struct AquaAnimalMoveData {
  float currentRotateSpeed = 0;  ///< Degrees per frame toward the target.
  float maxMoveSpeed = 0.7f;
  float minMoveSpeed = 0.2f;
  float defaultMoveSpeed = 0.25f;  ///< For a run too short to speed up.
  float maxRotateSpeed = 1.5f;
  float decelerationSpeed = 0.5f;  ///< Lost per second while turning.
  float accelerationSpeed = 1;
  float referenceAngle = 10;  ///< Degrees; beyond it the animal counts as turning.
  float referenceDistance = 0.1f;
  float decelerationDistance = 1;
  float accelerationDistance = 1;

  QUORVA_DESCRIBE(AquaAnimalMoveData, void,
                  Fields(currentRotateSpeed, maxMoveSpeed, minMoveSpeed, defaultMoveSpeed, maxRotateSpeed,
                         decelerationSpeed, accelerationSpeed, referenceAngle, referenceDistance, decelerationDistance,
                         accelerationDistance));
};

/// The water's three sounds.
struct WaterEffectSounds {
  AssetRef<AudioClip> onSound;    ///< Rising.
  AssetRef<AudioClip> offSound;   ///< Falling.
  AssetRef<AudioClip> loopSound;  ///< Standing.

  QUORVA_DESCRIBE(WaterEffectSounds, void, Fields(onSound, offSound, loopSound));
};

/// The water and the swim path, tagged "AquaEnvironment".
struct AquaEnvironmentObjectData {
  AssetRef<Template> pathObjPrefab;     ///< Holds a `PathTween` somewhere under its root.
  AssetRef<Template> waterEffetPrefab;  ///< See `AquaEffectController` for the children it needs.
  WaterEffectSounds waterEffSoundsData;

  QUORVA_DESCRIBE(AquaEnvironmentObjectData, void, Fields(pathObjPrefab, waterEffetPrefab, waterEffSoundsData));
};

class AquaAnimalVOPProperty final : public core::VOPDataProperty<AquaAnimalVOP> {
  QUORVA_DESCRIBE(AquaAnimalVOPProperty, VOPDataProperty);
};

class AquaAnimalMoveDataVOPProperty final : public core::VOPDataProperty<AquaAnimalMoveData> {
  QUORVA_DESCRIBE(AquaAnimalMoveDataVOPProperty, VOPDataProperty);
};

class AquaEnvironmentObjectVOPProperty final : public core::VOPDataProperty<AquaEnvironmentObjectData> {
  QUORVA_DESCRIBE(AquaEnvironmentObjectVOPProperty, VOPDataProperty);
};

}  // namespace quorva::aquarium
