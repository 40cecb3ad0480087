#pragma once

#include <cstdint>
#include <span>

#include "platform/assets/asset.h"
#include "platform/base/bytes.h"
#include "platform/math/vector.h"
#include "platform/volumetric/segment_decoding.h"

namespace quorva {
class Mesh;
class Texture2D;
}  // namespace quorva

namespace quorva::volumetric {

/// The player's last step: the caller's mesh and texture that a due frame is written into, on the main thread, under
/// the player's lock. Slot 0 takes the performer's whole frame (positions, texture coordinates, normals, indices and
/// texels); the slots above take the positions only. The render event writes the due frame with `Write`, and then
/// stages the next frame's texels with `StageNext`, so that the texture upload runs on the GL worker ahead of the
/// frame that shows them.
///
/// Slot 0 takes a frame's memory over rather than copying it where it can: the frame's positions and normals become
/// the mesh's, and the texels of a frame that nothing else holds become the texture's. What the mesh and texture held
/// goes to `spare`, which the decoder writes a later frame into.
struct BufferSlot {
  AssetRef<Texture2D> texture;
  int width = 0;
  int height = 0;
  AssetRef<Mesh> vertices;
  std::uint32_t vertexCount = 0;
  AssetRef<Mesh> indices;
  std::uint32_t indexCount = 0;
  bool valid = false;
  std::uint64_t written = 0;  ///< The serial of the frame it holds.
  std::uint32_t writtenIndices = 0;
  /// Of slot 0: the layout of the frame it holds, and the meshes' revisions just after it was written. While both
  /// meshes are at those revisions, a frame of that layout writes its positions and normals alone.
  std::uint64_t writtenLayout = 0;
  std::uint64_t verticesRevision = 0;
  std::uint64_t indicesRevision = 0;
  /// Of slot 0: the serial of the frame whose texels the texture holds staged, uploading ahead; 0 for none.
  std::uint64_t staged = 0;
  /// Of slot 0: the serial of the frame whose positions, and normals if `handedNormals`, the mesh took over.
  std::uint64_t handed = 0;
  bool handedNormals = false;

  /// Whether `mesh` has room for that many vertices and, `withIndices`, indices in its first sub-mesh.
  static bool MeshHolds(const AssetRef<Mesh>& mesh, std::uint32_t vertexCount, std::uint32_t indexCount,
                        bool withIndices);

  /// Whether `frame` can be written here; `primary` for slot 0.
  bool Fits(const DecodedFrame& frame, bool primary) const;
  /// Of slot 0: writes the frame, which must fit. Texels staged for it are put in place with its mesh.
  void Write(QueuedFrame& queued, SpareMemory& spare);
  /// Of a slot above 0: writes the positions of a frame that fits.
  void WritePlaces(std::span<const Vec3> positions);
  /// Of slot 0: where the positions of `queued` are, the mesh having taken them over or not.
  std::span<const Vec3> PlacesOf(const QueuedFrame& queued) const;
  /// Of slot 0: starts uploading `next`'s texels into the texture, to be put in place when `next` is written. Texels
  /// that a repeated frame shares stay where they are, and are copied when due.
  void StageNext(QueuedFrame& next);
  /// Of slot 0: drops the staged texels, and gives them back to `owner`, their frame, while it is still to be
  /// written (null when it is gone); otherwise to `spare`.
  void DropStaged(QueuedFrame* owner, SpareMemory& spare);
  /// Of slot 0, before it lets go of its mesh and texture: copies of what they took over of the shown frame, so that
  /// new buffers can be written with it.
  void TakeBack(QueuedFrame& shown) const;
};

}  // namespace quorva::volumetric
