#pragma once

#include <string>

#include "content/animals/animal_type.h"
#include "core/behaviour/vop_data_property.h"

/// The package objects that carry an animal. The shell holds each from its package's loading to its unloading; the
/// spawners keep copies of the records, and with them the animal's template, until the animal goes.
namespace quorva::animals {

struct AnimalVOP {
  EAnimalType AnimalType{};
  AssetRef<Template> AnimalPrefab;  ///< Its root carries an `AnimalManager`.

  QUORVA_DESCRIBE(AnimalVOP, void, Fields(AnimalType, AnimalPrefab));
};

struct BaseAnimalProperty {
  std::string objectId;
  AssetRef<Template> basePrefab;  ///< Its root carries a `SummonedAnimalManager`.

  QUORVA_DESCRIBE(BaseAnimalProperty, void, Fields(objectId, basePrefab));
};

/// How an animal is previewed.
struct AnimalSpawnData {
  Vec3 position;     ///< From the camera, along its axes. A pet ignores y.
  Vec3 eulerAngles;  ///< Not read.
  Vec3 scale{1};

  QUORVA_DESCRIBE(AnimalSpawnData, void, Fields(position, eulerAngles, scale));
};

/// A pet, tagged "Animal".
class AnimalVOPProperty final : public core::VOPDataProperty<AnimalVOP> {
  QUORVA_DESCRIBE(AnimalVOPProperty, VOPDataProperty);
};

/// A zoo animal, tagged "BaseAnimal".
class BaseAnimalVOPProperty final : public core::VOPDataProperty<BaseAnimalProperty> {
  QUORVA_DESCRIBE(BaseAnimalVOPProperty, VOPDataProperty);
};

/// Tagged "AnimalSpawnData".
class AnimalSpawnDataVOPProperty final : public core::VOPDataProperty<AnimalSpawnData> {
  QUORVA_DESCRIBE(AnimalSpawnDataVOPProperty, VOPDataProperty);
};

}  // namespace quorva::animals
