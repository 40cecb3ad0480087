/*
 * Scales each new camera picture to one fixed size for an MP4 writer and keeps a description of
 * the tracking beside it. Picture and description are added in the same call, so the two sequences
 * match one to one and in order. Finish comes last and puts the descriptions into the same file,
 * behind the finished video.
 */
#include "simulator/session_recorder.h"

#include "platform/device/ar_system.h"
#include "platform/device/frame.h"
#include "platform/render/graphics.h"
#include "platform/render/render_texture.h"

namespace quorva::simulator {
namespace {

constexpr int kBitRate = 1'500'000;
constexpr int kKeyFrameInterval = 1;  // Seconds.

}  // namespace

SessionRecorder::SessionRecorder(std::filesystem::path path, Vec2i size)
    : writer_(std::move(path),
              {.width = size.x, .height = size.y, .bitRate = kBitRate, .keyFrameInterval = kKeyFrameInterval},
              Mp4Writer::WhenBehind::Wait),
      size_(size) {}

void SessionRecorder::Capture() {
  const ARFrame& frame = ARSystem::CurrentFrame();
  const AssetRef<Texture> picture = Frame::CameraTexture();
  // Timestamps must rise strictly: after a kept frame at 5,000 ns, another at 5,000 is a repeat
  // and is dropped.
  if (!picture || frame.timestamp == 0 || (!frames_.empty() && frame.timestamp <= frames_.back().timestamp)) return;

  const AssetRef<RenderTexture> scaled = RenderTexture::GetTemporary(size_.x, size_.y);
  Graphics::Blit(picture, scaled);
  frames_.push_back(Describe(frame));
  // Video time counts from the first kept frame, which the push above has already put at the
  // front: frames stamped 7 s and 7.5 s land at 0 and 0.5 s.
  writer_.CommitFrame(scaled->ReadPixels(), std::chrono::nanoseconds(frame.timestamp - frames_.front().timestamp));
}

RecordedFrame SessionRecorder::Describe(const ARFrame& frame) const {
  RecordedFrame recorded{.timestamp = frame.timestamp,
                         .status = frame.status,
                         .cameraPose = frame.cameraPose,
                         .fieldOfView = frame.fieldOfView,
                         .imageIntrinsics = Frame::ImageIntrinsics(),
                         .textureIntrinsics = Frame::TextureIntrinsics(),
                         .displayUvCoords = frame.displayUvCoords,
                         .light = Frame::EstimateLight()};
  for (const Shared<Trackable>& trackable : frame.trackables) {
    const Shared<DetectedPlane> plane = trackable.As<DetectedPlane>();
    if (!plane) continue;
    recorded.planes.push_back(
        {plane->id, plane->type, plane->trackingState, plane->centerPose, plane->size, plane->boundary});
  }
  return recorded;
}

void SessionRecorder::Finish() {
  writer_.Finish();
  // The box goes onto the end of a completed video, so the writer must finish first.
  AppendMp4Box(writer_.Path(), kRecordingBox, EncodeFrames(frames_));
}

}  // namespace quorva::simulator
