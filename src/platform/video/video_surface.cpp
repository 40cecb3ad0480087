/*
 * Late in each update, puts the player's texture, or black, on its object's renderer.
 */
#include "platform/video/video_surface.h"

#include "platform/render/renderer.h"

namespace quorva {

void VideoSurface::LateUpdate() {
  const Ref<Renderer> renderer = GetComponent<Renderer>();
  if (!renderer) return;
  AssetRef<Texture> shown = player ? AssetRef<Texture>(player->CurrentTexture()) : nullptr;
  if (!shown) shown = Texture2D::Black();
  const AssetRef<Material> material = renderer->OwnMaterial();
  // New frames usually fill the same texture, so the material is seldom set.
  if (material && material->GetTexture(textureProperty) != shown) material->SetTexture(textureProperty, shown);
}

}  // namespace quorva
