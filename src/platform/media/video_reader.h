#pragma once

#include <memory>
#include <string>

#include "platform/base/bytes.h"
#include "platform/media/image.h"

namespace quorva {

/// Steps through the pictures of an MP4 file. `DecodeSound` reads its sound track. Not for two threads at once.
class VideoReader final {
 public:
  /// Throws when the file is broken or holds no video. The reader stands before the first frame.
  explicit VideoReader(Bytes file);
  ~VideoReader();

  int Width() const;
  int Height() const;
  /// In seconds.
  double Duration() const;
  /// As "h264".
  std::string CodecName() const;

  /// Decodes the next frame; false at the end. Throws on damaged data.
  bool NextFrame();

  /// When the current frame is shown, in seconds.
  double FrameTime() const;
  /// Whether decoding can begin at the current frame.
  bool IsKeyFrame() const;
  Image FrameImage() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace quorva
