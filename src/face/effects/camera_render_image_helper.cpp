/*
 * Draws the camera picture to its destination, through the material by way of an intermediate
 * texture, or else as a scaled and shifted copy.
 */
#include "face/effects/camera_render_image_helper.h"

#include "platform/base/screen.h"
#include "platform/render/graphics.h"

namespace quorva::face {

void CameraRenderImageHelper::OnEnable() { rt = RenderTexture::GetTemporary(Screen::Width(), Screen::Height()); }

void CameraRenderImageHelper::OnRenderImage(const AssetRef<RenderTexture>& source,
                                            const AssetRef<RenderTexture>& destination) {
  if (material) {
    OnPreRenderMaterial.Emit(source);
    // The source need not have the screen's size, so the texture is replaced when the sizes
    // differ.
    if (!rt || rt->Size() != source->Size()) rt = RenderTexture::GetTemporary(source->Width(), source->Height());
    Graphics::Blit(source, rt, material);
    Graphics::Blit(rt, destination);
  } else {
    Graphics::Blit(source, destination, scale, offset);
  }
  OnPostRender.Emit(destination);
}

}  // namespace quorva::face
