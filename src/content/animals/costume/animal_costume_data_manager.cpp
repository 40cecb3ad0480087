/*
 * Files the costume records of a loading node by key and turns them into pieces on the pet.
 * ContentReady starts a fresh list of texture keys, ContentMainVOPConvert fills it along with the
 * record maps, and ContentStart selects the listed pieces. While there is no pet container the
 * selection is queued, and the spawn message replays the queue in order. Pieces are built on first
 * use and afterwards only toggled through the container.
 */
#include "content/animals/costume/animal_costume_data_manager.h"

#include "content/animals/costume/body_mask.h"

namespace quorva::animals {
namespace {

template <class Record>
const Record& Require(const OrderedMap<std::string, Record>& records, const std::string& key, std::string_view tag) {
  const Record* const record = records.Find(key);
  if (!record) Fail("no package has brought a \"{}\" object for \"{}\"", tag, key);
  return *record;
}

}  // namespace

void AnimalCostumeDataManager::SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) {
  QuorvaARVOPBehavior::SubscriptionBaseEventMessage(customer);
  customer.Subscription_EventMessage(core::C_ARPlaneSpawn::Cb_ARSpawn, this, &AnimalCostumeDataManager::OnARObjSummon);
}

void AnimalCostumeDataManager::ContentReady(const std::string& nodeType, const std::string&) {
  // Cleared for every node type, so that a node selects just the variants it brought itself; the
  // records below outlive it until the next main node.
  selectTextureKeys.clear();
  if (nodeType != ContentMainType) return;
  CostumeMeshDataByKey.clear();
  costumeMeshTrianglesByKey.clear();
  CostumeMaterialDataByKey.clear();
  CostumeTextureDataByKey.clear();
  loadedNodeIds.clear();
  // Without a container, nodes that start from here on are queued until the new pet spawns.
  currentCostumeContainer = nullptr;
}

void AnimalCostumeDataManager::ContentMainVOPConvert(const std::string&, const std::string&,
                                                     const AssetRef<core::IVOPDataProperty>& vop) {
  if (vop->VOPTag == "CostumeMesh") {
    AddMesh(vop->VOPData().As<CostumeMeshObjectProperty>());
  } else if (vop->VOPTag == "CostumeMaterial") {
    const auto material = vop->VOPData().As<CostumeMaterialProperty>();
    CostumeMaterialDataByKey.TryAdd(material.costumeMeshKey, material);
  } else if (vop->VOPTag == "CostumeTexture") {
    // Listed even if its record is already filed: a node that brings a known variant must still
    // select it.
    selectTextureKeys.push_back(vop->VOPName);
    CostumeTextureDataByKey.TryAdd(vop->VOPName, vop->VOPData().As<CostumeTextureProperty>());
  }
}

void AnimalCostumeDataManager::AddMesh(const CostumeMeshObjectProperty& mesh) {
  // The mesh is filed before its mask is parsed, so a mask text that throws leaves the piece
  // usable, without a mask. A repeated key returns here and keeps the first mesh and mask
  // together.
  if (!CostumeMeshDataByKey.TryAdd(mesh.ObjectKey, mesh) || !mesh.meshMaskText) return;
  Guarded("A costume's mask",
          [&] { costumeMeshTrianglesByKey.TryAdd(mesh.ObjectKey, ParseBodyMask(*mesh.meshMaskText)); });
}

void AnimalCostumeDataManager::ContentStart(const std::string&, const std::string& nodeId, const std::string&) {
  SetCostume(nodeId, selectTextureKeys);
}

void AnimalCostumeDataManager::OnARObjSummon(Arguments args) {
  const auto spawned = args[0].Or<Ref<SceneObject>>();
  if (!spawned) return;
  currentCostumeContainer = spawned->GetComponentInChildren<AnimalCostumeContainer>(Inactive::Include);
  // Takes the whole queue, so it ends up empty even if the spawned object has no costume
  // container; the waiting nodes are then dropped.
  for (const WaitingNode& node : std::exchange(loadedNodeIds, {})) {
    if (currentCostumeContainer) Guarded("A waiting costume", [&] { SetCostume(node.nodeId, node.textureKeys); });
  }
}

void AnimalCostumeDataManager::SetCostume(const std::string& nodeId, const std::vector<std::string>& textureKeys) {
  if (!currentCostumeContainer) return loadedNodeIds.push_back({nodeId, textureKeys});
  for (const std::string& key : textureKeys) {
    // A key's first selection builds the piece and puts it on, a second takes it off and a third
    // wears the same object again. If building throws, the keys before it in the list stay
    // applied.
    if (currentCostumeContainer->IsCreatedCostume(key)) {
      currentCostumeContainer->SetCostume(nodeId, key);
    } else {
      currentCostumeContainer->SetCostume_Create(nodeId, CreateCostumeData(*currentCostumeContainer, key));
    }
  }
}

Shared<CreatedCostumeData> AnimalCostumeDataManager::CreateCostumeData(AnimalCostumeContainer& container,
                                                                       const std::string& textureKey) const {
  const auto& texture = Require(CostumeTextureDataByKey, textureKey, "CostumeTexture");
  const std::string& meshKey = texture.costumeMeshKey;
  const auto& mesh = Require(CostumeMeshDataByKey, meshKey, "CostumeMesh");
  const auto& material = Require(CostumeMaterialDataByKey, meshKey, "CostumeMaterial");

  // The piece enters the pet last: it may bring bones of the same names, and a failure must leave nothing behind.
  Ref<SceneObject> piece = mesh.prefab->Root()->CopyDormant();
  // Looks at `piece` by reference on leaving. The std::exchange in the return statement moves the
  // object out first, so the finished piece isn't destroyed, while a throw before that point still
  // finds the copy here.
  const ScopeExit discard([&] { DestroyImmediate(piece); });
  if (const auto skin = piece->GetComponentInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
    skin->bones = container.GetBones(mesh.rootBoneNames);
  }
  core::MaterialDataSetter::SetRendererMaterials(piece->GetComponentInChildren<Renderer>(Inactive::Include),
                                                 material.materialDataList, material.unchangingTextures,
                                                 texture.mainTexture);
  // A skinned piece follows the bones bound above and needs no particular bone as its parent; a
  // rigid one moves only with the bone it hangs on.
  piece->Enter(container.GetCostumeParent(mesh.rootBoneNames.empty() ? mesh.parentName : "CostumeParent"));

  const Shared<MeshTrianglesData>* const mask = costumeMeshTrianglesByKey.Find(meshKey);
  return MakeShared<CreatedCostumeData>(CreatedCostumeData{meshKey, textureKey, mesh.blendShapeKey, mesh.costumeType,
                                                           std::exchange(piece, {}), mask ? *mask : nullptr});
}

}  // namespace quorva::animals
