/*
 * Switches a pet's costume pieces on and off and keeps its body in step with them. Each change of
 * a slot is followed by a rebuild of the body mesh from the masks of the worn pieces and by a new
 * selection of blend keys, which LateUpdate then writes to the body. Pieces taken off are only
 * deactivated and stay filed by texture key, so they can be worn again without being made anew.
 */
#include "content/animals/costume/animal_costume_container.h"

#include "content/animals/costume/body_mask.h"
#include "content/animals/skeleton.h"
#include "core/bus/message_customer.h"

namespace quorva::animals {

void AnimalCostumeContainer::Awake() {
  for (const ECostumeType slot : EnumValues<ECostumeType>()) SelectedCostume[slot] = nullptr;
  originalMesh = baseMeshRenderer->sharedMesh;
  // Masking rewrites triangles and colours, so it works on a clone; originalMesh stays whole as
  // the source for each rebuild.
  baseMeshRenderer->sharedMesh = originalMesh->Clone();
  IsInit = true;
}

/// In every frame, because clips may write the same bones and shapes.
void AnimalCostumeContainer::LateUpdate() {
  // Deselected keys are still in the map, and that is what brings their shapes back to 0 and the
  // ears back to full size.
  for (const auto& [name, key] : m_CostumeBlendShapeKeys) {
    if (name == "hide") {
      ShowEars(2, !key.selected);
    } else if (key.shape >= 0) {
      baseMeshRenderer->SetBlendShapeWeight(key.shape, key.selected ? 100 : 0);
    }
  }
}

void AnimalCostumeContainer::SetCostume_Create(const std::string& nodeId, Shared<CreatedCostumeData> data) {
  if (!data) return LogError("costumeData is null");
  createdCostumeByKey.try_emplace(data->textureKey, data);
  SetCostume(nodeId, data->textureKey);
}

void AnimalCostumeContainer::SetCostume(const std::string& nodeId, const std::string& textureKey) {
  if (!IsCreatedCostume(textureKey)) return LogError("textureKey is Contain");
  const Shared<CreatedCostumeData> piece = createdCostumeByKey.at(textureKey);
  // Has to be read before TakeOff empties the slot. With A on the head, choosing B swaps them;
  // choosing B again finds it worn, leaves the slot empty and tells the host.
  const bool wasWorn = SelectedCostume[piece->costumeType] == piece;

  TakeOff(piece->costumeType);
  if (wasWorn) {
    core::MessageCustomer_Base::SendEventMessage(core::C_Native::Cb_ToggleNodeCancel, nodeId);
  } else {
    piece->SetActive(true);
    SelectedCostume[piece->costumeType] = piece;
  }
  Set_MeshMaskData();
  SelectBlendKeys();
}

void AnimalCostumeContainer::ClearCostumePart(ECostumeType slot) {
  TakeOff(slot);
  Set_MeshMaskData();
  SelectBlendKeys();
}

void AnimalCostumeContainer::ClearCostumes() {
  // Awake gave each slot an entry, so TakeOff overwrites values during this walk and adds no keys.
  for (const auto& [slot, piece] : SelectedCostume) TakeOff(slot);
  baseMeshRenderer->sharedMesh->Edit().subMeshes = originalMesh->Data().subMeshes;
  SelectBlendKeys();
}

void AnimalCostumeContainer::TakeOff(ECostumeType slot) {
  if (const Shared<CreatedCostumeData> piece = std::exchange(SelectedCostume[slot], nullptr)) piece->SetActive(false);
}

void AnimalCostumeContainer::Set_MeshMaskData() {
  if (!IsInit) return LogError("Init Not yet!");
  std::vector<Shared<MeshTrianglesData>> masks;
  for (const auto& [slot, piece] : SelectedCostume) {
    if (piece && piece->bodyMaskData) masks.push_back(piece->bodyMaskData);
  }
  // Starts from the original mesh each time, so triangles hidden by a piece that has come off
  // return.
  ApplyBodyMasks(*originalMesh, masks, *baseMeshRenderer->sharedMesh);
}

void AnimalCostumeContainer::SelectBlendKeys() {
  // Clearing all flags first lets a key shared by two pieces stay on when just one of them is
  // removed.
  for (auto& [name, key] : m_CostumeBlendShapeKeys) key.selected = false;
  for (const auto& [slot, piece] : SelectedCostume) {
    if (!piece) continue;
    for (const std::string& name : piece->blendShapeKeys) {
      if (!name.empty()) m_CostumeBlendShapeKeys[name] = {originalMesh->BlendShapeIndex(name), true};
    }
  }
}

void AnimalCostumeContainer::SetActiveEars(bool active) { ShowEars(earBones.size(), active); }

void AnimalCostumeContainer::ShowEars(std::size_t count, bool shown) {
  for (std::size_t i = 0; i < std::min(count, earBones.size()); ++i) earBones[i]->SetLocalScale(Vec3(shown ? 1 : 0));
}

Ref<Transform> AnimalCostumeContainer::FindBone(const std::string& name) const {
  return FindBoneBelow(animalTransform, [&](std::string_view candidate) { return candidate == name; });
}

Ref<Transform> AnimalCostumeContainer::GetCostumeParent(const std::string& name) {
  if (animalTransform->Name() == name && !animalTransform->GetComponent<Renderer>()) return animalTransform;
  if (const Ref<Transform> bone = FindBone(name)) return bone;
  // Skinned pieces ask for "CostumeParent" on purpose, so not finding it is no cause for a
  // warning.
  if (name != "CostumeParent") LogWarning("\"{}\" has no bone \"{}\" to hang a costume on", Name(), name);
  return SceneObject::Create("CostumeParent", GetTransform())->GetTransform();
}

std::vector<Ref<Transform>> AnimalCostumeContainer::GetBones(const std::vector<std::string>& names) const {
  std::vector<Ref<Transform>> bones;
  for (const std::string& name : names) {
    // The empty entry stays in the list, because the skin refers to bones by position.
    if (!bones.emplace_back(FindBone(name))) LogError("notFind Bone {}", name);
  }
  return bones;
}

}  // namespace quorva::animals
