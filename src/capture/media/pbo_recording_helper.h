#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <vector>

#include "capture/media/capture_rig.h"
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
/// A frame is read back a frame late. Once the whole frame has been handed to the renderer, the camera's picture is
/// swapped into a texture of the helper's own, and the picture held there since the frame before is read: that one
/// is long rendered, so the read costs only its copy, which the GL worker makes while the renderer draws the new
/// frame (or the main thread, where the driver gives no worker). Read at once, the picture would hold the main thread
/// until all of the frame was rendered, and its copy after that. Each frame keeps the time stamp of the start of the
/// frame after it was drawn, as if read at once, and a stop keeps the frames that it would have kept then. A camera
/// that draws again within the frame (a photo) has its picture put aside first.
///
/// A frame is committed when its read is asked for, before it has its pixels (`Mp4Writer::LateFrame`), and the GL
/// worker hands them to the encoder as soon as it has read them: the encoder works between the frames rather than
/// while the renderer draws the next one. The commit keeps its place among the sound's, which the file's bytes
/// follow: where the read was asked for after this frame's sound, as it is at the frame's end, it is the place of a
/// commit at the start of the next frame, where it came once the read was back.
class PhotographingPBORecordingHelper final : public Behaviour, public CameraListener, public ImageEffect {
 public:
  void Start_Recording(Ref<ICaptureRig> rig, Shared<QuorvaAR_MP4Recorder> newRecorder, Shared<RecordingClock> newClock);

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
  struct Readback final : Object {};

  /// A read asked for, whose frame is still to be committed.
  struct PendingCommit {
    std::shared_ptr<Mp4Writer::LateFrame> frame;
    std::chrono::nanoseconds timeStamp;
  };

  /// The camera's picture that is still to be put aside, as the camera left it.
  struct DrawnFrame {
    AssetRef<RenderTexture> texture;
    std::uint64_t revision = 0;
  };

  /// A picture swapped out of the camera's texture. It stays there until it has come back from its read, so that a stop
  /// can still read it at once.
  struct HeldFrame {
    AssetRef<RenderTexture> texture;
    bool holds = false;
    std::optional<std::chrono::nanoseconds> timeStamp;  ///< Taken at the start of the frame after it was drawn.
    std::int64_t stampedFrame = -1;
    bool isRead = false;                           ///< Its read is on its way.
    std::shared_ptr<Mp4Writer::LateFrame> pixels;  ///< Where its read goes.
  };

  void Awake() override;
  void OnPreRender() override { PutAside(); }
  void OnRenderImage(const AssetRef<RenderTexture>& source, const AssetRef<RenderTexture>& destination) override;
  void Update() override;
  void StampHeldFrames();
  void ReadBack();
  /// Reads back the held picture that has its time stamp and is not on its way yet.
  void ReadHeld();
  /// Swaps the drawn picture into a free held texture; left out when it has changed since the camera drew it.
  void PutAside();
  /// Waits for the reads of the held frames that are on the GL worker.
  void FinishReads();
  /// Commits the frames whose reads were asked for, in that order. The reads of those committed before are waited
  /// for first: an encoder that is behind holds this thread until it has room, and it must not wait for a picture
  /// that this thread has still to read again, where the worker failed.
  void CommitReads();
  /// Whether a read at once would have had the frame committed by now: its time stamp came before an update.
  bool IsDue(const HeldFrame& frame) const;
  /// Commits, in order, the held frames that are due and have not come back yet.
  void CommitDueHeldFrames();
  /// Whether the frame goes into the file, and at what time of it.
  std::optional<std::chrono::nanoseconds> PlaceInVideo(std::chrono::nanoseconds timeStamp);
  void Commit(ReadbackData data);

  Shared<QuorvaAR_MP4Recorder> recorder;
  Shared<RecordingClock> clock;
  std::optional<Readback> readback;
  std::vector<PendingCommit> pendingCommits_;
  std::optional<DrawnFrame> drawnFrame_;
  /// The frame before this one and the one before that, and one whose read on the GL worker has not come back.
  std::array<HeldFrame, 3> held_;
  std::int64_t updatedFrame_ = -1;
  std::int64_t requestedFrame_ = -1;
  bool isDelayFirstFrame = false;
  std::optional<std::chrono::nanoseconds> secondFrameTimeStamp;  ///< The clock's time at the video's time 0.
  std::chrono::nanoseconds currentTimeStamp{};
  Ref<ICaptureRig> rig_;  ///< Whose recording this is.
  std::chrono::nanoseconds maxRecordingTime{};

  QUORVA_DESCRIBE(PhotographingPBORecordingHelper, Behaviour);
};

}  // namespace quorva::capture
