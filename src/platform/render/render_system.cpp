#include "platform/render/render_system.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/drawable.h"
#include "platform/render/gl/surface.h"
#include "platform/render/gl_worker.h"
#include "platform/render/graphics.h"
#include "platform/render/view.h"

namespace quorva {
namespace {

constexpr int kPoolIdleFrames = 30;

/// Overlay content is kept within this many pixels in front of the screen and behind it.
constexpr float kOverlayDepth = 10'000;

/// Whether a render of the camera makes nothing but its picture on the screen. One that draws into a texture may be
/// shown or read elsewhere (a capture, a photo, a picture on the screen), and a command buffer or a hook of it may draw
/// into a texture or hand its picture on.
bool OnlyDrawsTheScreen(const Camera& camera) {
  if (camera.targetTexture || camera.CommandBufferCount() > 0) return false;
  return !camera.HasEnabledComponent<CameraListener>() && !camera.HasEnabledComponent<ImageEffect>();
}

}  // namespace

RenderSystem::RenderSystem() { Scene::Current().On(Phase::Draw).Connect(this, &RenderSystem::DrawFrame); }

AssetRef<Material> RenderSystem::PlainMaterial(const std::string& shaderName) {
  AssetRef<Material>& material = plainMaterials_[shaderName];
  if (!material || !material->shader) material = Material::Create(shaderName);
  return material;
}

const Shader* RenderSystem::CopyShader() {
  if (!copyShader_) copyShader_ = Shader::Find("Hidden/Copy");
  return copyShader_.Get();
}

const AssetRef<Material>& RenderSystem::CopyMaterial() {
  if (!copyMaterial_ || !copyMaterial_->shader) copyMaterial_ = PlainMaterial("Hidden/Copy");
  return copyMaterial_;
}

void RenderSystem::Shutdown() {
  plainMaterials_.clear();
  copyMaterial_ = nullptr;
  copyShader_ = nullptr;
  cameraRendered.Clear();
  drawingTextures.Clear();
  lighting = {};
  globals = {};
  screen = nullptr;
  Graphics::SetInvertCulling(false);
  RenderTexture::TrimPool(0);
}

void RenderSystem::DrawFrame() {
  // Uploads for the frames to come wait until this one is drawn, and none is written meanwhile.
  const ScopeExit startUploads([] { GlWorker::StartHeld(); });
  GlWorker::BeginDrawing();
  const ScopeExit endDrawing([] { GlWorker::EndDrawing(); });
  RenderTexture::TrimPool(kPoolIdleFrames);
  gl::Surface::TrimSpares(kPoolIdleFrames);
  if (!Graphics::DrawsFrames()) return;

  drawingTextures.Emit();
  DrawList overlays = CollectOverlays();
  const ScreenCover cover = FindCover(overlays);
  Graphics::ScreenTarget()->Clear(cover.clear);
  for (const Ref<Camera> camera : Camera::All()) {
    if (cover.hidesCameras && camera && OnlyDrawsTheScreen(*camera)) continue;
    if (camera && camera->IsActiveAndEnabled()) Guarded("A camera", [&] { camera->Render(); });
  }
  DrawOverlays(std::span(overlays).subspan(cover.firstOverlay));
  Graphics::PaceFrame();
}

DrawList RenderSystem::CollectOverlays() {
  DrawList calls;
  drawables.ForEach([&](Drawable& drawable) { drawable.SubmitOverlay(calls); });
  std::ranges::stable_sort(calls, {}, &DrawCall::sortingOrder);
  return calls;
}

RenderSystem::ScreenCover RenderSystem::FindCover(const DrawList& overlays) {
  ScreenCover cover;
  const auto last = std::ranges::find_if(overlays.rbegin(), overlays.rend(), &DrawCall::coversScreen);
  if (last == overlays.rend()) return cover;
  // The overlays start on a cleared depth, so the covering call is drawn as if first unless one before it leaves a
  // depth behind for the calls after it.
  cover.hidesCameras = true;
  const auto covering = std::prev(last.base());
  if (std::any_of(overlays.begin(), covering, WritesDepth)) return cover;
  cover.firstOverlay = static_cast<size_t>(covering - overlays.begin());
  if (covering->fillColor) {
    cover.clear = *covering->fillColor;
    ++cover.firstOverlay;
  }
  return cover;
}

bool RenderSystem::WritesDepth(const DrawCall& call) {
  if (!call.material || !call.material->shader) return false;
  return std::ranges::any_of(call.material->shader->Source().passes,
                             [&](const ShaderSource::Pass& pass) { return call.material->StateOf(pass).depthWrite; });
}

void RenderSystem::DrawOverlays(std::span<const DrawCall> calls) {
  if (calls.empty()) return;
  Graphics::ScreenTarget()->Surface().ClearDepth();
  View view(screen, Mat4(), ComposeMatrix({-1, -1, 0}, {}, {2.0f / Vec2(screen->Size()), 1 / kOverlayDepth}));
  for (const DrawCall& call : calls) view.Draw(call);
}

}  // namespace quorva
