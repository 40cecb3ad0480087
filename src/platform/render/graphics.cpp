/*
 * Copies or stretches textures over a target, reads the screen back as an image, and keeps the GPU
 * from falling behind the main thread. Each blit first resolves a missing destination to the
 * screen target, then either copies surface to surface or covers the target with a quad through a
 * View. A blit whose source is also its target goes through a temporary texture and calls itself
 * again. The screen target is kept in the render system, and the fence behind the last frame in
 * file variables that PaceFrame alone uses.
 */
#include "platform/render/graphics.h"

#include <GLES3/gl3.h>

#include "platform/base/screen.h"
#include "platform/base/text.h"
#include "platform/render/gl/batches.h"
#include "platform/render/gl/context.h"
#include "platform/render/gl_worker.h"
#include "platform/render/primitives.h"
#include "platform/render/render_system.h"
#include "platform/render/view.h"
#include "platform/storage/files.h"

namespace quorva {
namespace {

/// Behind the last frame handed over, with the context that it belongs to.
GLsync lastFrame = nullptr;
uint32_t lastFrameGeneration = 0;

AssetRef<RenderTexture> OrScreen(const AssetRef<RenderTexture>& target) {
  return target ? target : Graphics::ScreenTarget();
}

}  // namespace

void Graphics::Start() { gl::EnsureContext(); }

void Graphics::Blit(const AssetRef<Texture>& source, const AssetRef<RenderTexture>& destination) {
  const AssetRef<RenderTexture> target = OrScreen(destination);
  // Held here because the clear and the surface copy below draw without a View, which would
  // otherwise hold the worker back.
  const GlWorker::Drawing drawing;
  if (!source) return target->Surface().ClearColor(Color::Clear());

  const AssetRef<RenderTexture> drawn = source.As<RenderTexture>();
  // Stretching a texture over itself at its own size changes nothing, so the temporary copy of the
  // next overload is spared.
  if (drawn == target) return;
  // A surface copy can neither scale nor convert, so a different size or format goes through the
  // copy material instead.
  if (drawn && drawn->Size() == target->Size() && drawn->Format() == target->Format()) {
    return target->Surface().CopyColorFrom(drawn->Surface());
  }
  Blit(source, target, RenderSystem::Get().CopyMaterial());
}

void Graphics::Blit(const AssetRef<Texture>& source, const AssetRef<RenderTexture>& destination,
                    const AssetRef<Material>& material, std::optional<size_t> pass) {
  const AssetRef<RenderTexture> target = OrScreen(destination);
  if (source.As<RenderTexture>() == target) {
    // A texture cannot be sampled while it is drawn on.
    const AssetRef<RenderTexture> copy =
        RenderTexture::GetTemporary(target->Width(), target->Height(), target->Format());
    // The temporary matches the target in size and format, so this call ends in the direct surface
    // copy and cannot come back here.
    Blit(source, copy);
    return Blit(copy, target, material, pass);
  }
  // With an identity matrix for the camera, the scale of 2 takes a corner at 0.5 to 1, the edge of
  // clip space.
  View(target, Mat4(), ComposeMatrix({}, {}, {2, 2, 1}))
      .Cover({.mesh = PrimitiveMesh(Primitive::Quad), .material = material, .mainTexture = source}, pass);
}

void Graphics::Blit(const AssetRef<Texture>& source, const AssetRef<RenderTexture>& destination, Vec2 scale,
                    Vec2 offset) {
  if (scale == Vec2(1) && offset == Vec2(0)) return Blit(source, destination);
  const AssetRef<RenderTexture> target = OrScreen(destination);
  // A null source takes this way too: the plain blit clears the temporary, which is then drawn as
  // a transparent source. With a scale of 0.5 and an offset of 0.25, the target's u from 0 to 1
  // shows the source from 0.25 to 0.75.
  if (!source || source.As<RenderTexture>() == target) {
    const AssetRef<RenderTexture> copy =
        RenderTexture::GetTemporary(target->Width(), target->Height(), target->Format());
    Blit(source, copy);
    return Blit(copy, target, scale, offset);
  }
  // The placement travels as overrides of this one draw, since the copy material is shared with
  // the other blits and must keep its own values.
  auto placement = std::make_shared<ShaderValues>();
  placement->SetTextureScale("_MainTex", scale);
  placement->SetTextureOffset("_MainTex", offset);
  View(target, Mat4(), ComposeMatrix({}, {}, {2, 2, 1}))
      .Cover({.mesh = PrimitiveMesh(Primitive::Quad),
              .material = RenderSystem::Get().CopyMaterial(),
              .mainTexture = source,
              .overrides = std::move(placement)});
}

AssetRef<RenderTexture> Graphics::ScreenTarget() {
  AssetRef<RenderTexture>& screenTarget = RenderSystem::Get().screen;
  // A reference kept from before a resize still names the old texture, so ask again rather than
  // store the result.
  if (!screenTarget || screenTarget->Size() != Vec2i(Screen::Width(), Screen::Height())) {
    screenTarget = MakeAsset<RenderTexture>(Screen::Width(), Screen::Height());
  }
  return screenTarget;
}

Image Graphics::Screenshot() {
  Image image = ScreenTarget()->ReadPixels();
  // Blending may leave any alpha on the screen, which would show as holes in a saved picture.
  for (Pixel& pixel : image.Pixels()) pixel.a = 255;
  return image;
}

void Graphics::SaveScreenshot(const std::filesystem::path& file) {
  // Lower-cased so that ".JPG" gives a JPEG too; any other ending, or none, gives a PNG.
  const std::string extension = ToLower(file.extension().string());
  WriteFile(file, extension == ".jpg" || extension == ".jpeg" ? EncodeJpeg(Screenshot())
                                                              : EncodePng(Screenshot(), PngEffort::Fast));
}

void Graphics::Finish() {
  const GlWorker::Drawing drawing;
  if (gl::Generation() == 0) return;
  // This comes first because glFinish waits only for commands that GL has already been given.
  gl::HandOver();
  glFinish();
}

void Graphics::Flush() {
  const GlWorker::Drawing drawing;
  if (gl::Generation() == 0) return;
  gl::HandOver();
  glFlush();
}

void Graphics::PaceFrame() {
  if (gl::Generation() == 0) return;
  const GlWorker::Drawing drawing;
  // The new fence goes in before the wait for the old one: at the end of frame 5 the wait is for
  // frame 4, so the two can overlap. The first call finds no fence and does not wait.
  GLsync previous = std::exchange(lastFrame, static_cast<GLsync>(gl::Fence()));
  // A fence of a context that has ended went with it.
  if (previous && std::exchange(lastFrameGeneration, gl::Generation()) == gl::Generation()) {
    GlWorker::AwaitFence(previous);
    glDeleteSync(previous);
  }
  // The exchange in the condition above is skipped when there was no previous fence, so the
  // generation is stored here for that case.
  lastFrameGeneration = gl::Generation();
}

int64_t Graphics::DrawCallCount() { return View::DrawCount(); }

}  // namespace quorva
