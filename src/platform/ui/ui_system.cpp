/*
 * Creates the shared atlas texture and materials on first need and updates the canvases in the
 * layout phase. The texture follows the atlas by its generation and its changed flag, so callers
 * ask for it after adding their glyphs.
 */
#include "platform/ui/ui_system.h"

#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"

namespace quorva {

UiSystem::UiSystem() {
  EventSystem::Get();
  Scene::Current().On(Phase::Layout).Connect(this, &UiSystem::UpdateCanvases);
}

const AssetRef<Texture2D>& UiSystem::AtlasTexture() {
  // The exchange yields the old generation. A new texture must be in place before the upload below
  // fills it.
  if (std::exchange(textureGeneration_, atlas.Generation()) != atlas.Generation())
    atlasTexture_ = MakeAsset<Texture2D>(1, 1);
  if (atlas.TakeChanged()) atlasTexture_->SetData(atlas.Side(), atlas.Side(), TextureFormat::Alpha8, atlas.Texels());
  return atlasTexture_;
}

const AssetRef<Material>& UiSystem::PlainMaterial(bool inWorld, bool blended) {
  AssetRef<Material>& material = (inWorld ? worldMaterials_ : screenMaterials_)[blended];
  if (!material) {
    material = Material::Create("Transparent");
    // On the screen, graphics are drawn whatever depth the scene has left.
    if (!inWorld) material->depthTest = DepthTest::Always;
    if (!blended) material->blend = BlendMode::Opaque;
  }
  return material;
}

const AssetRef<Material>& UiSystem::SolidMaterial() {
  if (!solidMaterial_) {
    solidMaterial_ = Material::Create("UI/Tint");
    solidMaterial_->depthTest = DepthTest::Always;
  }
  return solidMaterial_;
}

void UiSystem::Shutdown() {
  atlasTexture_ = nullptr;
  screenMaterials_ = worldMaterials_ = {};
  solidMaterial_ = nullptr;
}

void UiSystem::UpdateCanvases() {
  canvases.ForEach([](Canvas& canvas) {
    // Nested canvases are passed over; only roots are updated from here.
    if (canvas.RootCanvas() == &canvas) canvas.ForceUpdate();
  });
}

}  // namespace quorva
