#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/render/command_buffer.h"
#include "platform/render/depth_texture.h"
#include "platform/render/draw_call.h"
#include "platform/render/render_hooks.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/layer.h"

namespace quorva {

class View;

/// `Skybox` draws the object's `Skybox` component, and is `SolidColor` without one.
QUORVA_ENUM(ClearFlags, Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4);

/// The points of a render at which command buffers run. The first comes after the clear.
QUORVA_ENUM(CameraEvent, BeforeOpaque, AfterOpaque, AfterTransparent);

/// Draws the scene, looking along its object's z. While enabled it does so in every frame, in the order of `depth`.
/// See render_hooks.h for taking part in a render.
///
/// The matrices are OpenGL's: in camera space the view runs along -z, and clip depth from -1 to 1.
class Camera final : public Behaviour {
 public:
  /// The first enabled camera whose object is tagged "MainCamera".
  static Ref<Camera> Main();
  /// The enabled cameras, in the order in which they draw.
  static std::vector<Ref<Camera>> All();

  /// Draws now, enabled or not. Throws if this camera is drawing already.
  void Render();

  /// That of the target.
  Vec2i PixelSize() const;

  /// Width over height. Each of these three follows the camera's settings, until it is set and again once it is reset.
  float Aspect() const;
  void SetAspect(float aspect) { aspect_ = aspect; }
  void ResetAspect() { aspect_.reset(); }

  Mat4 ProjectionMatrix() const;
  void SetProjectionMatrix(const Mat4& matrix) { projection_ = matrix; }
  void ResetProjectionMatrix() { projection_.reset(); }

  Mat4 WorldToCameraMatrix() const;
  void SetWorldToCameraMatrix(const Mat4& matrix) { worldToCamera_ = matrix; }
  void ResetWorldToCameraMatrix() { worldToCamera_.reset(); }

  /// A viewport point runs from 0 to 1 and a screen point in pixels, both from the bottom left. Their z is the distance
  /// in front of the camera, in metres.
  Vec3 WorldToViewportPoint(Vec3 world) const;
  /// That of each point, in order, into `viewport` (cleared first), with the matrices worked out once for all.
  void WorldToViewportPoints(std::span<const Vec3> world, std::vector<Vec3>& viewport) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  /// Both start on the near plane.
  Ray ViewportPointToRay(Vec2 viewport) const;
  Ray ScreenPointToRay(Vec2 screen) const;

  /// The view's sides in world space: left, right, bottom, top, near and far, each facing inward.
  std::array<Plane, 6> FrustumPlanes() const;
  /// False only if the box lies wholly outside the view.
  bool MaySee(const Bounds& worldBounds) const;

  /// Buffers of one event run in the order of adding.
  void AddCommandBuffer(CameraEvent event, std::shared_ptr<const CommandBuffer> buffer);
  void RemoveCommandBuffer(CameraEvent event, const std::shared_ptr<const CommandBuffer>& buffer);
  size_t CommandBufferCount() const { return commandBuffers_.size(); }

  ClearFlags clearFlags = ClearFlags::SolidColor;
  Color backgroundColor = Color::Black();
  LayerMask cullingMask = LayerMask::All();
  float depth = 0;
  float fieldOfView = 60;  ///< Vertical, in degrees.
  bool orthographic = false;
  float orthographicSize = 5;  ///< Half of the view's height.
  float nearClipPlane = 0.1f;
  float farClipPlane = 1000;
  /// Whether the depth of the opaque objects becomes the global "_CameraDepthTexture".
  bool rendersDepthTexture = false;
  /// Without one, the camera draws on the screen.
  AssetRef<RenderTexture> targetTexture;

 private:
  void OnEnable() override;
  void OnDisable() override;

  /// The calls of one render in the order in which they are drawn: the opaque ones first.
  struct Queue {
    DrawList calls;
    size_t opaqueCount = 0;
  };

  Queue Collect();
  void Clear(View& view, RenderTexture& target);
  void Draw(const Queue& queue, const AssetRef<RenderTexture>& target);
  void RunCommandBuffers(CameraEvent event, const AssetRef<RenderTexture>& target) const;
  void PublishDepth(RenderTexture& target);
  void ApplyImageEffects(const AssetRef<RenderTexture>& target);

  std::optional<float> aspect_;
  std::optional<Mat4> projection_;
  std::optional<Mat4> worldToCamera_;
  std::vector<std::pair<CameraEvent, std::shared_ptr<const CommandBuffer>>> commandBuffers_;
  AssetRef<DepthTexture> depthTexture_;
  bool rendering_ = false;

  QUORVA_DESCRIBE(Camera, Behaviour,
                  Fields(clearFlags, backgroundColor, cullingMask, depth, fieldOfView, orthographic, orthographicSize,
                         nearClipPlane, farClipPlane, rendersDepthTexture, targetTexture));
};

}  // namespace quorva
