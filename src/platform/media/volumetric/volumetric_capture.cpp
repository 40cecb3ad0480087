/*
 * Checks a capture whose mesh track, texture video and optional sound all lie in the same bytes,
 * and steps through its meshes and textures in pairs. `CaptureFile` does the checking when it is
 * built, and a `FrameDecoder` shares it and opens a video reader of its own. Each `Next` takes one
 * mesh and one picture, so the two stay in step only because both advance from the start together.
 */
#include "platform/media/volumetric/volumetric_capture.h"

#include <fmt/core.h>

#include <cstring>

#include "platform/media/video_reader.h"

namespace quorva::volumetric {
namespace {

constexpr int kCaptureSampleRate = 48000;

[[noreturn]] void BadVideo(const std::string& why) { throw FormatError(FormatError::Kind::BadVideo, why); }

// Turns whatever the reader throws into a `FormatError`, and holds the video against the size in
// the mesh track's header.
std::unique_ptr<VideoReader> OpenVideo(const Bytes& bytes, const TrackHeader& header) {
  std::unique_ptr<VideoReader> video;
  try {
    video = std::make_unique<VideoReader>(bytes);
  } catch (const std::exception& error) {
    BadVideo(fmt::format("The capture's textures cannot be read: {}", error.what()));
  }
  if (video->CodecName() != "h264") BadVideo("The capture's textures are not H.264");
  if (video->Width() != static_cast<int>(header.textureWidth) ||
      video->Height() != static_cast<int>(header.textureHeight)) {
    BadVideo("The capture's textures are not of the size that its index gives");
  }
  return video;
}

}  // namespace

CaptureFile::CaptureFile(Bytes bytes) : bytes_(std::move(bytes)), meshes_(ReadMeshTrack(bytes_)) {
  // Opened only for its checks; the reader is dropped at once.
  OpenVideo(bytes_, meshes_.header);
  try {
    sound_ = DecodeSound(bytes_);
  } catch (const std::exception&) {
    return;  // A capture may be silent.
  }
  if (sound_->sampleRate != kCaptureSampleRate || sound_->channelCount != 2) {
    throw FormatError(FormatError::Kind::BadAudio, "A capture's sound must be stereo at 48 kHz");
  }
}

FrameDecoder::FrameDecoder(std::shared_ptr<const CaptureFile> file)
    : file_(std::move(file)), video_(OpenVideo(file_->FileBytes(), file_->Meshes().header)) {}

FrameDecoder::~FrameDecoder() = default;

bool FrameDecoder::Next(DecodedFrame& frame, bool computeNormals) {
  const MeshTrack& meshes = file_->Meshes();
  if (AtEnd()) return false;
  frame.entry = meshes.frames[next_];
  // Decoding is given the mesh before this one, or null for the first, so frames are taken
  // strictly in order. A copy is kept, as the caller may change `frame`.
  frame.mesh = meshes.Decode(next_, lastMesh_ ? &*lastMesh_ : nullptr);
  lastMesh_ = frame.mesh;
  frame.normals = computeNormals ? ComputeNormals(frame.mesh) : std::vector<Vec3>();
  ++next_;

  bool decoded = false;
  try {
    decoded = video_->NextFrame();
  } catch (const std::exception& error) {
    BadVideo(fmt::format("A texture of the capture is damaged: {}", error.what()));
  }
  frame.width = video_->Width();
  frame.height = video_->Height();
  // The mesh index decides where the capture ends, not the video.
  if (!decoded) {
    // A texture track shorter than the index shows its last picture on.
    if (!lastTexels_) BadVideo("The capture has no texture");
    frame.texels = lastTexels_;
    return true;
  }
  const Image image = video_->FrameImage();
  const std::size_t rowBytes = static_cast<std::size_t>(image.Width()) * sizeof(Pixel);
  // A new buffer for each picture, since frames handed out earlier may still share the last one.
  auto texels = std::make_shared<Bytes>(rowBytes * image.Height());
  for (int y = 0; y < image.Height(); ++y) {
    // The rows are stored bottom up: of four, row 0 goes to the offset of row 3.
    std::memcpy(texels->data() + rowBytes * (image.Height() - 1 - y), image.Row(y).data(), rowBytes);
  }
  frame.texels = lastTexels_ = std::move(texels);
  return true;
}

}  // namespace quorva::volumetric
