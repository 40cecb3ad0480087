#pragma once

#include <vector>

#include "core/behaviour/quorva_ar_vop_behavior.h"
#include "platform/render/material.h"
#include "positioning/client/content/tessik_quorva4d_manager.h"

namespace quorva::positioning {

/// Places a site's package objects on its mesh map: occlusion meshes, AR objects, billboards with the host's texts,
/// and volumetric videos. AR objects and billboards made while `Configs::isDynamicArObjects` is set get an
/// `ArObject` gate.
/// The objects that it makes hang under their mesh maps' anchors and go with them, when the positioning content
/// closes; `Release` destroys them sooner. It keeps references to them only.
class TessikContentManager final : public core::QuorvaARVOPBehavior {
 public:
  /// Shows or hides the occlusion meshes of the last payload.
  void OcclusionMeshToggle();
  /// Switches the occlusion meshes between the occluding material and the see-through one.
  void MeshMeterialToggle();
  void Release();

  const std::vector<Ref<SceneObject>>& OcclusionMeshes() const { return occMeshList; }
  const std::vector<Ref<SceneObject>>& ArObjects() const { return arObjList; }
  const std::vector<Ref<SceneObject>>& Billboards() const { return billBoardList; }

 private:
  void OnEnable() override;
  void Start() override;
  void ContentReady(const std::string& nodeType, const std::string& nodeId) override;
  void ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                             const AssetRef<core::IVOPDataProperty>& vop) override;
  void ContentStart(const std::string& nodeType, const std::string& nodeId, const std::string& metaInfo) override;
  void ARObjectDestory(const std::string& nodeId) override;

  void SetMaterial(const AssetRef<Material>& material);

  Ref<TessikQuorva4DManager> tessikQuorva4DManager;
  AssetRef<Material> occlusionMaterial;
  AssetRef<Material> transparnMaterial;
  bool bMaterial_occlusion = true;
  std::vector<Ref<SceneObject>> occMeshList;
  std::vector<Ref<SceneObject>> arObjList;
  std::vector<Ref<SceneObject>> billBoardList;

  QUORVA_DESCRIBE(TessikContentManager, QuorvaARVOPBehavior,
                  Fields(tessikQuorva4DManager, occlusionMaterial, transparnMaterial),
                  Methods(OcclusionMeshToggle, MeshMeterialToggle));
};

}  // namespace quorva::positioning
