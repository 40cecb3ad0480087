#pragma once

#include <array>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "platform/base/bytes.h"
#include "platform/base/shared_bytes.h"
#include "platform/media/sound.h"
#include "platform/volumetric/volumetric_format.h"

namespace quorva {
class MediaDecoder;
}

namespace quorva::volumetric {

/// One volumetric file in memory, checked: the mesh track read, the texture track and the sound opened. The sound
/// is decoded on a thread of its own from there, so that an open does not wait for it; `SoundTrack` does.
///
/// The texture track opens on its decoder's own thread while the sound is opened. A file made
/// to be played at once keeps that opened track for its first `FrameDecoder`, which then starts from pictures already
/// decoded instead of opening the track a second time.
class CaptureFile final {
 public:
  /// Throws `FormatError` for anything but a whole file of ours within the fixed limits. `keepVideo` keeps the texture
  /// track opened for the first `FrameDecoder`; a file that waits its turn (a stream's later segments) does not, for
  /// the pictures that an opened track decodes ahead would wait with it.
  explicit CaptureFile(SharedBytes bytes, bool keepVideo = false);
  explicit CaptureFile(Bytes bytes, bool keepVideo = false)
      : CaptureFile(SharedBytes::Of(std::move(bytes)), keepVideo) {}
  ~CaptureFile();
  CaptureFile(const CaptureFile&) = delete;
  CaptureFile& operator=(const CaptureFile&) = delete;

  const MeshTrack& Meshes() const { return meshes_; }
  bool HasSound() const { return hasSound_; }
  /// Interleaved stereo at 48 kHz, once decoded (which it waits for); none when the file has no sound. A sound
  /// damaged after its first frame has no samples.
  const std::optional<Sound>& SoundTrack() const;
  /// Whether `SoundTrack` would answer at once. Safe on any thread.
  bool SoundDecoded() const;
  ByteView FileBytes() const { return bytes_.view; }
  /// The same bytes, for a decoder that reads them where they lie.
  const SharedBytes& SharedFileBytes() const { return bytes_; }
  /// The capture time of its first frame, in 100 ns.
  std::uint64_t FirstTimeStamp() const { return meshes_.frames.front().timeStamp; }
  /// The texture track as the check opened it, once, for a file made with `keepVideo`; null after. Safe on any thread.
  std::unique_ptr<MediaDecoder> TakeOpenedVideo() const;

 private:
  SharedBytes bytes_;  ///< Shared with the texture track's decoders, which read it where it lies.
  MeshTrack meshes_;
  bool hasSound_ = false;
  std::optional<Sound> sound_;
  mutable std::mutex videoLock_;
  mutable std::unique_ptr<MediaDecoder> openedVideo_;  ///< Under `videoLock_`.
  std::future<void> decoded_;                          ///< Last, so that the decoding ends before what it writes goes.
};

/// For tests: while held, the sound of each file made waits before its decoding, as on a machine too busy to run it,
/// until it is let go, or for 30 s at most.
void HoldSoundDecoding(bool hold);

/// The texture coordinates and triangles that a key frame sets and the frames after it share.
struct FrameLayout {
  std::vector<Vec2> uvs;  ///< (0, 0) is the texture's bottom left.
  std::vector<std::uint32_t> indices;
  /// Frames of the same number hold the same ones, across every decoder. Never 0.
  std::uint64_t number = 0;
};

/// A frame ready to be written into the buffers.
struct DecodedFrame {
  FrameEntry entry;
  std::vector<Vec3> positions;
  /// Shared with the other frames of its key frame, never null for a decoded frame.
  std::shared_ptr<const FrameLayout> layout;
  std::vector<Vec3> normals;  ///< Empty unless asked for.
  int width = 0;
  int height = 0;
  /// RGBA, red first, rows from the bottom up. Shared with the frames that repeat it; the render event may take
  /// them over when it holds the only reference.
  std::shared_ptr<Bytes> texels;
};

/// One frame's worth of memory that frames no longer need, which the decoder writes a later frame into.
struct FrameMemory {
  Bytes texels;
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::shared_ptr<Bytes> holder;  ///< A frame's own holder of its texels, empty, that nothing else holds.

  /// Keeps in `kept` whichever of the two lists has more room; `offered` is left empty.
  static void KeepLarger(std::vector<Vec3>& kept, std::vector<Vec3>& offered);
};

/// What frames, meshes and textures let go of, kept for the decoder: up to a few frames' worth of each kind, as many
/// as are on their way between the decoder and the buffers, so that nothing is freed and made again while it plays.
class SpareMemory final {
 public:
  static constexpr std::size_t kKept = 6;

  void GiveTexels(Bytes&& texels) { texels_.Put(std::move(texels)); }
  void GivePositions(std::vector<Vec3>&& positions) { positions_.Put(std::move(positions)); }
  void GiveNormals(std::vector<Vec3>&& normals) { normals_.Put(std::move(normals)); }
  /// Takes over `frame`'s lists, and its texels and their holder, emptied, while nothing else holds them.
  void Take(DecodedFrame& frame);
  /// One frame's worth of each kind, where there is any.
  FrameMemory One();

 private:
  template <class T>
  struct Kept {
    std::array<T, kKept> items{};
    std::size_t count = 0;

    void Put(T&& item) {
      if (count < kKept && item.capacity() > 0) items[count++] = std::move(item);
      item = {};
    }
    T Take() { return count > 0 ? std::move(items[--count]) : T(); }
  };

  Kept<Bytes> texels_;
  Kept<std::vector<Vec3>> positions_;
  Kept<std::vector<Vec3>> normals_;
  std::array<std::shared_ptr<Bytes>, kKept> holders_{};
  std::size_t holderCount_ = 0;
};

/// Steps through the frames of one file, from the first.
class FrameDecoder final {
 public:
  explicit FrameDecoder(std::shared_ptr<const CaptureFile> file);
  ~FrameDecoder();

  /// False after the last frame. Throws `FormatError` on damaged data. `spare` holds memory that earlier frames no
  /// longer need: the frame's positions and normals are written into it, and its texels go back to the texture
  /// track's decoder, which writes a later picture into them when they are of that picture's size. Without it the
  /// frame's own lists are written over.
  bool Next(DecodedFrame& frame, bool computeNormals, FrameMemory spare = {});
  bool AtEnd() const { return next_ >= file_->Meshes().frames.size(); }
  /// Whether no frame has been decoded since it was made or rewound.
  bool AtStart() const { return next_ == 0; }
  const std::shared_ptr<const CaptureFile>& File() const { return file_; }
  /// Starts over from the first frame. The texture track seeks back with its threads and memory, and decodes the first
  /// pictures again at once, ahead of the next `Next`.
  void Rewind();

 private:
  std::shared_ptr<const CaptureFile> file_;
  std::unique_ptr<MediaDecoder> video_;
  std::size_t next_ = 0;
  /// The last frame that carries positions, which a repeat decodes again; none before the first.
  std::optional<std::size_t> lastMesh_;
  std::shared_ptr<FrameLayout> layout_;  ///< Of the last frame.
  std::vector<std::uint16_t> scratch_;   ///< The codec's positions.
  std::weak_ptr<Bytes> lastTexels_;      ///< For a texture track that ends before the index.
};

}  // namespace quorva::volumetric
