/*
 * Takes photos and recordings from the preview camera's target texture to files by separate paths.
 * A photo is read back and encoded within the call, then written by a task. A recording shares one
 * recorder and one clock between the read-back helper, which commits frames, and `LateUpdate`,
 * which commits microphone samples. A stop ends both sources before the file is completed or
 * cancelled, and `m_videoRecorder` stays set until then.
 */
#include "capture/media/photographing_controller.h"

#include "capture/announce.h"
#include "capture/media/utility.h"
#include "core/logging/dev_tool.h"
#include "platform/audio/audio_output.h"
#include "platform/scene/background.h"
#include "platform/storage/files.h"

namespace quorva::capture {
namespace {

using namespace std::chrono_literals;
namespace DevTool = core::DevTool;

constexpr std::string_view CLASS_NAME = "PhotographingController";
constexpr int kFrameRate = 30;
constexpr int kBitRate = 5'909'760;
/// Anything shorter was a slip of the finger, and counts as cancelled.
constexpr std::chrono::nanoseconds kShortestRecording = 1s;

}  // namespace

Ref<ICaptureRig> PhotographingController::Rig() const {
  const Ref<ICaptureRig> rig = GetComponent<ICaptureRig>();
  if (!rig) DevTool::SystemErrorLog(CLASS_NAME, "The capture rig is missing beside the controller");
  return rig;
}

bool PhotographingController::IsPhotoCapture(const Action& beforeAct, const Action& afterAct) {
  beforeAct();
  const Ref<Camera> previewCamera = Rig()->previewCamera();
  Rig()->mainCamera()->Render();
  previewCamera->Render();
  const Image photo = previewCamera->targetTexture->ReadPixels();
  // A running recording still takes its frames from this texture, so it is detached only when no
  // frames are being taken.
  if (!IsTakingFrames()) previewCamera->targetTexture = nullptr;

  SavePhoto(photo, [](const std::string& path) { Announce(C_Photography::Cb_EndPhotoCapture, path); });
  // The file may still be unwritten here: its path is announced later, from the task.
  afterAct();
  return true;
}

void PhotographingController::SavePhoto(const Image& photo, Callback<void(const std::string&)> onComplete) {
  StartTask(WritePhoto(EncodeJpeg(photo), std::move(onComplete)));
}

Task PhotographingController::WritePhoto(Bytes jpeg, Callback<void(const std::string&)> onComplete) {
  std::filesystem::path path;
  try {
    path = Utility::GetMediaPath(".jpg");
    auto write = [path, jpeg = std::move(jpeg)] {
      DevTool::SystemProcessLog("Photography", "Path: {}", path.string());
      WriteFile(path, jpeg);
    };
    co_await InBackground(write);
  } catch (const std::exception& error) {
    DevTool::SystemErrorLog("Photography", "The photo was not saved: {}", error.what());
    // No path is the failure answer: the host would otherwise wait for ever, and this also brings the interface back.
    Announce(C_Photography::Cb_EndPhotoCapture, Value());
    co_return;
  }
  onComplete(path.string());
}

void PhotographingController::StartVideoRecording(int keyFrameInterval) {
  const Ref<Camera> previewCamera = Rig()->previewCamera();
  pboRecordingHelper = previewCamera->GetOrAddComponent<PhotographingPBORecordingHelper>();
  // Its time 0 is its first reading, by a frame or a sample, not this line.
  m_recordingClock = MakeShared<RecordingClock>();
  // The constructor can throw. The member is assigned only on success, and the helper and the
  // microphone start after it, so a failed start leaves neither running on a missing file.
  m_videoRecorder = MakeShared<QuorvaAR_MP4Recorder>(Mp4Format{
      .width = previewCamera->targetTexture->Width(),
      .height = previewCamera->targetTexture->Height(),
      .frameRate = kFrameRate,
      .sampleRate = AudioOutput::kSampleRate,
      .channelCount = AudioOutput::kChannelCount,
      .bitRate = kBitRate,
      .keyFrameInterval = static_cast<double>(keyFrameInterval),
  });
  pboRecordingHelper->Start_Recording(Rig(), m_videoRecorder, m_recordingClock);
  StartMicrophone();
  Announce(C_Photography::Cb_EndStartRecording);
}

void PhotographingController::StopVideoRecording(Callback<void(bool)> OnEnd) {
  if (!IsRecording()) return OnEnd(false);
  if (!pboRecordingHelper) {
    DevTool::SystemErrorLog(CLASS_NAME, "pboRecordingHelper is null");
    return OnEnd(false);
  }
  StopMicrophone();
  // The helper skips the lambda when it takes no frames any more, so a second stop starts no
  // second `FinishRecording`. Otherwise it runs the lambda before it returns, which the captures
  // by reference rely on.
  pboRecordingHelper->Stop_Recording([&] {
    // A first reading 400 ms ago is below the limit and the file is deleted; exactly 1 s is kept.
    // If nothing has read the clock yet, this reads 0 and cancels too.
    if (m_recordingClock->Timestamp() < kShortestRecording) {
      CancelRecording();
    } else {
      StartTask(FinishRecording(m_videoRecorder));
    }
    OnEnd(true);
  });
}

// By the time the file is finished, `recorder` may be cancelled and `m_videoRecorder` that of a newer recording.
Task PhotographingController::FinishRecording(Shared<QuorvaAR_MP4Recorder> recorder) {
  std::filesystem::path path;
  try {
    path = co_await recorder->FinishWriting();
  } catch (const std::exception& error) {
    // An error after a cancel is not reported as a failed write; it goes on to the cancelled
    // branch below.
    if (!recorder->IsCancelled()) {
      DevTool::SystemErrorLog("Photographing", "Finish writing error - {}", error.what());
      CancelRecording();
      co_return;
    }
  }
  if (recorder->IsCancelled()) {
    Announce(C_Photography::Cb_SuccessCancelRecording);
  } else {
    // Cleared before the announcement, which reaches the host within the call: a recorder that the
    // host sets from there must not be dropped afterwards.
    m_videoRecorder = nullptr;
    Announce(C_Photography::Cb_SuccessStopRecording, path.string());
  }
}

void PhotographingController::CancelRecording() {
  if (!IsRecording()) return Announce(C_Photography::Cb_FailCancelRecording);
  StopMicrophone();
  // Waits for the reads on their way and drops the helper's share, so that no frame is committed
  // to the aborted file.
  if (pboRecordingHelper) pboRecordingHelper->ForceStop_Recording();
  try {
    // The member is emptied before `Cancel` can throw, so `IsRecording()` is false even if the
    // file stays.
    std::exchange(m_videoRecorder, nullptr)->Cancel();
  } catch (const std::exception& error) {
    DevTool::SystemErrorLog(CLASS_NAME, error.what());
    Announce(C_Photography::Cb_FailCancelRecording);
    // The recording is over all the same, and nothing else would bring the interface back.
    return Announce(C_Photography::Cb_UIElementShow);
  }
  Announce(C_Photography::Cb_SuccessCancelRecording);
}

void PhotographingController::StartMicrophone() {
  m_micAudioDevice = Microphone::Default();
  // The recording goes on without sound, as `LateUpdate` then commits nothing.
  if (!m_micAudioDevice) return DevTool::SystemErrorLog(CLASS_NAME, "MediaRecorder or AudioRecorder is not found!");
  m_micAudioDevice->Start(AudioOutput::kSampleRate, AudioOutput::kChannelCount);
  DevTool::SystemLog(CLASS_NAME, "Sound recording started");
}

void PhotographingController::StopMicrophone() {
  // Letting go of the device also ends the commits in `LateUpdate`, and makes a repeated call do
  // nothing.
  const std::shared_ptr<Microphone> microphone = std::exchange(m_micAudioDevice, nullptr);
  if (!microphone || !microphone->IsRunning()) return;
  microphone->Stop();
  DevTool::SystemLog(CLASS_NAME, "Sound recording stopped");
}

void PhotographingController::LateUpdate() {
  if (!m_micAudioDevice) return;
  // The samples are stamped with the clock's time after they were taken, not before.
  std::vector<float> samples = m_micAudioDevice->Read();
  // The recorder is set whenever a device is held: a start sets it before `StartMicrophone`, and a
  // stop or cancel calls `StopMicrophone` before it is cleared.
  m_videoRecorder->CommitSamples(std::move(samples), m_recordingClock->Timestamp());
}

}  // namespace quorva::capture
