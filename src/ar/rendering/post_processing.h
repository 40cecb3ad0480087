#pragma once

#include <string>

#include "core/behaviour/quorva_ar_vop_behavior.h"
#include "core/behaviour/vop_data_property.h"
#include "platform/assets/template.h"
#include "platform/render/camera.h"
#include "platform/render/post_process_profile.h"

namespace quorva::ar {

/// The package object that carries a profile. Its tag is "PostProcessing".
class PostProcessingProperty final : public core::VOPDataProperty<AssetRef<PostProcessProfile>> {
  QUORVA_DESCRIBE(PostProcessingProperty, VOPDataProperty);
};

/// What the two content behaviours below share: one package's profile on one camera.
class PostProcessingContent : public core::QuorvaARVOPBehavior {
 protected:
  int importance() const final { return 100; }

  /// Gives the camera's object a layer and a global volume with the object's profile.
  void SetPostProcessing(Ref<Camera> camera, const core::IVOPDataProperty& vop, LayerMask volumeLayer);
  /// Takes both away again. False if there was nothing to take.
  bool RemovePostProcessing(Ref<Camera> camera);

  std::string CurrentPostProcessingKey;  ///< The package of the profile in force.
  std::string selectedQEL;               ///< The package of the profile that the node being loaded has brought.

 private:
  QUORVA_DESCRIBE(PostProcessingContent, QuorvaARVOPBehavior);
};

/// Applies the profile that a node brings, until a node comes without one. With the back camera it sits on the AR
/// camera; with the front camera, on a camera of its own that draws the layer "PostProcessing" over the picture.
class QuorvaAR_PostProcessing final : public PostProcessingContent {
 public:
  void Dispose();

 private:
  void ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                             const AssetRef<core::IVOPDataProperty>& vop) override;
  void ContentStart(const std::string& nodeType, const std::string& nodeId, const std::string& metaInfo) override;
  void FollowCameraDirection();

  Ref<Camera> vfxCamera;

  QUORVA_DESCRIBE(QuorvaAR_PostProcessing, PostProcessingContent);
};

/// For trying profiles out: always on a copy of an authored camera, which it keeps.
class QuorvaAR_PostProcessing_LocalBuildTest final : public PostProcessingContent {
 public:
  void Dispose() { RemovePostProcessing(postCamera); }

 private:
  void ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                             const AssetRef<core::IVOPDataProperty>& vop) override;
  void ContentStart(const std::string& nodeType, const std::string& nodeId, const std::string& metaInfo) override;
  void ARObjectDestory(const std::string&) override { Dispose(); }

  AssetRef<Template> PostCameraPrefab;
  Ref<Camera> postCamera;

  QUORVA_DESCRIBE(QuorvaAR_PostProcessing_LocalBuildTest, PostProcessingContent, Fields(PostCameraPrefab));
};

}  // namespace quorva::ar
