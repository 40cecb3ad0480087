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

namespace {

/// Puts `from`'s values in place of as many at the start of `into`. Where `into` holds no more beyond them than they
/// are, this takes `from`'s memory over, `into`'s values beyond them carried over, and leaves `from` with `into`'s
/// former memory; otherwise, as a copy of them costs less, they are copied and `from` keeps its own. Only memory with
/// too little room is grown, which the frames decoded before any was given back have; those decoded into it later have
/// room. True when it took the memory over.
bool TakeOver(std::vector<Vec3>& from, std::vector<Vec3>& into) {
  const std::size_t count = from.size();
  if (into.size() - count > count) {
    std::copy(from.begin(), from.end(), into.begin());
    return false;
  }
  from.reserve(into.size());
  from.insert(from.end(), into.begin() + static_cast<std::ptrdiff_t>(count), into.end());
  from.swap(into);
  return true;
}

}  // namespace

void BufferSlot::Write(QueuedFrame& queued, SpareMemory& spare) {
  DecodedFrame& frame = queued.frame;
  // The frames after a key frame share its texture coordinates and triangles, which the meshes hold already while
  // nothing else changed them: only the positions and normals are written then, and the GPU is sent only those.
  const FrameLayout& layout = *frame.layout;
  const bool separate = indices != vertices;
  const bool sameLayout = layout.number == writtenLayout && vertices->Revision() == verticesRevision &&
                          (!separate || indices->Revision() == indicesRevision);
  const std::size_t count = frame.positions.size();
  MeshData& data = sameLayout ? vertices->EditPlaces() : vertices->Edit();
  // The frame's positions and normals become the mesh's where that saves copying them; the mesh's former memory goes
  // back to the decoder for a later frame. Should new buffers come while this frame is shown, `TakeBack` returns
  // them. A frame that keeps its own gives them back when it is no longer shown.
  const bool took = TakeOver(frame.positions, data.vertices);
  if (took) spare.GivePositions(std::move(frame.positions));
  handed = took ? queued.serial : 0;
  handedNormals = false;
  if (!frame.normals.empty() && data.normals.size() >= count) {
    handedNormals = took && TakeOver(frame.normals, data.normals);
    if (!took) std::copy(frame.normals.begin(), frame.normals.end(), data.normals.begin());
    if (handedNormals) spare.GiveNormals(std::move(frame.normals));
  }
  if (!sameLayout) {
    if (data.uv.size() >= count) std::copy(layout.uvs.begin(), layout.uvs.end(), data.uv.begin());
    MeshData& triangles = separate ? indices->Edit() : data;
    std::vector<std::uint32_t>& written = triangles.subMeshes.front();
    std::copy(layout.indices.begin(), layout.indices.end(), written.begin());
    // What the last frame wrote beyond this one's triangles becomes empty triangles.
    const std::size_t now = layout.indices.size();
    if (writtenIndices > now) std::fill(written.begin() + now, written.begin() + writtenIndices, 0);
    writtenIndices = static_cast<std::uint32_t>(now);
    writtenLayout = layout.number;
  }
  verticesRevision = vertices->Revision();
  indicesRevision = indices->Revision();
  // The texels of a frame that nothing else holds move into the texture, which saves a copy a frame, and the
  // texture's former ones go back to the decoder for a later frame. Texels staged ahead are put in place with the
  // mesh, in this same call.
  if (staged == queued.serial) {
    staged = 0;
    Bytes former;
    if (texture->ShowStaged(former)) spare.GiveTexels(std::move(former));
    return;
  }
  if (frame.texels->empty()) return;
  if (frame.texels.use_count() == 1) {
    texture->SwapData(frame.width, frame.height, TextureFormat::RGBA32, *frame.texels);
    spare.GiveTexels(std::exchange(*frame.texels, {}));
  } else {
    texture->SetData(frame.width, frame.height, TextureFormat::RGBA32, *frame.texels);
  }
}

void BufferSlot::WritePlaces(std::span<const Vec3> positions) {
  MeshData& data = vertices->EditPlaces();
  std::copy(positions.begin(), positions.end(), data.vertices.begin());
}

std::span<const Vec3> BufferSlot::PlacesOf(const QueuedFrame& queued) const {
  if (handed != queued.serial || !vertices) return queued.frame.positions;
  return std::span(vertices->Data().vertices).first(queued.frame.entry.vertexCount);
}

void BufferSlot::StageNext(QueuedFrame& next) {
  if (staged != 0 || !valid || !texture) return;
  DecodedFrame& frame = next.frame;
  if (frame.texels.use_count() != 1 || frame.texels->empty() || !Fits(frame, true)) return;
  if (texture->Stage(frame.width, frame.height, TextureFormat::RGBA32, *frame.texels)) staged = next.serial;
}

void BufferSlot::DropStaged(QueuedFrame* owner, SpareMemory& spare) {
  if (staged == 0) return;
  Bytes texels = texture ? texture->Unstage() : Bytes();
  staged = 0;
  if (owner && owner->frame.texels->empty()) {
    *owner->frame.texels = std::move(texels);
  } else {
    spare.GiveTexels(std::move(texels));
  }
}

void BufferSlot::TakeBack(QueuedFrame& shown) const {
  DecodedFrame& frame = shown.frame;
  if (handed == shown.serial && vertices) {
    const MeshData& data = vertices->Data();
    const auto count = static_cast<std::ptrdiff_t>(frame.entry.vertexCount);
    frame.positions.assign(data.vertices.begin(), data.vertices.begin() + count);
    if (handedNormals) frame.normals.assign(data.normals.begin(), data.normals.begin() + count);
  }
  if (!frame.texels->empty() || !texture) return;
  const ByteView held = texture->Data();
  if (held.size() == std::size_t{4} * frame.width * frame.height) frame.texels->assign(held.begin(), held.end());
}

}  // namespace quorva::volumetric
