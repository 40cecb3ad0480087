#pragma once

// Our volumetric file: an ordinary MP4 whose H.264 track holds each frame's texture and whose AAC track holds the
// sound, with one top-level `uuid` box of our own that carries each frame's mesh and the index of all frames.
// docs/volumetric-format.md describes the bytes.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/math/vector.h"

namespace quorva::volumetric {

/// What every reader refuses to allocate for, whatever a file says.
inline constexpr std::uint32_t kMaxVertices = 262'144;
inline constexpr std::uint32_t kMaxIndices = 786'432;
inline constexpr std::uint32_t kMaxTextureSide = 4096;
inline constexpr std::uint32_t kMaxFrames = 30 * 60 * 60;

/// 100 ns, the unit of every time stamp of the format.
inline constexpr std::uint64_t kTicksPerSecond = 10'000'000;

/// Why a file cannot be read. The codes are those of the plug-in's results.
class FormatError final : public std::runtime_error {
 public:
  enum class Kind { NotOurs = 9, BadVideo = 10, BadAudio = 11 };
  FormatError(Kind kind, const std::string& what) : std::runtime_error(what), kind(kind) {}
  const Kind kind;
};

/// One frame's triangles, in the capture's units.
struct FrameMesh {
  std::vector<Vec3> positions;
  std::vector<Vec2> uvs;  ///< (0, 0) is the texture's bottom left.
  std::vector<std::uint32_t> indices;

  bool operator==(const FrameMesh&) const = default;
};

struct BoxBounds {
  std::array<double, 3> min{};
  std::array<double, 3> max{};
};

/// One entry of the index.
struct FrameEntry {
  enum Flag : std::uint32_t { kKey = 1, kRepeat = 2 };

  std::uint32_t frameId = 0;
  std::uint64_t timeStamp = 0;  ///< 100 ns.
  BoxBounds bounds;
  std::uint32_t vertexCount = 0;
  std::uint32_t indexCount = 0;
  std::uint32_t flags = 0;   ///< A key frame carries its whole mesh; a repeat carries nothing.
  std::uint64_t offset = 0;  ///< Of its mesh data, from the start of the data area.
  std::uint32_t size = 0;

  bool IsKey() const { return flags & kKey; }
  bool IsRepeat() const { return flags & kRepeat; }
};

struct TrackHeader {
  std::uint32_t frameRate = 30;
  std::uint64_t duration = 0;  ///< 100 ns, from the first frame's time stamp to the end of the last frame.
  std::uint32_t maxVertexCount = 0;
  std::uint32_t maxIndexCount = 0;
  std::uint32_t textureWidth = 0;
  std::uint32_t textureHeight = 0;
  BoxBounds bounds;
};

/// The contents of our box, read and checked. Its meshes stay where they lie in the file's bytes, which must outlive
/// it: a capture's file keeps both.
struct MeshTrack {
  TrackHeader header;
  std::vector<FrameEntry> frames;
  ByteView data;

  /// The mesh of frame `index`. `last` must hold the mesh of the frame before it, unless this one is a key frame.
  /// Throws `FormatError` on damaged data.
  FrameMesh Decode(std::size_t index, const FrameMesh* last) const;
  /// The positions of frame `index`, which is no repeat, into `positions`, whose memory is reused as `scratch`'s is
  /// for the codec's values. Throws `FormatError` on damaged data.
  void DecodePositions(std::size_t index, std::vector<Vec3>& positions, std::vector<std::uint16_t>& scratch) const;
  /// The texture coordinates and triangles of key frame `index`, into the lists given. Throws `FormatError` on damaged
  /// data.
  void DecodeLayout(std::size_t index, std::vector<Vec2>& uvs, std::vector<std::uint32_t>& indices) const;
};

/// Packs frames as they come; `Finish` gives the box.
class BoxBuilder final {
 public:
  /// A frame whose triangles and texture coordinates are those of the last key frame stores positions only, and a
  /// frame equal to the one before stores nothing. `frameId` and `timeStamp` are the capture's.
  void Add(const FrameMesh& mesh, std::uint32_t frameId, std::uint64_t timeStamp);
  std::size_t FrameCount() const { return frames_.size(); }
  /// The whole top-level box. `duration` in 100 ns.
  Bytes Finish(std::uint64_t duration, std::uint32_t frameRate, std::uint32_t width, std::uint32_t height);

 private:
  std::vector<FrameEntry> frames_;
  Bytes data_;
  std::optional<FrameMesh> key_;
  std::optional<FrameMesh> last_;
};

/// Finds our box among the file's top-level boxes and reads it, checking every size against the file and the fixed
/// limits before anything is allocated. Throws `FormatError`.
MeshTrack ReadMeshTrack(ByteView file);

/// Smooth normals, weighted by the triangles' areas.
std::vector<Vec3> ComputeNormals(const FrameMesh& mesh);
/// The same into `normals`, whose memory is reused.
void ComputeNormals(std::span<const Vec3> positions, std::span<const std::uint32_t> indices,
                    std::vector<Vec3>& normals);

}  // namespace quorva::volumetric
