#pragma once

#include <filesystem>
#include <optional>

#include "platform/render/material.h"
#include "platform/render/render_texture.h"

namespace quorva {

/// Drawing outside a camera, and the screen; both need a scene. The GL context is made when something is first drawn.
class Graphics final {
 public:
  Graphics() = delete;

  /// Makes the context now, so that a machine without OpenGL ES 3 is found out at once. Throws on such a machine.
  static void Start();

  /// Whether the frame loop draws cameras and overlays. Without it, only `Camera::Render` and blits draw, and what is
  /// drawn with the frame (`RenderSystem::drawingTextures`) waits for the next frame that is drawn.
  static bool DrawsFrames() { return drawsFrames_; }
  static void SetDrawsFrames(bool draws) { drawsFrames_ = draws; }

  /// Stretches `source` over `destination`, alpha included. Without a source the destination becomes transparent.
  /// Here and below, no destination means the screen.
  static void Blit(const AssetRef<Texture>& source, const AssetRef<RenderTexture>& destination);

  /// Draws `source` over `destination` as a material's texture scale and offset place it: a point of the destination at
  /// (u, v) from 0 to 1 shows the source at (u, v) × `scale` + `offset`, edges repeated beyond. (1, 1) and (0, 0) copy.
  static void Blit(const AssetRef<Texture>& source, const AssetRef<RenderTexture>& destination, Vec2 scale,
                   Vec2 offset);

  /// Covers `destination` with one pass of `material`, or with each in turn. `source`, if there is one, is "_MainTex".
  /// The pass's blending applies; its culling and depth settings do not.
  static void Blit(const AssetRef<Texture>& source, const AssetRef<RenderTexture>& destination,
                   const AssetRef<Material>& material, std::optional<size_t> pass = {});

  /// Swaps front and back faces, as a mirrored view needs.
  static bool InvertCulling() { return invertCulling_; }
  static void SetInvertCulling(bool invert) { invertCulling_ = invert; }

  /// What cameras without a target, and overlays, draw on. It is replaced when `Screen` changes its size.
  static AssetRef<RenderTexture> ScreenTarget();

  /// The screen as the last frame left it, opaque.
  static Image Screenshot();
  /// As PNG, or as JPEG if the name ends so. Throws when the file cannot be written.
  static void SaveScreenshot(const std::filesystem::path& file);

  /// Waits until the GPU has done all that it was given.
  static void Finish();
  /// Has the GPU start on all that it was given, without waiting for it.
  static void Flush();
  /// Ends a frame's drawing: hands it to the GPU, and waits until the frame before it is drawn, so that the GPU is
  /// never more than one frame behind, as a swap chain keeps it. Without it, frames asked for faster than they are
  /// drawn pile up, and whatever waits for the GPU next waits for all of them.
  static void PaceFrame();

  /// Draw calls since the process started, blits included.
  static int64_t DrawCallCount();

 private:
  static inline bool drawsFrames_ = true;
  static inline bool invertCulling_ = false;
};

}  // namespace quorva
