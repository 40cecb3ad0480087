#include "platform/volumetric/volumetric_capture.h"

#include <fmt/core.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "platform/media/media_decoder.h"

namespace quorva::volumetric {
namespace {

constexpr int kCaptureSampleRate = 48000;
constexpr int kPicturesAhead = 3;

/// What `HoldSoundDecoding` holds back.
struct SoundHold {
  static constexpr auto kLongest = std::chrono::seconds(30);

  std::mutex mutex;
  std::condition_variable released;
  bool held = false;

  static SoundHold& Get() {
    static SoundHold hold;
    return hold;
  }

  void Wait() {
    std::unique_lock lock(mutex);
    released.wait_for(lock, kLongest, [this] { return !held; });
  }
};

[[noreturn]] void BadVideo(const std::string& why) { throw FormatError(FormatError::Kind::BadVideo, why); }

/// Starts opening the texture track with the platform's decoding core, on the decoder's own thread.
std::unique_ptr<MediaDecoder> StartVideo(SharedBytes bytes) {
  // The pictures go ahead of their frames twice over, in this queue and in the player's, so they convert on the
  // worker alone.
  return std::make_unique<MediaDecoder>(
      MediaSource::FromSharedMemory(std::move(bytes)),
      MediaDecoder::Options{.queueLength = kPicturesAhead, .sound = false, .texels = true, .converterThreads = 1});
}

/// Waits for the texture track that `StartVideo` gave to open, and checks it against the index.
std::unique_ptr<MediaDecoder> CheckVideo(std::unique_ptr<MediaDecoder> video, const TrackHeader& header) {
  if (!video->WaitUntilOpen()) BadVideo(fmt::format("The capture's textures cannot be read: {}", video->Error()));
  const MediaInfo info = video->Info().value();
  if (!info.hasVideo) BadVideo("The capture has no textures");
  if (info.width != static_cast<int>(header.textureWidth) || info.height != static_cast<int>(header.textureHeight)) {
    BadVideo("The capture's textures are not of the size that its index gives");
  }
  return video;
}

}  // namespace

CaptureFile::CaptureFile(SharedBytes bytes, bool keepVideo)
    : bytes_(std::move(bytes)), meshes_(ReadMeshTrack(bytes_.view)) {
  // The texture track opens on its own thread while the sound opens on this one; a damaged track is reported first.
  std::unique_ptr<MediaDecoder> video = StartVideo(bytes_);
  std::optional<SoundDecoding> sound;
  try {
    sound.emplace(bytes_.view);
  } catch (const std::exception&) {
    sound.reset();  // A capture may be silent.
  }
  video = CheckVideo(std::move(video), meshes_.header);
  if (keepVideo) openedVideo_ = std::move(video);
  if (!sound) return;
  if (sound->SampleRate() != kCaptureSampleRate || sound->ChannelCount() != 2) {
    throw FormatError(FormatError::Kind::BadAudio, "A capture's sound must be stereo at 48 kHz");
  }
  hasSound_ = true;
  // A thread of its own, not the scene's background workers: a file is made on one of those workers (an open) or on a
  // stream's downloader, where the scene, which is the main thread's, may not be reached, and sometimes where there is
  // no scene; and whoever lets go of the file last waits for its decoding, which on one of those workers (an open that
  // replaces the file kept) could wait for a job queued behind itself.
  decoded_ = std::async(std::launch::async, [this, sound = std::move(*sound)]() mutable {
    SoundHold::Get().Wait();
    try {
      sound_ = std::move(sound).Finish();
    } catch (const std::exception&) {
      sound_ = Sound{kCaptureSampleRate, 2, {}};  // Damaged further on: silent, as a player would play it.
    }
  });
}

std::unique_ptr<MediaDecoder> CaptureFile::TakeOpenedVideo() const {
  const std::lock_guard lock(videoLock_);
  return std::move(openedVideo_);
}

CaptureFile::~CaptureFile() {
  if (decoded_.valid()) decoded_.wait();
}

const std::optional<Sound>& CaptureFile::SoundTrack() const {
  if (decoded_.valid()) decoded_.wait();
  return sound_;
}

bool CaptureFile::SoundDecoded() const {
  return !decoded_.valid() || decoded_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void HoldSoundDecoding(bool hold) {
  SoundHold& sounds = SoundHold::Get();
  {
    const std::lock_guard lock(sounds.mutex);
    sounds.held = hold;
  }
  sounds.released.notify_all();
}

FrameDecoder::FrameDecoder(std::shared_ptr<const CaptureFile> file)
    : file_(std::move(file)), video_(file_->TakeOpenedVideo()) {
  if (!video_) video_ = CheckVideo(StartVideo(file_->SharedFileBytes()), file_->Meshes().header);
}

FrameDecoder::~FrameDecoder() = default;

void FrameDecoder::Rewind() {
  next_ = 0;
  lastMesh_.reset();
  lastTexels_.reset();
  video_->Seek(0);
}

void SpareMemory::Take(DecodedFrame& frame) {
  GivePositions(std::move(frame.positions));
  GiveNormals(std::move(frame.normals));
  if (!frame.texels || frame.texels.use_count() != 1) return;
  GiveTexels(std::exchange(*frame.texels, {}));
  if (holderCount_ < kKept) holders_[holderCount_++] = std::move(frame.texels);
  frame.texels = {};
}

FrameMemory SpareMemory::One() {
  FrameMemory one{.texels = texels_.Take(), .positions = positions_.Take(), .normals = normals_.Take()};
  if (holderCount_ > 0) one.holder = std::move(holders_[--holderCount_]);
  return one;
}

void FrameMemory::KeepLarger(std::vector<Vec3>& kept, std::vector<Vec3>& offered) {
  if (offered.capacity() > kept.capacity()) kept.swap(offered);
  offered = {};
}

bool FrameDecoder::Next(DecodedFrame& frame, bool computeNormals, FrameMemory spare) {
  const MeshTrack& meshes = file_->Meshes();
  if (AtEnd()) return false;
  const FrameEntry& entry = meshes.frames[next_];
  // A frame flagged both ways repeats the one before it.
  const bool key = entry.IsKey() && !entry.IsRepeat();
  if (!key && !lastMesh_)
    throw FormatError(FormatError::Kind::NotOurs, "A frame was decoded without the one before it");
  if (!key && layout_->uvs.size() != entry.vertexCount) {
    throw FormatError(FormatError::Kind::NotOurs, "A frame follows the wrong key frame");
  }
  frame.entry = entry;
  // Into the memory of a frame that was shown, which the mesh it was written into gave back: no frame allocates.
  FrameMemory::KeepLarger(frame.positions, spare.positions);
  FrameMemory::KeepLarger(frame.normals, spare.normals);
  // A repeat decodes the positions of the frame that it repeats again, which is cheaper than keeping a copy of each.
  if (!entry.IsRepeat()) lastMesh_ = next_;
  meshes.DecodePositions(*lastMesh_, frame.positions, scratch_);
  if (key) {
    // Numbered across every decoder, so that a mesh written from one capture or segment is never taken for another's.
    static std::atomic<std::uint64_t> layouts = 0;
    // The last layout's memory is reused once no frame holds it.
    if (!layout_ || layout_.use_count() > 1) layout_ = std::make_shared<FrameLayout>();
    meshes.DecodeLayout(next_, layout_->uvs, layout_->indices);
    layout_->number = ++layouts;
  }
  frame.layout = layout_;
  if (computeNormals) {
    ComputeNormals(frame.positions, layout_->indices, frame.normals);
  } else {
    frame.normals.clear();
  }
  ++next_;

  // Half a frame late, so that a time stamp rounded down to 100 ns still finds its own picture.
  const double seconds = static_cast<double>(frame.entry.timeStamp - file_->FirstTimeStamp()) / kTicksPerSecond +
                         0.5 / meshes.header.frameRate;
  // The decoder writes its pictures in a texture's row order, into memory given back to it: the memory that an earlier
  // frame let go of goes back for a later picture, and the frame takes the picture over as it is.
  video_->GiveBack(std::move(spare.texels));
  std::optional<VideoFrame> picture = video_->TakeFrame(seconds, true);
  if (!video_->Error().empty()) BadVideo(fmt::format("A texture of the capture is damaged: {}", video_->Error()));
  frame.width = static_cast<int>(meshes.header.textureWidth);
  frame.height = static_cast<int>(meshes.header.textureHeight);
  if (!picture) {
    // A texture track shorter than the index shows its last picture on, while it is still at hand.
    frame.texels = lastTexels_.lock();
    if (!frame.texels) frame.texels = std::make_shared<Bytes>(std::size_t{4} * frame.width * frame.height, 0);
    lastTexels_ = frame.texels;
    return true;
  }
  if (picture->width != frame.width || picture->height != frame.height) {
    BadVideo("A texture of the capture changes size");
  }
  std::shared_ptr<Bytes> texels =
      spare.holder && spare.holder.use_count() == 1 ? std::move(spare.holder) : std::make_shared<Bytes>();
  *texels = std::move(picture->texels);
  lastTexels_ = texels;
  frame.texels = std::move(texels);
  return true;
}

}  // namespace quorva::volumetric
