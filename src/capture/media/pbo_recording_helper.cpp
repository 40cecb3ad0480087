#include "capture/media/pbo_recording_helper.h"

#include "capture/rig/photographing_manager.h"
#include "platform/scene/scene.h"

namespace quorva::capture {

using namespace std::chrono_literals;

void PhotographingPBORecordingHelper::Start_Recording(Shared<QuorvaAR_MP4Recorder> newRecorder,
                                                      Shared<RecordingClock> newClock) {
  maxRecordingTime = PhotographingManager::Instance->GetVideoQuality() == EVideoResolutionQuality::High ? 60s : 20s;
  recorder = std::move(newRecorder);
  clock = std::move(newClock);
  readback.emplace();
  isDelayFirstFrame = true;
  secondFrameTimeStamp.reset();
  currentTimeStamp = 0s;
}

void PhotographingPBORecordingHelper::Stop_Recording(const Action& onEnd) {
  if (!IsRecording()) return;
  ForceStop_Recording();
  onEnd();
}

void PhotographingPBORecordingHelper::ForceStop_Recording() {
  drawnFrame_.reset();
  readback.reset();
  recorder = nullptr;
  clock = nullptr;
}

void PhotographingPBORecordingHelper::Awake() {
  Scene::Current().On(Phase::Present).Connect(this, &PhotographingPBORecordingHelper::ReadBack);
}

void PhotographingPBORecordingHelper::OnRenderImage(const AssetRef<RenderTexture>& source,
                                                    const AssetRef<RenderTexture>&) {
  // A photo renders the camera once more within the frame.
  if (!IsRecording() || std::exchange(requestedFrame_, Time::Frame()) == Time::Frame()) return;
  drawnFrame_ = DrawnFrame{source, source->Surface().Revision()};
}

void PhotographingPBORecordingHelper::ReadBack() {
  const std::optional<DrawnFrame> frame = std::exchange(drawnFrame_, std::nullopt);
  if (!frame || !IsRecording() || frame->texture->Surface().Revision() != frame->revision) return;
  frame->texture->ReadRowsAsync({&*readback, [this](PixelRows pixels) {
                                   readback->readbackDatas.push_back({std::move(pixels), clock->Timestamp()});
                                 }});
}

void PhotographingPBORecordingHelper::Update() {
  if (!IsRecording()) return;
  for (ReadbackData& data : std::exchange(readback->readbackDatas, {})) Commit(std::move(data));
  if (currentTimeStamp > maxRecordingTime) PhotographingManager::Instance->Stop_Recording();
}

void PhotographingPBORecordingHelper::Commit(ReadbackData data) {
  if (std::exchange(isDelayFirstFrame, false)) return;
  if (!secondFrameTimeStamp) secondFrameTimeStamp = data.timeStamp;
  currentTimeStamp = data.timeStamp - *secondFrameTimeStamp;
  recorder->CommitFrame(std::move(data.pixelBuffer), currentTimeStamp);
}

}  // namespace quorva::capture
