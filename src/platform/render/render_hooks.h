#pragma once

#include "platform/render/render_texture.h"

/// Interfaces by which a behaviour takes part in rendering, for as long as it is enabled.
namespace quorva {

class Camera;

/// For a behaviour on a camera's object.
class CameraListener {
 public:
  virtual void OnPreRender() {}
  /// After everything is drawn, and before the image effects.
  virtual void OnPostRender() {}

 protected:
  ~CameraListener() = default;
};

/// For a behaviour on a camera's object. Effects run in the order of their components.
class ImageEffect {
 public:
  /// Makes the camera's new image in `destination`. If it draws nothing there, `source` passes on at no cost.
  virtual void OnRenderImage(const AssetRef<RenderTexture>& source, const AssetRef<RenderTexture>& destination) = 0;

 protected:
  ~ImageEffect() = default;
};

/// For a behaviour on a renderer's object.
class WillRenderListener {
 public:
  /// Once for each camera that is about to draw the renderer. It may render other cameras.
  virtual void OnWillRenderObject(Camera& camera) = 0;

 protected:
  ~WillRenderListener() = default;
};

}  // namespace quorva
