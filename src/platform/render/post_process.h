#pragma once

#include "platform/math/geometry.h"
#include "platform/render/material.h"
#include "platform/render/post_process_profile.h"
#include "platform/render/render_hooks.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/layer.h"

namespace quorva {

/// Says where a profile applies: everywhere, or inside the unit cube as its object's transform places it.
class PostProcessVolume final : public Behaviour {
 public:
  bool AppliesAt(Vec3 point) const;

  bool isGlobal = false;
  float priority = 0;  ///< Where two volumes have the same effect, the higher one's is used.
  AssetRef<PostProcessProfile> profile;

 private:
  void OnEnable() override;
  void OnDisable() override;

  QUORVA_DESCRIBE(PostProcessVolume, Behaviour, Fields(isGlobal, priority, profile));
};

/// Applies the effects of the volumes to the image of the camera on its object. Without resources it does nothing.
class PostProcessLayer final : public Behaviour, public ImageEffect {
 public:
  void Init(AssetRef<PostProcessResources> given) { resources = std::move(given); }

  Ref<Transform> volumeTrigger;  ///< Without one, only global volumes apply.
  LayerMask volumeLayer;         ///< The layers on which volumes count.

 private:
  void OnRenderImage(const AssetRef<RenderTexture>& source, const AssetRef<RenderTexture>& destination) override;
  /// False if no effect applies.
  bool Gather(PostProcessProfile& effects) const;

  AssetRef<PostProcessResources> resources;

  QUORVA_DESCRIBE(PostProcessLayer, Behaviour, Fields(resources, volumeTrigger, volumeLayer));
};

}  // namespace quorva
