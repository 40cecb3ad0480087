#pragma once

#include "core/behaviour/quorva_ar_vop_behavior.h"
#include "platform/render/material.h"

namespace quorva::ar {

/// Spawns a node's "PreviewGameObject" while its real content is not there. One whose name contains "4DP" shows the
/// download's progress, and fades on Req_PreviewObjectDestroy ([Action for when it is gone]); any other goes at once.
class QuorvaAR_ARPlanePreviewObj final : public core::QuorvaARVOPBehavior {
  int importance() const override { return 100; }
  void SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) override;
  void ContentReady(const std::string&, const std::string&) override;
  void ContentPreviewVOPConvert(const std::string&, const std::string&,
                                const AssetRef<core::IVOPDataProperty>& vop) override;
  void ContentStart(const std::string&, const std::string& nodeId, const std::string&) override;
  void OnDestroy() override { Destroy(spawnedPreviewObj); }

  void TakeVolumetricMaterial();
  void DownloadVFX(Arguments args);
  void PreviewObjectDestory(Arguments args);
  /// Hands its scale on to the next object that is spawned.
  void Retire();

  AssetRef<Template> previewObj_Prefab;
  Ref<SceneObject> spawnedPreviewObj;
  AssetRef<Material> previewObject_Material;
  std::string previewObject_NodeID;

  QUORVA_DESCRIBE(QuorvaAR_ARPlanePreviewObj, QuorvaARVOPBehavior);
};

}  // namespace quorva::ar
