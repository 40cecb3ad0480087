#pragma once

#include <filesystem>
#include <vector>

#include "platform/media/image.h"

namespace quorva::samples {

/// The giant cat's one video: all of its motions in a row, rendered by the player's own renderer. Each frame is
/// twice as wide as the picture: the colour on the left half, the matte as grey on the right. The colour is spread
/// beyond the outline and the halves meet in transparent columns, so that the encoder's halved chroma shows no fringe.
struct GiantCatVideo {
  static constexpr int kPictureWidth = 320;
  static constexpr int kHeight = 432;
  static constexpr int kFrameRate = 30;
  static constexpr int kKeyFrameFrames = 10;  ///< Dense, since every idle loop seeks.
  static constexpr float kViewHeight = 0.9f;  ///< Metres of the cat's world that the picture's height shows.
  static constexpr float kFloor = 0.04f;      ///< Where the floor lies, as a fraction of the height from the bottom.

  /// The end of each motion, in frames: arrival, idle, meow, lick, wash, pounce, roll.
  static std::vector<float> Marks();

  /// Renders the frames, with the resources under `assets`, and encodes them with their meows and purr.
  static void Write(const std::filesystem::path& file, const std::filesystem::path& assets);

  /// The double-wide frame of a picture, whose alpha is the matte.
  static Image Compose(const Image& picture);
};

}  // namespace quorva::samples
