#include "platform/ui/ui_system.h"

#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"

namespace quorva {

UiSystem::UiSystem() {
  EventSystem::Get();
  Scene::Current().On(Phase::Layout).Connect(this, &UiSystem::UpdateCanvases);
}

const AssetRef<Texture2D>& UiSystem::AtlasTexture() {
  if (std::exchange(textureGeneration_, atlas.Generation()) != atlas.Generation())
    atlasTexture_ = MakeAsset<Texture2D>(1, 1);
  if (atlas.TakeChanged()) atlasTexture_->SetData(atlas.Side(), atlas.Side(), TextureFormat::Alpha8, atlas.Texels());
  return atlasTexture_;
}

const AssetRef<Material>& UiSystem::PlainMaterial(bool inWorld) {
  AssetRef<Material>& material = inWorld ? worldMaterial_ : screenMaterial_;
  if (!material) {
    material = Material::Create("Transparent");
    if (!inWorld) material->depthTest = DepthTest::Always;
  }
  return material;
}

void UiSystem::Shutdown() {
  atlasTexture_ = nullptr;
  screenMaterial_ = worldMaterial_ = nullptr;
}

void UiSystem::UpdateCanvases() {
  canvases.ForEach([](Canvas& canvas) {
    if (canvas.RootCanvas() == &canvas) canvas.ForceUpdate();
  });
}

}  // namespace quorva
