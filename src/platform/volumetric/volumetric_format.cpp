/*
 * Packs captured meshes into one `uuid` box and reads that box back as an index checked before any
 * mesh is decoded. On the way in, `Add` appends each frame's compressed blocks to a shared data
 * area and records where they lie, then `Finish` writes header, index and data in that order. On
 * the way out, `ReadMeshTrack` checks header and index, and the `MeshTrack` methods decode frames
 * on demand from a view into the file's bytes. Both directions rely on the same field order, the
 * same block order (positions, texture coordinates, triangles) and a grid rebuilt from each
 * frame's stored bounds.
 */
#include "platform/volumetric/volumetric_format.h"

#include <fmt/core.h>
#include <meshoptimizer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/media/mp4_box.h"

namespace quorva::volumetric {
namespace {

/// Names our box among the file's top-level `uuid` boxes.
constexpr Mp4BoxId kBoxUuid = {0x51, 0x56, 0x34, 0x44, 0x6d, 0x65, 0x73, 0x68,
                               0x8a, 0x1f, 0x4c, 0x27, 0x9e, 0x03, 0x5b, 0x11};
constexpr std::uint32_t kVersion = 1;
// The bytes of the fields before the index, version included: 92. It must change along with the
// fields that `Finish` writes and `ReadMeshTrack` reads.
constexpr std::size_t kHeaderSize = 4 + 4 + 8 + 4 + 4 + 4 + 4 + 4 + 48 + 8;
// The bytes of one index entry, 84, summed field by field because the entries are written without
// the padding that `FrameEntry` may have in memory.
constexpr std::size_t kEntrySize = 4 + 8 + 48 + 4 + 4 + 4 + 8 + 4;
// The largest 16-bit value, so that 0 and 65535 stand for the two ends of a range.
constexpr float kQuantum = 65535;

// Being `noreturn`, it may end a function that returns a value, as in the handler of `FindBox`.
[[noreturn]] void Refuse(const std::string& why) { throw FormatError(FormatError::Kind::NotOurs, why); }

// Appends values to a buffer that it refers to but does not own, so the buffer must outlive it.
class Writer final {
 public:
  explicit Writer(Bytes& out) : out_(out) {}
  template <class T>
  void Put(T value) {
    // The value's bytes are copied as they lie in memory, which has a meaning only for trivially
    // copyable types.
    static_assert(std::is_trivially_copyable_v<T>);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&value);
    out_.insert(out_.end(), bytes, bytes + sizeof value);
  }
  void PutBounds(const BoxBounds& bounds) {
    for (const double value : bounds.min) Put(value);
    for (const double value : bounds.max) Put(value);
  }
  // A 32-bit length goes before the bytes, so that `GetBlock` can find the end of a block, or step
  // over it, without decoding it.
  void PutBlock(ByteView block) {
    Put(static_cast<std::uint32_t>(block.size()));
    out_.insert(out_.end(), block.begin(), block.end());
  }

 private:
  Bytes& out_;
};

/// Reads little-endian values, refusing to step past its end.
class Reader final {
 public:
  explicit Reader(ByteView bytes) : bytes_(bytes) {}
  template <class T>
  T Get() {
    T value;
    // Copied rather than read through a pointer, since values follow one another unpadded and may
    // lie unaligned: an entry's 8-byte time stamp starts 4 bytes into it.
    std::memcpy(&value, Take(sizeof value).data(), sizeof value);
    return value;
  }
  BoxBounds GetBounds() {
    BoxBounds bounds;
    for (double& value : bounds.min) value = Get<double>();
    for (double& value : bounds.max) value = Get<double>();
    return bounds;
  }
  ByteView Take(std::size_t count) {
    // Compared with what is left rather than by adding to `position_`, so that a huge count cannot
    // wrap around; `position_` never passes the end, so the subtraction cannot either.
    if (count > bytes_.size() - position_) Refuse("The volumetric data ends early");
    const ByteView part = bytes_.subspan(position_, count);
    position_ += count;
    return part;
  }
  ByteView GetBlock() { return Take(Get<std::uint32_t>()); }
  std::size_t Left() const { return bytes_.size() - position_; }

 private:
  ByteView bytes_;
  std::size_t position_ = 0;
};

BoxBounds BoundsOf(const std::vector<Vec3>& positions) {
  BoxBounds bounds;
  // Without vertices there is no first position to start from, and the bounds stay all zero.
  if (positions.empty()) return bounds;
  Vec3 low = positions.front();
  Vec3 high = low;
  for (const Vec3& position : positions) {
    low = glm::min(low, position);
    high = glm::max(high, position);
  }
  for (int axis = 0; axis < 3; ++axis) {
    bounds.min[axis] = low[axis];
    bounds.max[axis] = high[axis];
  }
  return bounds;
}

/// The quantisation grid of one frame: the float corners of its bounds.
struct Grid {
  // Encoder and decoder both build the grid from the entry's bounds, narrowed to float in the same
  // way, so that both work with the same corners.
  explicit Grid(const BoxBounds& bounds) {
    for (int axis = 0; axis < 3; ++axis) {
      low[axis] = static_cast<float>(bounds.min[axis]);
      extent[axis] = static_cast<float>(bounds.max[axis]) - low[axis];
    }
  }
  // Maps a coordinate to its place within the bounds. With a low of 0 and an extent of 2, 0.5 lies
  // a quarter of the way, 16383.75, and is stored as 16384; `Restore` gives about 0.500008.
  std::uint16_t Quantise(float value, int axis) const {
    // A flat axis would divide by zero. Its 0 restores to `low`, which is the coordinate that all
    // its vertices share.
    if (!(extent[axis] > 0)) return 0;
    return static_cast<std::uint16_t>(
        std::lround(std::clamp((value - low[axis]) / extent[axis], 0.0f, 1.0f) * kQuantum));
  }
  float Restore(std::uint16_t value, int axis) const { return low[axis] + extent[axis] * (value / kQuantum); }

  Vec3 low{};
  Vec3 extent{};
};

template <class T>
Bytes EncodeVertices(const std::vector<T>& vertices) {
  // The codec needs room for its worst case up front; it returns the bytes it really wrote, to
  // which the buffer is then cut.
  Bytes encoded(meshopt_encodeVertexBufferBound(vertices.size(), sizeof(T)));
  encoded.resize(
      meshopt_encodeVertexBuffer(encoded.data(), encoded.size(), vertices.data(), vertices.size(), sizeof(T)));
  return encoded;
}

/// Decodes `count` vertices of `size` bytes each into `vertices`.
void DecodeVertices(ByteView encoded, std::size_t count, std::size_t size, void* vertices) {
  // The codec returns 0 on success. An empty frame skips it, and its block is not looked at.
  if (count > 0 && meshopt_decodeVertexBuffer(vertices, count, size, encoded.data(), encoded.size()) != 0) {
    Refuse("A frame's vertices are damaged");
  }
}

using QuantisedPosition = glm::u16vec4;  // The codec wants a multiple of four bytes.
using QuantisedUv = glm::u16vec2;

// Only three of the four values are set from the mesh; the fourth pads the vertex and is not used
// when positions are decoded.
Bytes EncodePositions(const std::vector<Vec3>& positions, const Grid& grid) {
  std::vector<QuantisedPosition> quantised(positions.size());
  for (std::size_t i = 0; i < positions.size(); ++i) {
    for (int axis = 0; axis < 3; ++axis) quantised[i][axis] = grid.Quantise(positions[i][axis], axis);
  }
  return EncodeVertices(quantised);
}

/// `scratch` holds the quantised positions, four values each.
void DecodePositions(ByteView encoded, std::size_t count, const Grid& grid, std::vector<Vec3>& positions,
                     std::vector<std::uint16_t>& scratch) {
  // The codec writes whole `QuantisedPosition`s into `scratch`, which the loop below reads as
  // plain 16-bit values, four to a vertex; this holds only while the type has no padding.
  static_assert(sizeof(QuantisedPosition) == 4 * sizeof(std::uint16_t));
  scratch.resize(count * 4);
  DecodeVertices(encoded, count, sizeof(QuantisedPosition), scratch.data());
  positions.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    for (int axis = 0; axis < 3; ++axis) positions[i][axis] = grid.Restore(scratch[i * 4 + axis], axis);
  }
}

// Texture coordinates use the fixed range 0 to 1 and so need no bounds in the file. One outside it
// is clamped: 1.25 comes back as 1.
Bytes EncodeUvs(const std::vector<Vec2>& uvs) {
  std::vector<QuantisedUv> quantised(uvs.size());
  for (std::size_t i = 0; i < uvs.size(); ++i) {
    for (int axis = 0; axis < 2; ++axis) {
      quantised[i][axis] = static_cast<std::uint16_t>(std::lround(std::clamp(uvs[i][axis], 0.0f, 1.0f) * kQuantum));
    }
  }
  return EncodeVertices(quantised);
}

void DecodeUvs(ByteView encoded, std::size_t count, std::vector<Vec2>& uvs) {
  std::vector<QuantisedUv> quantised(count);
  DecodeVertices(encoded, count, sizeof(QuantisedUv), quantised.data());
  uvs.resize(count);
  for (std::size_t i = 0; i < count; ++i) uvs[i] = Vec2(quantised[i]) / kQuantum;
}

// `indices` must hold whole triangles, which `Add` checks before it gets here. The vertex count
// serves only to size the buffer.
Bytes EncodeIndices(const std::vector<std::uint32_t>& indices, std::size_t vertexCount) {
  Bytes encoded(meshopt_encodeIndexBufferBound(indices.size(), vertexCount));
  encoded.resize(meshopt_encodeIndexBuffer(encoded.data(), encoded.size(), indices.data(), indices.size()));
  return encoded;
}

void DecodeIndices(ByteView encoded, std::size_t count, std::size_t vertexCount, std::vector<std::uint32_t>& indices) {
  indices.resize(count);
  if (count > 0 &&
      meshopt_decodeIndexBuffer(indices.data(), count, sizeof(std::uint32_t), encoded.data(), encoded.size()) != 0) {
    Refuse("A frame's triangles are damaged");
  }
  // The codec does not know the vertex count, so an index can decode well and still point past the
  // positions: with 3 vertices, index 3 is refused. `ComputeNormals` looks positions up by these
  // indices without a check of its own.
  if (std::any_of(indices.begin(), indices.end(), [&](std::uint32_t index) { return index >= vertexCount; })) {
    Refuse("A frame's triangle names a vertex that it lacks");
  }
}

/// The payload of our box, if the file has one; every box on the way must lie inside the file.
std::optional<ByteView> FindBox(ByteView file) {
  // The box search reports a malformed file as a plain `runtime_error`; it is turned into a
  // `FormatError`, the type that `ReadMeshTrack` promises. A well-formed file without our box
  // gives an empty result instead.
  try {
    return FindMp4Box(file, kBoxUuid);
  } catch (const std::runtime_error&) {
    Refuse("A box of the file is cut short");
  }
}

// Runs before the index is allocated, so that the frame count is within its limit by then. The
// maxima checked here are in turn the limits that `CheckEntry` holds each frame to.
void CheckHeader(const TrackHeader& header, std::uint32_t frameCount) {
  if (frameCount == 0 || frameCount > kMaxFrames) Refuse(fmt::format("A capture cannot have {} frames", frameCount));
  if (header.maxVertexCount > kMaxVertices || header.maxIndexCount > kMaxIndices) {
    Refuse("The capture's meshes are too large");
  }
  // Zero, odd sides and sides above the limit are refused: 1080 passes, 1079 does not.
  const auto isSide = [](std::uint32_t side) { return side > 0 && side <= kMaxTextureSide && side % 2 == 0; };
  if (!isSide(header.textureWidth) || !isSide(header.textureHeight)) {
    Refuse(fmt::format("A capture's texture cannot be {} x {}", header.textureWidth, header.textureHeight));
  }
  if (header.frameRate == 0 || header.frameRate > 240) Refuse("The capture's frame rate is unusable");
}

// `lastMesh` is the nearest earlier entry that is no repeat, or null before there is one.
void CheckEntry(const FrameEntry& entry, const TrackHeader& header, std::size_t dataSize, const FrameEntry* lastMesh) {
  if (entry.vertexCount > header.maxVertexCount || entry.indexCount > header.maxIndexCount ||
      entry.indexCount % 3 != 0) {
    Refuse("A frame's counts pass the capture's maxima");
  }
  // The offset is checked first so that the subtraction cannot wrap. With 100 bytes of data,
  // offset 90 and size 20, 20 is more than the 10 left and the entry is refused.
  if (entry.offset > dataSize || entry.size > dataSize - entry.offset) Refuse("A frame's data lies outside the box");
  for (int axis = 0; axis < 3; ++axis) {
    if (!std::isfinite(entry.bounds.min[axis]) || !std::isfinite(entry.bounds.max[axis])) {
      Refuse("A frame's bounds are no numbers");
    }
  }
  if (entry.IsKey()) return;
  // A frame that is no key borrows its texture coordinates and triangles, so its counts must match
  // those of the mesh before it. As each such mesh passed the same test, the counts carry on from
  // the key frame, and the first entry must be a key.
  if (!lastMesh || lastMesh->vertexCount != entry.vertexCount || lastMesh->indexCount != entry.indexCount) {
    Refuse("A frame follows no key frame of its shape");
  }
}

}  // namespace

// Picks the smallest form that restores the frame. For meshes A, A, A with moved vertices, then B
// with other triangles, it stores a key frame, a repeat, positions only, and a new key frame.
void BoxBuilder::Add(const FrameMesh& mesh, std::uint32_t frameId, std::uint64_t timeStamp) {
  if (mesh.indices.size() % 3 != 0 || mesh.uvs.size() != mesh.positions.size()) {
    throw std::invalid_argument("A frame's mesh needs whole triangles and a texture coordinate for each vertex");
  }
  // The offset is the data area's size before anything is written for this frame; the entry's size
  // is worked out below from how far the area has grown since.
  FrameEntry entry{.frameId = frameId,
                   .timeStamp = timeStamp,
                   .bounds = BoundsOf(mesh.positions),
                   .vertexCount = static_cast<std::uint32_t>(mesh.positions.size()),
                   .indexCount = static_cast<std::uint32_t>(mesh.indices.size()),
                   .offset = data_.size()};
  Writer out(data_);
  const Grid grid(entry.bounds);
  // Tested first, since a frame equal to the last one would mostly pass the next test too and
  // store its positions again.
  if (last_ && *last_ == mesh) {
    entry.flags = FrameEntry::kRepeat;
    entry.bounds = frames_.back().bounds;
  } else if (key_ && key_->indices == mesh.indices && key_->uvs == mesh.uvs) {
    // Equal texture coordinates also mean an equal vertex count, as there is one for each vertex,
    // which is what `CheckEntry` demands of such a frame.
    out.PutBlock(EncodePositions(mesh.positions, grid));
  } else {
    entry.flags = FrameEntry::kKey;
    out.PutBlock(EncodePositions(mesh.positions, grid));
    out.PutBlock(EncodeUvs(mesh.uvs));
    out.PutBlock(EncodeIndices(mesh.indices, mesh.positions.size()));
    // Replaced only here, so that later frames are compared with the layout that a reader will
    // hold at that point.
    key_ = mesh;
  }
  entry.size = static_cast<std::uint32_t>(data_.size() - entry.offset);
  frames_.push_back(entry);
  last_ = mesh;
}

Bytes BoxBuilder::Finish(std::uint64_t duration, std::uint32_t frameRate, std::uint32_t width, std::uint32_t height) {
  TrackHeader header{.frameRate = frameRate, .duration = duration, .textureWidth = width, .textureHeight = height};
  // The bounds start inside out, so that the first frame's replace them on every axis. `lowest` is
  // needed for the maximum, because `min` of a floating type is its smallest positive value.
  header.bounds.min.fill(std::numeric_limits<double>::max());
  header.bounds.max.fill(std::numeric_limits<double>::lowest());
  for (const FrameEntry& frame : frames_) {
    header.maxVertexCount = std::max(header.maxVertexCount, frame.vertexCount);
    header.maxIndexCount = std::max(header.maxIndexCount, frame.indexCount);
    for (int axis = 0; axis < 3; ++axis) {
      header.bounds.min[axis] = std::min(header.bounds.min[axis], frame.bounds.min[axis]);
      header.bounds.max[axis] = std::max(header.bounds.max[axis], frame.bounds.max[axis]);
    }
  }
  // No frame has replaced the inside-out start, so it is cleared to zeros.
  if (frames_.empty()) header.bounds = {};

  Bytes payload;
  Writer out(payload);
  // From here the order and width of each field must match the reads in `ReadMeshTrack`. The
  // builder's own frames and data are left untouched.
  out.Put(kVersion);
  out.Put(header.frameRate);
  out.Put(header.duration);
  out.Put(static_cast<std::uint32_t>(frames_.size()));
  out.Put(header.maxVertexCount);
  out.Put(header.maxIndexCount);
  out.Put(header.textureWidth);
  out.Put(header.textureHeight);
  out.PutBounds(header.bounds);
  out.Put(static_cast<std::uint64_t>(data_.size()));
  for (const FrameEntry& frame : frames_) {
    out.Put(frame.frameId);
    out.Put(frame.timeStamp);
    out.PutBounds(frame.bounds);
    out.Put(frame.vertexCount);
    out.Put(frame.indexCount);
    out.Put(frame.flags);
    out.Put(frame.offset);
    out.Put(frame.size);
  }
  payload.insert(payload.end(), data_.begin(), data_.end());

  return MakeMp4Box(kBoxUuid, payload);
}

// The result's `data` is a view into `file`, not a copy.
MeshTrack ReadMeshTrack(ByteView file) {
  const std::optional<ByteView> payload = FindBox(file);
  if (!payload) Refuse("The file holds no volumetric capture");
  Reader in(*payload);
  // The length is tested first, so that the fixed fields that follow cannot run out, and a box too
  // short for a header is refused with the same message.
  if (in.Left() < kHeaderSize || in.Get<std::uint32_t>() != kVersion) Refuse("The capture's version is unknown");
  MeshTrack track;
  TrackHeader& header = track.header;
  header.frameRate = in.Get<std::uint32_t>();
  header.duration = in.Get<std::uint64_t>();
  const auto frameCount = in.Get<std::uint32_t>();
  header.maxVertexCount = in.Get<std::uint32_t>();
  header.maxIndexCount = in.Get<std::uint32_t>();
  header.textureWidth = in.Get<std::uint32_t>();
  header.textureHeight = in.Get<std::uint32_t>();
  header.bounds = in.GetBounds();
  const auto dataSize = in.Get<std::uint64_t>();
  CheckHeader(header, frameCount);
  // Dividing what is left avoids multiplying an unchecked count, and makes the subtraction after
  // it unable to wrap. The sizes must match exactly: 3 frames take 252 bytes, so with 1252 left
  // the data must be 1000.
  if (in.Left() / kEntrySize < frameCount || dataSize != in.Left() - frameCount * kEntrySize) {
    Refuse("The capture's index does not fit its box");
  }

  // Sized once, before the loop, because `lastMesh` points into this vector and a reallocation
  // would leave it dangling.
  track.frames.resize(frameCount);
  const FrameEntry* lastMesh = nullptr;
  for (FrameEntry& entry : track.frames) {
    entry.frameId = in.Get<std::uint32_t>();
    entry.timeStamp = in.Get<std::uint64_t>();
    entry.bounds = in.GetBounds();
    entry.vertexCount = in.Get<std::uint32_t>();
    entry.indexCount = in.Get<std::uint32_t>();
    entry.flags = in.Get<std::uint32_t>();
    entry.offset = in.Get<std::uint64_t>();
    entry.size = in.Get<std::uint32_t>();
    CheckEntry(entry, header, dataSize, lastMesh);
    // A repeat carries no mesh, so it does not become the one that later frames are measured
    // against.
    if (!entry.IsRepeat()) lastMesh = &entry;
  }
  track.data = in.Take(dataSize);
  return track;
}

FrameMesh MeshTrack::Decode(std::size_t index, const FrameMesh* last) const {
  if (index >= frames.size()) Refuse("No such frame");
  const FrameEntry& entry = frames[index];
  if ((!entry.IsKey() || entry.IsRepeat()) && !last) Refuse("A frame was decoded without the one before it");
  if (entry.IsRepeat()) return *last;
  // A guard against a caller passing the mesh of another frame; it compares vertex counts only, so
  // a mesh of the same size goes unnoticed.
  if (!entry.IsKey() && last->positions.size() != entry.vertexCount) Refuse("A frame follows the wrong key frame");

  FrameMesh mesh;
  std::vector<std::uint16_t> scratch;
  DecodePositions(index, mesh.positions, scratch);
  if (entry.IsKey()) {
    DecodeLayout(index, mesh.uvs, mesh.indices);
  } else {
    mesh.uvs = last->uvs;
    mesh.indices = last->indices;
  }
  return mesh;
}

void MeshTrack::DecodePositions(std::size_t index, std::vector<Vec3>& positions,
                                std::vector<std::uint16_t>& scratch) const {
  // A repeat has no blocks to read; the caller must ask for the earlier frame that carries the
  // positions.
  if (index >= frames.size() || frames[index].IsRepeat()) Refuse("No such frame");
  const FrameEntry& entry = frames[index];
  Reader in(data.subspan(entry.offset, entry.size));
  // Qualified because the member of the same name would otherwise hide the free function.
  volumetric::DecodePositions(in.GetBlock(), entry.vertexCount, Grid(entry.bounds), positions, scratch);
}

void MeshTrack::DecodeLayout(std::size_t index, std::vector<Vec2>& uvs, std::vector<std::uint32_t>& indices) const {
  if (index >= frames.size() || !frames[index].IsKey()) Refuse("No such key frame");
  const FrameEntry& entry = frames[index];
  Reader in(data.subspan(entry.offset, entry.size));
  // Read only to step past it, as the blocks have no index of their own.
  in.GetBlock();  // The positions.
  DecodeUvs(in.GetBlock(), entry.vertexCount, uvs);
  DecodeIndices(in.GetBlock(), entry.indexCount, entry.vertexCount, indices);
}

std::vector<Vec3> ComputeNormals(const FrameMesh& mesh) {
  std::vector<Vec3> normals;
  ComputeNormals(mesh.positions, mesh.indices, normals);
  return normals;
}

// Each index must be below the number of positions, which `DecodeIndices` ensures for decoded
// frames. `normals` must not share memory with `positions`, since it is cleared first.
void ComputeNormals(std::span<const Vec3> positions, std::span<const std::uint32_t> indices,
                    std::vector<Vec3>& normals) {
  // The sums below start from zero, so whatever a reused list held must be cleared.
  normals.assign(positions.size(), Vec3(0));
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    // Clockwise from the front, in a left-handed space: this cross product points out.
    const Vec3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    // The cross product is left unnormalised: its length is twice the triangle's area, which gives
    // larger triangles more weight. A right triangle with legs of 1 and 2 adds a vector of length
    // 2.
    normals[a] += face;
    normals[b] += face;
    normals[c] += face;
  }
  for (Vec3& normal : normals) {
    const float length = glm::length(normal);
    // A vertex that no triangle uses, or whose faces cancel out, has a zero sum; it gets an upward
    // normal instead of a division by zero.
    normal = length > 0 ? normal / length : Vec3(0, 1, 0);
  }
}

}  // namespace quorva::volumetric
