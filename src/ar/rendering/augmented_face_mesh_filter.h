#pragma once

#include <vector>

#include "platform/device/trackable.h"
#include "platform/render/mesh.h"
#include "platform/scene/behaviour.h"

namespace quorva::ar {

/// Puts its object on a tracked face, and gives its `MeshFilter` that face's shape.
class AugmentedFaceMeshFilter final : public Behaviour {
 public:
  const Shared<AugmentedFace>& AumgnetedFace() const { return m_AugmentedFace; }
  /// Follows it at once.
  void SetAumgnetedFace(Shared<AugmentedFace> face);

  bool AutoBind = false;  ///< Follows the first face that the session has.

 private:
  void Awake() override;
  void Update() override;
  void UpdateMesh(const AugmentedFace& face);

  Shared<AugmentedFace> m_AugmentedFace;
  std::vector<Shared<AugmentedFace>> m_AugmentedFaceList;
  AssetRef<Mesh> m_Mesh = MakeAsset<Mesh>();
  bool m_MeshInitialized = false;

  QUORVA_DESCRIBE(AugmentedFaceMeshFilter, Behaviour, Fields(AutoBind));
};

}  // namespace quorva::ar
