#include "platform/render/renderer.h"

#include "platform/render/camera.h"
#include "platform/render/render_system.h"

namespace quorva {
namespace {

bool Has(const std::vector<AssetRef<Material>>& list, const AssetRef<Material>& material) {
  return std::ranges::find(list, material) != list.end();
}

}  // namespace

void Renderer::SetSharedMaterial(AssetRef<Material> shared) {
  if (materials.empty()) materials.resize(1);
  materials.front() = std::move(shared);
}

const std::vector<AssetRef<Material>>& Renderer::OwnMaterials() {
  for (AssetRef<Material>& slot : materials) MakeOwn(slot);
  return materials;
}

AssetRef<Material> Renderer::OwnMaterial() {
  if (!materials.empty()) MakeOwn(materials.front());
  return SharedMaterial();
}

void Renderer::Prepare(Camera& camera) {
  CallEnabled<WillRenderListener>(*this, [&](WillRenderListener& listener) {
    if (camera.MaySee(WorldBounds())) listener.OnWillRenderObject(camera);
  });
}

void Renderer::Submit(Camera& camera, DrawList& calls) {
  const Bounds bounds = WorldBounds();
  if (!camera.MaySee(bounds)) return;
  DrawCall call = Shape(camera);
  if (!call.mesh) return;
  call.overrides = propertyBlock_;
  call.sortingOrder = sortingOrder;
  call.center = bounds.center;

  if (materials.empty()) calls.push_back(call);
  for (size_t slot = 0; slot < materials.size(); ++slot) {
    call.material = materials[slot];
    call.subMesh = std::min(slot, call.mesh->Data().subMeshes.size() - 1);
    calls.push_back(call);
  }
}

void Renderer::MakeOwn(AssetRef<Material>& slot) {
  if (!slot || Has(ownCopies_, slot)) return;
  std::erase_if(ownCopies_, [&](const AssetRef<Material>& copy) { return !Has(materials, copy); });
  slot = ownCopies_.emplace_back(slot->Clone());
  slot->SetName(slot->Name() + " (Instance)");
}

}  // namespace quorva
