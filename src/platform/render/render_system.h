#pragma once

#include <span>
#include <vector>

#include "platform/base/ordered_map.h"
#include "platform/base/signal.h"
#include "platform/render/draw_call.h"
#include "platform/render/lighting.h"
#include "platform/render/material.h"
#include "platform/render/render_texture.h"
#include "platform/scene/scene.h"

namespace quorva {

class Camera;
class Drawable;
class Light;
class PostProcessVolume;

/// The enabled components of one kind, in the order of their enabling.
template <class T>
class Roster final {
 public:
  void Add(Ref<T> member) { members_.push_back(member); }
  void Remove(Ref<T> member) { std::erase(members_, member); }
  std::vector<Ref<T>> Snapshot() const { return members_; }

  /// The action may enable, disable and destroy members. If it throws, that is logged and the next one follows.
  void ForEach(const auto& action) const {
    for (const Ref<T> member : Snapshot()) {
      if (member && member->IsActiveAndEnabled()) Guarded("Drawing", [&] { action(*member); });
    }
  }

 private:
  std::vector<Ref<T>> members_;
};

/// Draws each frame: the cameras in the order of their depth, then the overlays.
///
/// What the screen does not show is not drawn: under the last overlay that covers the whole screen opaque (see
/// `DrawCall::coversScreen`) neither the cameras that draw only on the screen (no target texture, command buffer or
/// enabled hook) nor the overlays before it are drawn, and if it fills the screen with one colour, the screen's clear
/// is that colour in its place.
class RenderSystem final : public SceneSystem {
 public:
  RenderSystem();
  static RenderSystem& Get() { return Scene::Current().System<RenderSystem>(); }

  /// A material of that shader with nothing set, shared by the renderers that have none.
  AssetRef<Material> PlainMaterial(const std::string& shaderName);
  /// "Hidden/Copy", the renderer's own copy, which writes each texel as it is; null if it is missing. It is held
  /// here, so that it stays the one that the resources give for as long as the scene lives.
  const Shader* CopyShader();
  /// The plain material of "Hidden/Copy", which blits draw with, held so that a blit does not look it up by name.
  const AssetRef<Material>& CopyMaterial();

  Roster<Camera> cameras;
  Roster<Drawable> drawables;
  Roster<Light> lights;
  Roster<PostProcessVolume> volumes;
  Lighting lighting;
  ShaderValues globals;
  AssetRef<RenderTexture> screen;
  /// After any camera has rendered, its image effects included.
  Signal<Ref<Camera>> cameraRendered;
  /// In a drawn frame, before the first camera: for the textures that the frame's cameras and overlays show, drawn
  /// with the frame rather than in its logic (a video's new picture in its render texture).
  Signal<> drawingTextures;

 private:
  void Shutdown() override;
  /// What the frame leaves out under an overlay that covers the screen.
  struct ScreenCover {
    Color clear = Color::Black();
    bool hidesCameras = false;
    size_t firstOverlay = 0;  ///< The overlays before it are hidden.
  };

  void DrawFrame();
  DrawList CollectOverlays();
  static ScreenCover FindCover(const DrawList& overlays);
  static bool WritesDepth(const DrawCall& call);
  void DrawOverlays(std::span<const DrawCall> calls);

  OrderedMap<std::string, AssetRef<Material>> plainMaterials_;
  AssetRef<Shader> copyShader_;
  AssetRef<Material> copyMaterial_;
};

/// Calls each enabled behaviour beside `component` that implements `Hook`. A failure is logged, and the next one
/// follows.
template <class Hook>
void CallEnabled(const Component& component, const auto& call) {
  if (!component.IsAlive()) return;
  for (const Ref<Hook> hook : component.GetComponents<Hook>()) {
    const Ref<Behaviour> behaviour = hook.template As<Behaviour>();
    if (behaviour && behaviour->IsActiveAndEnabled()) Guarded("A render hook", [&] { call(*hook); });
  }
}

}  // namespace quorva
