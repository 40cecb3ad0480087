#pragma once

#include <string>

#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/behaviour.h"

namespace quorva::face {

class VisomUser;

/// Shows the engine's result for one user; whoever holds the user calls `Retarget`.
class ARcoreRetargeterBase : public Behaviour {
 public:
  virtual void Retarget(VisomUser& user) = 0;
  virtual void Initialize() = 0;

  std::string UniqueName;  ///< For authors; nothing reads it.

 private:
  QUORVA_DESCRIBE(ARcoreRetargeterBase, Behaviour, Fields(UniqueName));
};

/// Draws the user's reconstructed face, the model's mesh with the fitted weights, at the user's calibrated pose, as
/// a wire net. Needs a mesh filter and a mesh renderer on its object.
class GoogleARCore_WireFrame_Retargeter final : public ARcoreRetargeterBase {
 public:
  /// The material that it puts on its renderer.
  static constexpr std::string_view kMaterial = "face/Materials/WireFrame";

  void Retarget(VisomUser& user) override;
  void Initialize() override {}

 private:
  void Awake() override;

  Ref<MeshFilter> mf;
  Ref<MeshRenderer> mr;

  QUORVA_DESCRIBE(GoogleARCore_WireFrame_Retargeter, ARcoreRetargeterBase);
};

}  // namespace quorva::face
