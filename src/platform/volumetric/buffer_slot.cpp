#include "platform/volumetric/buffer_slot.h"

#include <algorithm>
#include <utility>

#include "platform/render/mesh.h"
#include "platform/render/texture_2d.h"

namespace quorva::volumetric {

bool BufferSlot::MeshHolds(const AssetRef<Mesh>& mesh, std::uint32_t vertexCount, std::uint32_t indexCount,
                           bool withIndices) {
  if (!mesh) return false;
  const MeshData& data = mesh->Data();
  if (data.vertices.size() < vertexCount) return false;
  return !withIndices || (!data.subMeshes.empty() && data.subMeshes.front().size() >= indexCount);
}

bool BufferSlot::Fits(const DecodedFrame& frame, bool primary) const {
  if (frame.entry.vertexCount > vertexCount) return false;
  if (!MeshHolds(vertices, vertexCount, 0, false)) return false;
  if (!primary) return true;
  return frame.entry.indexCount <= indexCount && MeshHolds(indices, 0, indexCount, true) && texture &&
         frame.width == width && frame.height == height && texture->Width() == width && texture->Height() == height;
}

void BufferSlot::Write(QueuedFrame& queued, bool primary, Bytes& spare) {
  DecodedFrame& frame = queued.frame;
  if (!primary) {
    MeshData& data = vertices->EditPlaces();
    std::copy(frame.mesh.positions.begin(), frame.mesh.positions.end(), data.vertices.begin());
    return;
  }
  // The frames after a key frame share its texture coordinates and triangles, which the meshes hold already while
  // nothing else changed them: only the positions and normals are written then, and the GPU is sent only those.
  const bool separate = indices != vertices;
  const bool sameLayout = frame.layout != 0 && frame.layout == writtenLayout &&
                          vertices->Revision() == verticesRevision &&
                          (!separate || indices->Revision() == indicesRevision);
  const std::size_t count = frame.mesh.positions.size();
  MeshData& data = sameLayout ? vertices->EditPlaces() : vertices->Edit();
  std::copy(frame.mesh.positions.begin(), frame.mesh.positions.end(), data.vertices.begin());
  if (!frame.normals.empty() && data.normals.size() >= count) {
    std::copy(frame.normals.begin(), frame.normals.end(), data.normals.begin());
  }
  if (!sameLayout) {
    if (data.uv.size() >= count) std::copy(frame.mesh.uvs.begin(), frame.mesh.uvs.end(), data.uv.begin());
    MeshData& triangles = separate ? indices->Edit() : data;
    std::vector<std::uint32_t>& written = triangles.subMeshes.front();
    std::copy(frame.mesh.indices.begin(), frame.mesh.indices.end(), written.begin());
    // What the last frame wrote beyond this one's triangles becomes empty triangles.
    const std::size_t now = frame.mesh.indices.size();
    if (writtenIndices > now) std::fill(written.begin() + now, written.begin() + writtenIndices, 0);
    writtenIndices = static_cast<std::uint32_t>(now);
    writtenLayout = frame.layout;
  }
  verticesRevision = vertices->Revision();
  indicesRevision = indices->Revision();
  // The texels of a frame that nothing else holds move into the texture, which saves a copy a frame, and the
  // texture's former ones go back to the decoder for a later frame. Should new buffers come while this frame is
  // shown, `TakeTexelsBack` returns them. Texels staged ahead are put in place with the mesh, in this same call.
  if (staged == queued.serial) {
    staged = 0;
    Bytes former;
    if (texture->ShowStaged(former)) spare = std::move(former);
    return;
  }
  if (frame.texels->empty()) return;
  if (frame.texels.use_count() == 1) {
    texture->SwapData(frame.width, frame.height, TextureFormat::RGBA32, *frame.texels);
    spare = std::exchange(*frame.texels, {});
  } else {
    texture->SetData(frame.width, frame.height, TextureFormat::RGBA32, *frame.texels);
  }
}

void BufferSlot::StageNext(QueuedFrame& next) {
  if (staged != 0 || !valid || !texture) return;
  DecodedFrame& frame = next.frame;
  if (frame.texels.use_count() != 1 || frame.texels->empty() || !Fits(frame, true)) return;
  if (texture->Stage(frame.width, frame.height, TextureFormat::RGBA32, *frame.texels)) staged = next.serial;
}

void BufferSlot::DropStaged(QueuedFrame* owner, Bytes& spare) {
  if (staged == 0) return;
  Bytes texels = texture ? texture->Unstage() : Bytes();
  staged = 0;
  if (owner && owner->frame.texels->empty()) {
    *owner->frame.texels = std::move(texels);
  } else if (spare.empty()) {
    spare = std::move(texels);
  }
}

void BufferSlot::TakeTexelsBack(QueuedFrame& shown) const {
  if (!shown.frame.texels->empty() || !texture) return;
  const ByteView held = texture->Data();
  if (held.size() == std::size_t{4} * shown.frame.width * shown.frame.height) {
    shown.frame.texels->assign(held.begin(), held.end());
  }
}

}  // namespace quorva::volumetric
