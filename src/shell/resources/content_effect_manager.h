#pragma once

#include <string>

#include "core/behaviour/quorva_ar_vop_behavior.h"
#include "core/util/dictionaries.h"

namespace quorva::shell {

struct ContentEffectVOP {
  core::StringEffectPrefabDictionary effectPrefabDict;  ///< Each has a particle system.

  QUORVA_DESCRIBE(ContentEffectVOP, void, Fields(effectPrefabDict));
};

class ContentEffectVOPProperty final : public core::VOPDataProperty<ContentEffectVOP> {
  QUORVA_DESCRIBE(ContentEffectVOPProperty, VOPDataProperty);
};

/// Spawns the particle effects that a package brings under the tag "CONTENT_EFFECT".
/// Each effect is a copy under the parent asked for, or this object, that looks after itself (`Game_Effect`);
/// `Instance` is the first that woke, and a later one destroys its own object.
class ContentEffectManager final : public core::QuorvaARVOPBehavior {
 public:
  static inline Ref<ContentEffectManager> Instance;

  /// Under `parent` or else under this object, and goes with it; with `autoDestroy`, it goes by itself once its
  /// particles are over. At `position` only with `useParentPos`. A missing one is logged.
  Ref<SceneObject> PlayVFX(const std::string& name, Vec3 position, bool autoDestroy = true, Ref<Transform> parent = {},
                           bool useParentPos = true);

 private:
  void Awake() override;
  void ContentMainVOPConvert(const std::string&, const std::string&,
                             const AssetRef<core::IVOPDataProperty>& vop) override;

  core::StringEffectPrefabDictionary effectPrefabDict;

  QUORVA_DESCRIBE(ContentEffectManager, core::QuorvaARVOPBehavior);
};

}  // namespace quorva::shell
