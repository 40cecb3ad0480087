#pragma once

#include <string>
#include <vector>

#include "content/animals/costume/animal_costume_container.h"
#include "core/behaviour/quorva_ar_vop_behavior.h"

namespace quorva::animals {

/// Collects the costume records that packages bring, and selects each node's pieces on the pet. A node that starts
/// before the pet has spawned waits for it. Only the next "AN2" node makes it forget the records.
/// The pieces that it makes are copies entered into the pet, which the pet's costume container keeps; they go with
/// the pet.
class AnimalCostumeDataManager final : public core::QuorvaARVOPBehavior {
 public:
  /// Throws at the first piece that lacks a record.
  void SetCostume(const std::string& nodeId, const std::vector<std::string>& textureKeys);
  Shared<CreatedCostumeData> CreateCostumeData(AnimalCostumeContainer& container, const std::string& textureKey) const;

 private:
  struct WaitingNode {
    std::string nodeId;
    std::vector<std::string> textureKeys;
  };

  void SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) override;
  void ContentReady(const std::string& nodeType, const std::string& nodeId) override;
  void ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                             const AssetRef<core::IVOPDataProperty>& vop) override;
  void ContentStart(const std::string& nodeType, const std::string& nodeId, const std::string& metaInfo) override;
  void ARObjectDestory(const std::string& /*nodeId*/) override { currentCostumeContainer = nullptr; }

  void OnARObjSummon(Arguments args);
  void AddMesh(const CostumeMeshObjectProperty& mesh);

  std::string ContentMainType = "AN2";
  Ref<AnimalCostumeContainer> currentCostumeContainer;
  std::vector<std::string> selectTextureKeys;  ///< Of the node that is loading.
  std::vector<WaitingNode> loadedNodeIds;

  // The first record of a key stays. The last is by texture key, the others by mesh key.
  OrderedMap<std::string, CostumeMeshObjectProperty> CostumeMeshDataByKey;
  OrderedMap<std::string, Shared<MeshTrianglesData>> costumeMeshTrianglesByKey;
  OrderedMap<std::string, CostumeMaterialProperty> CostumeMaterialDataByKey;
  OrderedMap<std::string, CostumeTextureProperty> CostumeTextureDataByKey;

  QUORVA_DESCRIBE(AnimalCostumeDataManager, QuorvaARVOPBehavior, Fields(ContentMainType));
};

}  // namespace quorva::animals
