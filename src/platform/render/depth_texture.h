#pragma once

#include "platform/render/render_texture.h"

namespace quorva {

/// A copy of a target's depth buffer. A shader reads its red channel, which `EyeDepth` turns into metres.
class DepthTexture final : public Texture {
 public:
  DepthTexture() { filterMode = FilterMode::Point; }

  void CopyFrom(RenderTexture& target);
  void Bind() override;

 private:
  gl::Surface surface_{Size(), RenderTextureFormat::R8};
};

}  // namespace quorva
