#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace quorva {

/// One sub-mesh drawn with one material. Without either, nothing is drawn.
struct DrawCall {
  AssetRef<Mesh> mesh;
  AssetRef<Material> material;
  size_t subMesh = 0;
  Mat4 toWorld;
  bool insideOut = false;  ///< The mesh's front faces run the other way round.

  AssetRef<Texture> mainTexture;                  ///< If set, stands in for the material's "_MainTex".
  std::shared_ptr<const ShaderValues> overrides;  ///< If set, each stands in for the material's value.

  /// Transparent calls are drawn by `sortingOrder`, then render queue, then the depth of `center`, farthest first.
  /// Calls that are equal in all three keep the order in which they were submitted.
  int sortingOrder = 0;
  Vec3 center;  ///< World space.

  /// Of an overlay: every pixel of the screen comes out of this call the same whatever was drawn there before, so
  /// nothing drawn earlier on the screen is seen. Its canvas finds it so as it paints.
  bool coversScreen = false;
  /// Of a call that covers the screen with nothing but this one colour, opaque: the screen's clear can stand in for
  /// it.
  std::optional<Color> fillColor;
};

using DrawList = std::vector<DrawCall>;

}  // namespace quorva
