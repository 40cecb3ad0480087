#pragma once

#include <optional>

#include "content/animals/spawning/animal_records.h"
#include "content/animals/spawning/animal_spawner.h"

namespace quorva::animals {

class AnimalManager;

struct AnimalVOPData {
  std::optional<AnimalVOP> baseVop;
  std::optional<AnimalSpawnData> spawnData;
};

/// The pet content, "AN2": one animal that looks at the user, from the objects "Animal" and "AnimalSpawnData".
/// It keeps copies of the node's records, and with them the animal's template, until the animal goes.
class AnimalContentManager final : public AnimalSpawner {
 public:
  AnimalContentManager() : AnimalSpawner("AN2") {}

  Ref<AnimalManager> CurrentAnimal;

 private:
  void ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                             const AssetRef<core::IVOPDataProperty>& vop) override;
  bool HasAnimalRecord() const override { return CurrentVOPData.baseVop.has_value(); }
  void ClearRecords() override;
  void Create_CurrentAnimal() override;
  void PoseForPreview() override;
  void OnActiveShadow() override;

  AnimalVOPData CurrentVOPData;

  QUORVA_DESCRIBE(AnimalContentManager, AnimalSpawner);
};

}  // namespace quorva::animals
