#include "platform/render/renderer.h"

#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/view.h"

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

void Renderer::OnEnable() {
  Drawable::OnEnable();
  DrawCall call;
  call.overrides = propertyBlock_;
  for (const AssetRef<Material>& material : materials) {
    call.material = material;
    View::Prepare(call);
  }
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
  const size_t parts = call.mesh->Data().subMeshes.size();
  for (size_t slot = 0; slot < materials.size(); ++slot) {
    call.material = materials[slot];
    call.subMesh = std::min(slot, parts - 1);
    call.center = bounds.center;
    // Opaque parts of one mesh go nearest first among themselves as well: a podium's top, drawn before the rim that
    // it stands in, hides most of the rim from shading. Where the parts overlap, the depth keeps the picture the same
    // whatever their order; transparent ones keep the renderer's one depth, as their blending order depends on it.
    if (parts > 1 && call.material && call.material->RenderQueue() <= kLastOpaqueQueue) {
      if (const Bounds* const part = call.mesh->SettledSubMeshBounds(call.subMesh))
        call.center = TransformPoint(call.toWorld, part->center);
    }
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
