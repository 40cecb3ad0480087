/*
 * Guards a mesh's data with caches of its bounds, validity and GPU upload, which the edit calls
 * drop. Callers change the data through Edit, or through EditPlaces when only places move, and
 * Draw validates and uploads again when it is next needed. Revision counters tell the caches that
 * outlive an edit whether they still fit.
 */
#include "platform/render/mesh.h"

#include "platform/base/clock.h"

namespace quorva {

AssetRef<Mesh> Mesh::Clone() const {
  AssetRef<Mesh> copy = MakeAsset<Mesh>(data_);
  copy->SetName(Name() + "(Clone)");
  return copy;
}

MeshData& Mesh::Edit() {
  ++layoutRevision_;
  // Triangles may change here, so equal array lengths no longer prove the mesh valid and the next
  // check walks it in full.
  validLengths_.reset();
  return EditPlaces();
}

MeshData& Mesh::EditPlaces() {
  ++revision_;
  bounds_.reset();
  valid_.reset();
  uploaded_ = false;
  return data_;
}

const Bounds& Mesh::LocalBounds() const {
  // Bounds that were set win over computed ones and survive edits.
  if (setBounds_) return *setBounds_;
  if (!bounds_) bounds_ = data_.ComputeBounds();
  return *bounds_;
}

const Bounds* Mesh::SettledSubMeshBounds(size_t subMesh) {
  // A change noticed here restarts the wait, and null is returned for the rest of that frame. A
  // mesh edited in every frame thus never pays for boxes that would be stale at once.
  if (boxedRevision_ != revision_) {
    boxedRevision_ = revision_;
    boxedFrame_ = Time::Frame();
    subMeshBounds_.clear();
  }
  if (Time::Frame() == boxedFrame_) return nullptr;
  // An invalid mesh leaves the list empty, so the lookup below gives null for it.
  if (subMeshBounds_.empty() && IsValid()) {
    for (size_t part = 0; part < data_.subMeshes.size(); ++part) subMeshBounds_.push_back(data_.ComputeBounds(part));
  }
  return subMesh < subMeshBounds_.size() ? &subMeshBounds_[subMesh] : nullptr;
}

int Mesh::BlendShapeIndex(std::string_view name) const {
  const auto found = std::ranges::find(data_.blendShapes, name, &BlendShape::name);
  return found == data_.blendShapes.end() ? -1 : static_cast<int>(found - data_.blendShapes.begin());
}

bool Mesh::IsValid() const {
  if (valid_) return *valid_;
  // Places moved in a valid mesh leave its triangles naming the same vertices: nothing to walk again.
  const Lengths lengths = LengthsOf(data_);
  // Lengths are remembered only after a full check has passed, and a changed length forces a new
  // one.
  if (validLengths_ == lengths) return *(valid_ = true);
  valid_ = Guarded(fmt::format("The mesh \"{}\"", Name()), [&] { data_.Validate(); });
  if (*valid_) validLengths_ = lengths;
  return *valid_;
}

Mesh::Lengths Mesh::LengthsOf(const MeshData& data) {
  return {data.vertices.size(), data.normals.size(),     data.colors.size(),    data.uv.size(),
          data.uv2.size(),      data.boneWeights.size(), data.subMeshes.size(), data.blendShapes.size()};
}

void Mesh::OnDestroy() {
  // Emptied through Edit so that the bounds, validity and upload flag of the old data go with it.
  Edit() = {};
  geometry_.GiveBack();
}

void Mesh::Draw(size_t subMesh) {
  if (!IsValid()) return;
  // The flag covers edits, while the second test covers geometry that is no longer on the GPU
  // although the data is unchanged.
  if (!std::exchange(uploaded_, true) || !geometry_.IsUploaded()) geometry_.Upload(data_, layoutRevision_);
  geometry_.Draw(subMesh);
}

}  // namespace quorva
