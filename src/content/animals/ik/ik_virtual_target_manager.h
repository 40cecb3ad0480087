#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/transform.h"

namespace quorva::animals {

/// A point that the IK solver reaches for. It hangs from a pivot, and so swings smoothly after the real target.
struct VirtualTargetData {
  /// A child with "axis" in its name, in any case, is a pivot, and its first child the point. Any other stays put.
  static VirtualTargetData Init(Ref<Transform> child);

  /// One frame's turn of the pivot: toward a world position, and back to rest.
  void TargetIKLerp(Vec3 targetPose) const;
  void InitIKLerp() const;
  void InitIKForce() const;

  bool IsPose = false;  ///< It has no pivot.
  std::string Tag;
  Ref<Transform> m_VirtualTarget;
  Vec3 InitLocalPose;
  Quat InitLocalRot;
  float Speed = 5;  ///< Per second.
};

/// Sits beside the `CcdSolver`; its children are the virtual targets. They are authored with the model; it refers
/// to them, and keeps their poses at rest.
class IKVirtualTargetManager final : public Component {
 public:
  /// Only the first call counts.
  void Init_VirtualTargetData();

  Ref<SceneObject> ShadowPlane;
  std::optional<std::vector<VirtualTargetData>> VirtualTargetDatas;

  QUORVA_DESCRIBE(IKVirtualTargetManager, Component, Fields(ShadowPlane));
};

}  // namespace quorva::animals
