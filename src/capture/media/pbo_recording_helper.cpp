#include "capture/media/pbo_recording_helper.h"

#include <algorithm>

#include "platform/base/error.h"
#include "platform/render/graphics.h"
#include "platform/scene/scene.h"

namespace quorva::capture {

using namespace std::chrono_literals;

void PhotographingPBORecordingHelper::Start_Recording(Ref<ICaptureRig> rig, Shared<QuorvaAR_MP4Recorder> newRecorder,
                                                      Shared<RecordingClock> newClock) {
  rig_ = std::move(rig);
  maxRecordingTime = rig_->GetVideoQuality() == EVideoResolutionQuality::High ? 60s : 20s;
  recorder = std::move(newRecorder);
  clock = std::move(newClock);
  readback.emplace();
  isDelayFirstFrame = true;
  secondFrameTimeStamp.reset();
  currentTimeStamp = 0s;
}

void PhotographingPBORecordingHelper::Stop_Recording(const Action& onEnd) {
  if (!IsRecording()) return;
  FinishReads();
  // The frames that a read at once would have committed by now.
  for (ReadbackData& data : std::exchange(readback->readbackDatas, {})) Commit(std::move(data));
  CommitDueHeldFrames();
  ForceStop_Recording();
  onEnd();
}

void PhotographingPBORecordingHelper::ForceStop_Recording() {
  FinishReads();
  drawnFrame_.reset();
  held_ = {};
  readback.reset();
  recorder = nullptr;
  clock = nullptr;
}

void PhotographingPBORecordingHelper::Awake() {
  Scene::Current().On(Phase::Host).Connect(this, &PhotographingPBORecordingHelper::StampHeldFrames);
  Scene::Current().On(Phase::Present).Connect(this, &PhotographingPBORecordingHelper::ReadBack);
}

void PhotographingPBORecordingHelper::OnRenderImage(const AssetRef<RenderTexture>& source,
                                                    const AssetRef<RenderTexture>&) {
  // A photo renders the camera once more within the frame.
  if (!IsRecording() || std::exchange(requestedFrame_, Time::Frame()) == Time::Frame()) return;
  drawnFrame_ = DrawnFrame{source, source->Surface().Revision()};
}

void PhotographingPBORecordingHelper::StampHeldFrames() {
  if (!IsRecording()) return;
  for (HeldFrame& frame : held_) {
    if (frame.holds && !frame.timeStamp) {
      frame.timeStamp = clock->Timestamp();
      frame.stampedFrame = Time::Frame();
    }
  }
}

void PhotographingPBORecordingHelper::ReadBack() {
  if (!IsRecording()) return;
  // The renderer draws this frame while the main thread copies the one before.
  Graphics::Flush();
  ReadHeld();
  PutAside();
}

void PhotographingPBORecordingHelper::ReadHeld() {
  for (std::size_t index = 0; index < held_.size(); ++index) {
    HeldFrame& frame = held_[index];
    if (!frame.holds || !frame.timeStamp || frame.isRead) continue;
    frame.isRead = true;
    frame.texture->ReadRowsAsync(Callback<void(PixelRows)>(
        &*readback, [this, index, timeStamp = *frame.timeStamp, stampedFrame = frame.stampedFrame](PixelRows pixels) {
          readback->readbackDatas.push_back({std::move(pixels), timeStamp});
          HeldFrame& held = held_[index];
          if (held.stampedFrame == stampedFrame) held.holds = false;
        }));
  }
}

void PhotographingPBORecordingHelper::FinishReads() {
  for (HeldFrame& frame : held_) {
    if (frame.holds && frame.isRead) frame.texture->FinishReads();
  }
}

void PhotographingPBORecordingHelper::PutAside() {
  const std::optional<DrawnFrame> frame = std::exchange(drawnFrame_, std::nullopt);
  if (!frame || !IsRecording() || frame->texture->Surface().Revision() != frame->revision) return;
  ReadHeld();
  auto free = std::ranges::find(held_, false, &HeldFrame::holds);
  if (free == held_.end()) {
    // The GL worker is behind: its reads are waited for rather than a picture overwritten while it is read.
    FinishReads();
    free = std::ranges::find(held_, false, &HeldFrame::holds);
  }
  // A read on the main thread comes back at the start of the next frame, so the frame before last has always left its
  // texture by now.
  if (free == held_.end()) Fail("no texture is free to hold the recorded frame");
  HeldFrame& slot = *free;
  RenderTexture& drawn = *frame->texture;
  if (!slot.texture || slot.texture->Size() != drawn.Size() || slot.texture->Format() != drawn.Format()) {
    slot.texture = MakeAsset<RenderTexture>(drawn.Width(), drawn.Height(), drawn.Format());
  }
  drawn.Surface().SwapColorWith(slot.texture->Surface());
  slot = {.texture = std::move(slot.texture), .holds = true};
}

bool PhotographingPBORecordingHelper::IsDue(const HeldFrame& frame) const {
  return frame.holds && frame.timeStamp && frame.stampedFrame <= updatedFrame_;
}

void PhotographingPBORecordingHelper::CommitDueHeldFrames() {
  std::vector<HeldFrame*> due;
  for (HeldFrame& frame : held_) {
    if (IsDue(frame)) due.push_back(&frame);
  }
  std::ranges::sort(due, {}, [](const HeldFrame* frame) { return frame->stampedFrame; });
  for (HeldFrame* frame : due) Commit({PixelRows::Of(frame->texture->ReadPixels()), *frame->timeStamp});
}

void PhotographingPBORecordingHelper::Update() {
  if (!IsRecording()) return;
  updatedFrame_ = Time::Frame();
  // A read on the main thread comes back at the start of the next frame; so do the GL worker's, which has had a whole
  // frame for it. The encoder then gets its frames at the same points of the recording whatever the worker's pace, and
  // the file is the same.
  FinishReads();
  for (ReadbackData& data : std::exchange(readback->readbackDatas, {})) Commit(std::move(data));
  std::optional<std::chrono::nanoseconds> newest;
  if (secondFrameTimeStamp) newest = *secondFrameTimeStamp + currentTimeStamp;
  for (const HeldFrame& frame : held_) {
    if (IsDue(frame)) newest = std::max(newest.value_or(frame.timeStamp.value()), *frame.timeStamp);
  }
  if (newest && secondFrameTimeStamp && *newest - *secondFrameTimeStamp > maxRecordingTime) {
    rig_->Stop_Recording();
  }
}

void PhotographingPBORecordingHelper::Commit(ReadbackData data) {
  if (std::exchange(isDelayFirstFrame, false)) return;
  if (!secondFrameTimeStamp) secondFrameTimeStamp = data.timeStamp;
  currentTimeStamp = data.timeStamp - *secondFrameTimeStamp;
  recorder->CommitFrame(std::move(data.pixelBuffer), currentTimeStamp);
}

}  // namespace quorva::capture
