#pragma once

#include <memory>

#include "capture/media/capture_rig.h"
#include "capture/media/pbo_recording_helper.h"
#include "platform/audio/microphone.h"

namespace quorva::capture {

/// Turns what the rig's preview camera frames into JPEG and MP4 files, and announces the outcomes. The rig is the
/// `ICaptureRig` beside it on its object.
///
/// A recording's file and clock are shared with the read-back helper that it adds to the preview camera, from the
/// start until the file is finished or cancelled; the default microphone is held while frames are taken.
class PhotographingController final : public Behaviour {
 public:
  /// Renders the rig's cameras now, and saves the preview camera's picture. The actions run around that.
  bool IsPhotoCapture(const Action& beforeAct, const Action& afterAct);

  /// Encodes now and writes in the background. A failure is logged, and only brings the hidden interface back.
  void SavePhoto(const Image& photo, Callback<void(const std::string&)> onComplete);

  /// Records the preview camera's target, with a key frame every so many seconds. Throws if no file can be made.
  void StartVideoRecording(int keyFrameInterval);

  /// `OnEnd` hears whether a stop was started. It is not called while an earlier stop is finishing the file.
  void StopVideoRecording(Callback<void(bool)> OnEnd);
  void CancelRecording();

  /// True until the file is finished, which is later than the last frame is taken.
  bool IsRecording() const { return static_cast<bool>(m_videoRecorder); }
  bool IsTakingFrames() const { return pboRecordingHelper && pboRecordingHelper->IsRecording(); }

 private:
  void LateUpdate() override;
  void OnDestroy() override { StopMicrophone(); }

  Task WritePhoto(Bytes jpeg, Callback<void(const std::string&)> onComplete);
  Task FinishRecording(Shared<QuorvaAR_MP4Recorder> recorder);

  void StartMicrophone();
  void StopMicrophone();

  /// Logged when false; using it then ends the call.
  Ref<ICaptureRig> Rig() const;

  Ref<PhotographingPBORecordingHelper> pboRecordingHelper;
  Shared<QuorvaAR_MP4Recorder> m_videoRecorder;
  Shared<RecordingClock> m_recordingClock;
  std::shared_ptr<Microphone> m_micAudioDevice;

  QUORVA_DESCRIBE(PhotographingController, Behaviour);
};

}  // namespace quorva::capture
