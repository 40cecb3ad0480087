#pragma once

#include <memory>
#include <optional>

#include "platform/base/bytes.h"
#include "platform/media/sound.h"
#include "platform/volumetric/volumetric_format.h"

namespace quorva {
class MediaDecoder;
}

namespace quorva::volumetric {

/// One volumetric file in memory, checked: the mesh track read, the texture track and the sound opened.
class CaptureFile final {
 public:
  /// Throws `FormatError` for anything but a whole file of ours within the fixed limits.
  explicit CaptureFile(Bytes bytes);

  const MeshTrack& Meshes() const { return meshes_; }
  /// Interleaved stereo at 48 kHz; none when the file has no sound.
  const std::optional<Sound>& SoundTrack() const { return sound_; }
  const Bytes& FileBytes() const { return bytes_; }
  /// The capture time of its first frame, in 100 ns.
  std::uint64_t FirstTimeStamp() const { return meshes_.frames.front().timeStamp; }

 private:
  Bytes bytes_;
  MeshTrack meshes_;
  std::optional<Sound> sound_;
};

/// A frame ready to be written into the buffers.
struct DecodedFrame {
  FrameEntry entry;
  FrameMesh mesh;
  std::vector<Vec3> normals;  ///< Empty unless asked for.
  int width = 0;
  int height = 0;
  /// RGBA, red first, rows from the bottom up. Shared with the frames that repeat it; the render event may take
  /// them over when it holds the only reference.
  std::shared_ptr<Bytes> texels;
};

/// Steps through the frames of one file, from the first.
class FrameDecoder final {
 public:
  explicit FrameDecoder(std::shared_ptr<const CaptureFile> file);
  ~FrameDecoder();

  /// False after the last frame. Throws `FormatError` on damaged data. The texels go into `spare` when it is given:
  /// the memory of texels that an earlier frame no longer needs, of any size.
  bool Next(DecodedFrame& frame, bool computeNormals, Bytes spare = {});
  bool AtEnd() const { return next_ >= file_->Meshes().frames.size(); }

 private:
  std::shared_ptr<const CaptureFile> file_;
  std::unique_ptr<MediaDecoder> video_;
  std::size_t next_ = 0;
  std::optional<FrameMesh> lastMesh_;
  std::weak_ptr<Bytes> lastTexels_;  ///< For a texture track that ends before the index.
};

}  // namespace quorva::volumetric
