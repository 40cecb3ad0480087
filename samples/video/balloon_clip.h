#pragma once

#include <filesystem>
#include <functional>

#include "platform/media/image.h"

namespace quorva::samples {

/// The sample clip: a balloon rising over a meadow to a chime, with each frame's number in its bottom-left corner
/// and, for machines, in a row of cells along its top edge.
struct BalloonClip {
  static constexpr int kWidth = 720;
  static constexpr int kHeight = 1280;
  static constexpr int kFrameRate = 30;
  static constexpr int kFrameCount = 120;
  static constexpr double kKeyFrameInterval = 0.5;  ///< In seconds, so that a seek decodes little.

  /// The picture of frame `number`.
  static Image Frame(int number);
  /// Writes the MP4 file.
  static void Write(const std::filesystem::path& file);

  /// The number that a picture of the clip shows, read through `at`, which gives the colour at a place of the picture
  /// from 0 to 1 across and down from its top left. -1 when the cells are not there.
  static int ReadNumber(const std::function<Pixel(float across, float down)>& at);
};

}  // namespace quorva::samples
