#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/render_texture.h"

namespace quorva {

/// Stands for whatever the camera is drawing on.
struct CameraTarget {};

/// A texture, the name of one of the buffer's temporary textures, or the camera's target.
using TargetId = std::variant<AssetRef<Texture>, std::string, CameraTarget>;

/// Drawing steps that are recorded once, and that a camera runs at some point of each of its renders.
class CommandBuffer final {
 public:
  explicit CommandBuffer(std::string name = {}) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  void Clear() { commands_.clear(); }

  /// Takes a texture from the pool and sets it as the global texture of that name. Without a size it has the camera's.
  void GetTemporary(std::string name, std::optional<Vec2i> size = {},
                    RenderTextureFormat format = RenderTextureFormat::ARGB32);
  /// As `Graphics::Blit`. Without a material it copies.
  void Blit(TargetId source, TargetId destination, AssetRef<Material> material = {}, std::optional<size_t> pass = {});
  void SetGlobalTexture(std::string name, TargetId texture);
  void SetInvertCulling(bool invert);

  /// For the camera.
  void Execute(const AssetRef<RenderTexture>& cameraTarget) const;

 private:
  std::string name_;
  std::vector<std::function<void(const AssetRef<RenderTexture>& cameraTarget)>> commands_;
};

}  // namespace quorva
