#pragma once

#include <optional>

#include "content/animals/spawning/animal_records.h"
#include "content/animals/spawning/animal_spawner.h"

namespace quorva::animals {

class SummonedAnimalManager;

struct OldAnimalVOPData {
  std::optional<BaseAnimalProperty> animalProperty;
  std::optional<AnimalSpawnData> spawnData;
};

/// The zoo content, "ANB": one animal without a facade, from the objects "BaseAnimal" and "AnimalSpawnData".
/// An `AnimalAnimationDataManager` beside it gives the animal its motions.
/// It keeps copies of the node's records, and with them the animal's template, until the animal goes.
class OldAnimalZooController final : public AnimalSpawner {
 public:
  OldAnimalZooController() : AnimalSpawner("ANB") {}

  Ref<SummonedAnimalManager> currentAnimal;

 private:
  void ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                             const AssetRef<core::IVOPDataProperty>& vop) override;
  bool HasAnimalRecord() const override { return CurrentVOPData.animalProperty.has_value(); }
  void ClearRecords() override { CurrentVOPData = {}; }
  void Create_CurrentAnimal() override;
  void PoseForPreview() override;
  void OnActiveShadow() override { SetPartActive("AndyBlobShadow", true); }

  std::string EventChannel;  ///< Not read.
  OldAnimalVOPData CurrentVOPData;

  QUORVA_DESCRIBE(OldAnimalZooController, AnimalSpawner, Fields(EventChannel));
};

}  // namespace quorva::animals
