#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/animals/costume/costume_records.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace quorva::animals {

/// A piece that has been made for a pet. The container shares it by key and by slot; the piece's object is the pet's,
/// and goes with it.
struct CreatedCostumeData {
  void SetActive(bool active) const { gameObject->SetActive(active); }
  bool IsActive() const { return gameObject->ActiveSelf(); }

  std::string meshKey;
  std::string textureKey;
  std::vector<std::string> blendShapeKeys;
  ECostumeType costumeType{};
  Ref<SceneObject> gameObject;
  Shared<MeshTrianglesData> bodyMaskData;  ///< If it has a mask.
};

/// A pet's wardrobe: the pieces made for it, the one worn in each slot, and what those do to its body.
class AnimalCostumeContainer final : public Behaviour {
 public:
  /// Puts the piece on in place of its slot's. If it is being worn, takes it off and has the host untoggle the node.
  void SetCostume(const std::string& nodeId, const std::string& textureKey);

  /// Keeps a new piece, and selects it.
  void SetCostume_Create(const std::string& nodeId, Shared<CreatedCostumeData> data);
  bool IsCreatedCostume(const std::string& textureKey) const { return createdCostumeByKey.contains(textureKey); }

  void ClearCostumePart(ECostumeType slot);

  /// Leaves the body's vertex colours as they are.
  void ClearCostumes();
  void SetActiveEars(bool active);

  /// Masks the body with the pieces being worn.
  void Set_MeshMaskData();

  /// The bone of that name, or else a new "CostumeParent".
  Ref<Transform> GetCostumeParent(const std::string& name);

  /// A bone that the pet lacks is logged, and its entry is empty.
  std::vector<Ref<Transform>> GetBones(const std::vector<std::string>& names) const;

  bool IsInit = false;  ///< The body has a mesh of its own.

 private:
  struct BlendKey {
    int shape = -1;  ///< The body's blend shape of that name, if any.
    bool selected = false;
  };

  void Awake() override;
  void LateUpdate() override;

  void TakeOff(ECostumeType slot);
  void SelectBlendKeys();
  void ShowEars(std::size_t count, bool shown);
  Ref<Transform> FindBone(const std::string& name) const;

  Ref<Transform> animalTransform;  ///< Where bones are looked for.
  Ref<SkinnedMeshRenderer> baseMeshRenderer;
  std::vector<Ref<SkinnedMeshRenderer>> eyeMeshRenderer;  ///< Not read.
  std::vector<Ref<Transform>> earBones;                   ///< The key "hide" hides the first two.

  AssetRef<Mesh> originalMesh;
  core::EnumDictionary<ECostumeType, Shared<CreatedCostumeData>> SelectedCostume;
  std::map<std::string, Shared<CreatedCostumeData>> createdCostumeByKey;
  OrderedMap<std::string, BlendKey> m_CostumeBlendShapeKeys;  ///< All that were ever selected.

  QUORVA_DESCRIBE(AnimalCostumeContainer, Behaviour,
                  Fields(animalTransform, baseMeshRenderer, eyeMeshRenderer, earBones),
                  Methods(ClearCostumes, SetActiveEars));
};

}  // namespace quorva::animals
