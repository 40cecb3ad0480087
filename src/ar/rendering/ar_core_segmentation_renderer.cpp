/*
 * Fetches the person mask on demand and publishes it, with its screen corners, as shader globals
 * in each update. The stored timestamp lets several callers in one frame share a single fetch.
 */
#include "ar/rendering/ar_core_segmentation_renderer.h"

#include "platform/base/log.h"
#include "platform/device/frame.h"
#include "platform/device/session.h"
#include "platform/render/shader.h"

namespace quorva::ar {
namespace {

constexpr const char* kMask = "_SegmentationMaskTexture";

}  // namespace

AssetRef<Texture2D> SegmentationTexture::PersonMask() {
  SegmentationTexture& self = Scene::Current().System<SegmentationTexture>();
  // Zero means that there is no camera image yet; an equal timestamp means that this image's mask
  // is already here.
  if (Session::Current() && Frame::Timestamp() != 0 && Frame::Timestamp() != self.timestamp_) self.Refresh();
  return self._personMask;
}

void SegmentationTexture::Refresh() {
  switch (const SegmentationStatus status = Frame::UpdatePersonMask(*_personMask)) {
    case SegmentationStatus::Success:
      // Stored on success alone, so a failed fetch is tried again at the next request.
      timestamp_ = Frame::Timestamp();
      return;
    case SegmentationStatus::Unavailable:
      return LogError("SegmentationFrame::AcquireSegmentation failed with error: {}", EnumName(status));
    case SegmentationStatus::NoMask:
      return LogError("AcquirePersonMask failed with error {}", EnumName(status));
  }
}

// Lasts only until the next update, which publishes the person mask again; disable the component
// first to keep it black.
void ARCoreSegmentationRenderer::ResetToBlackTexture() { Shader::Globals().SetTexture(kMask, Texture2D::Black()); }

void ARCoreSegmentationRenderer::Update() {
  const DisplayUvCoords uv = Frame::DisplayUv();
  ShaderValues& globals = Shader::Globals();
  globals.SetVector("_SegmentationUvTopLeftRight", uv.TopLeftRight());
  globals.SetVector("_SegmentationUvBottomLeftRight", uv.BottomLeftRight());
  globals.SetTexture(kMask, SegmentationTexture::PersonMask());
}

}  // namespace quorva::ar
