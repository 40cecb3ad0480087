#include "platform/render/render_system.h"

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
  Graphics::ScreenTarget()->Clear(Color::Black());
  for (const Ref<Camera> camera : Camera::All()) {
    if (camera && camera->IsActiveAndEnabled()) Guarded("A camera", [&] { camera->Render(); });
  }
  DrawOverlays();
  Graphics::PaceFrame();
}

void RenderSystem::DrawOverlays() {
  DrawList calls;
  drawables.ForEach([&](Drawable& drawable) { drawable.SubmitOverlay(calls); });
  if (calls.empty()) return;
  std::ranges::stable_sort(calls, {}, &DrawCall::sortingOrder);

  Graphics::ScreenTarget()->Surface().ClearDepth();
  View view(screen, Mat4(), ComposeMatrix({-1, -1, 0}, {}, {2.0f / Vec2(screen->Size()), 1 / kOverlayDepth}));
  for (const DrawCall& call : calls) view.Draw(call);
}

}  // namespace quorva
