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
  CommitReads();
  CommitDueHeldFrames();
  ForceStop_Recording();
  onEnd();
}

void PhotographingPBORecordingHelper::ForceStop_Recording() {
  FinishReads();
  pendingCommits_.clear();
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
  // Nothing is committed between here and the next frame's update, where the frame came once its read was back.
  CommitReads();
  PutAside();
}

void PhotographingPBORecordingHelper::ReadHeld() {
  for (std::size_t index = 0; index < held_.size(); ++index) {
    HeldFrame& frame = held_[index];
    if (!frame.holds || !frame.timeStamp || frame.isRead) continue;
    frame.isRead = true;
    frame.pixels = recorder->NewLateFrame();
    pendingCommits_.push_back({frame.pixels, *frame.timeStamp});
    auto done = [this, index, stampedFrame = frame.stampedFrame, pixels = frame.pixels](PixelRows rows) {
      // Where the main thread made the read.
      if (rows.owner) pixels->Fill(std::move(rows));
      HeldFrame& held = held_[index];
      if (held.stampedFrame != stampedFrame) return;
      held.holds = false;
      held.pixels = nullptr;
    };
    frame.texture->ReadRowsAsync(Callback<void(PixelRows)>(&*readback, std::move(done)),
                                 [pixels = frame.pixels](PixelRows rows) { pixels->Fill(std::move(rows)); });
  }
}

void PhotographingPBORecordingHelper::CommitReads() {
  if (pendingCommits_.empty()) return;
  for (HeldFrame& frame : held_) {
    const bool isPending =
        std::ranges::any_of(pendingCommits_, [&](const PendingCommit& commit) { return commit.frame == frame.pixels; });
    if (frame.holds && frame.isRead && !isPending) frame.texture->FinishReads();
  }
  for (PendingCommit& commit : std::exchange(pendingCommits_, {})) {
    if (const std::optional<std::chrono::nanoseconds> time = PlaceInVideo(commit.timeStamp)) {
      recorder->CommitFrame(*commit.frame, *time);
    }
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
  for (HeldFrame* frame : due) {
    PixelRows pixels = PixelRows::Of(frame->texture->ReadPixels());
    // Its read is still on the main thread's way, and its commit in its place.
    if (frame->pixels) {
      frame->pixels->Fill(std::move(pixels));
    } else {
      Commit({std::move(pixels), *frame->timeStamp});
    }
  }
}

void PhotographingPBORecordingHelper::Update() {
  if (!IsRecording()) return;
  updatedFrame_ = Time::Frame();
  // Reads asked for before this frame's sound, where a photo drew the camera twice. The commits keep their places
  // whatever the worker's pace, and the file is the same.
  CommitReads();
  std::optional<std::chrono::nanoseconds> newest;
  if (secondFrameTimeStamp) newest = *secondFrameTimeStamp + currentTimeStamp;
  for (const HeldFrame& frame : held_) {
    if (IsDue(frame)) newest = std::max(newest.value_or(frame.timeStamp.value()), *frame.timeStamp);
  }
  if (newest && secondFrameTimeStamp && *newest - *secondFrameTimeStamp > maxRecordingTime) {
    rig_->Stop_Recording();
  }
}

std::optional<std::chrono::nanoseconds> PhotographingPBORecordingHelper::PlaceInVideo(
    std::chrono::nanoseconds timeStamp) {
  if (std::exchange(isDelayFirstFrame, false)) return std::nullopt;
  if (!secondFrameTimeStamp) secondFrameTimeStamp = timeStamp;
  currentTimeStamp = timeStamp - *secondFrameTimeStamp;
  return currentTimeStamp;
}

void PhotographingPBORecordingHelper::Commit(ReadbackData data) {
  if (const std::optional<std::chrono::nanoseconds> time = PlaceInVideo(data.timeStamp)) {
    recorder->CommitFrame(std::move(data.pixelBuffer), *time);
  }
}

}  // namespace quorva::capture
