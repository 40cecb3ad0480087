#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "capture/media/mp4_recorder.h"
#include "capture/media/recording_clock.h"
#include "platform/base/shared.h"
#include "platform/render/render_hooks.h"
#include "platform/scene/behaviour.h"

namespace quorva::capture {

/// Sits on the preview camera, reads each frame that it draws back without waiting for the GPU, and commits it to the
/// recorder where it lies: the encoder's thread turns it upright and converts it, not the main thread. It has the rig
/// stop a recording that reaches the length limit of its quality.
///
/// The read-back of a frame is asked for once the whole frame has been drawn, when the renderer has everything it is
/// to do: asked for as soon as the camera has drawn, it would have the main thread wait until that much was rendered
/// before it could hand over the rest. A camera that draws again within the frame has it read first.
class PhotographingPBORecordingHelper final : public Behaviour, public CameraListener, public ImageEffect {
 public:
  void Start_Recording(Shared<QuorvaAR_MP4Recorder> newRecorder, Shared<RecordingClock> newClock);

  /// Drops the frames that are still on their way and runs `onEnd`. A second stop does nothing.
  void Stop_Recording(const Action& onEnd);
  void ForceStop_Recording();

  bool IsRecording() const { return readback.has_value(); }

 private:
  struct ReadbackData {
    PixelRows pixelBuffer;
    std::chrono::nanoseconds timeStamp;
  };

  /// Completions are bound to it, so none comes once it is gone.
  struct Readback final : Object {
    std::vector<ReadbackData> readbackDatas;
  };

  /// The camera's picture that is still to be read back, as the camera left it.
  struct DrawnFrame {
    AssetRef<RenderTexture> texture;
    std::uint64_t revision = 0;
  };

  void Awake() override;
  void OnPreRender() override { ReadBack(); }
  void OnRenderImage(const AssetRef<RenderTexture>& source, const AssetRef<RenderTexture>& destination) override;
  void Update() override;
  /// Left out when the picture has changed since the camera drew it.
  void ReadBack();
  void Commit(ReadbackData data);

  Shared<QuorvaAR_MP4Recorder> recorder;
  Shared<RecordingClock> clock;
  std::optional<Readback> readback;
  std::optional<DrawnFrame> drawnFrame_;
  std::int64_t requestedFrame_ = -1;
  bool isDelayFirstFrame = false;
  std::optional<std::chrono::nanoseconds> secondFrameTimeStamp;  ///< The clock's time at the video's time 0.
  std::chrono::nanoseconds currentTimeStamp{};
  std::chrono::nanoseconds maxRecordingTime{};

  QUORVA_DESCRIBE(PhotographingPBORecordingHelper, Behaviour);
};

}  // namespace quorva::capture
