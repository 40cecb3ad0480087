/*
 * Opens a video file under a fresh media name, then either completes it in the background or
 * aborts and deletes it.
 */
#include "capture/media/mp4_recorder.h"

#include "capture/media/utility.h"
#include "platform/base/clock.h"
#include "platform/scene/background.h"

namespace quorva::capture {

QuorvaAR_MP4Recorder::QuorvaAR_MP4Recorder(const Mp4Format& format)
    : writer_(std::make_shared<Mp4Writer>(
          Utility::GetMediaPath(".mp4"), format,
          Time::FixedFrameTime() ? Mp4Writer::WhenBehind::Wait : Mp4Writer::WhenBehind::DropFrame)) {}

TaskOf<std::filesystem::path> QuorvaAR_MP4Recorder::FinishWriting() {
  // The task holds its own share of the writer, so the recorder may be dropped meanwhile.
  auto finish = [writer = writer_] {
    writer->Finish();
    return writer->Path();
  };
  return InBackground(finish);
}

void QuorvaAR_MP4Recorder::Cancel() {
  cancelled_ = true;
  writer_->Abort();
  std::filesystem::remove(writer_->Path());
  Utility::FileDeleteForAndroidGallery(writer_->Path());
}

}  // namespace quorva::capture
