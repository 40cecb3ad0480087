#pragma once

#include <filesystem>
#include <string>

#include "platform/base/bytes.h"
#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/media/image.h"

namespace quorva::samples {

/// The face video's sample: an astronaut floating among drifting stars, the helmet's visor open on a face that a
/// face mesh covers. The helmet stays put in the frame while the head moves gently inside it, so that one still
/// picture of the rim serves as a matte too. It loops: frame 120 would be frame 0.
struct AstronautClip {
  static constexpr int kWidth = 720;
  static constexpr int kHeight = 1280;
  static constexpr int kFrameRate = 30;
  static constexpr int kFrameCount = 120;
  static constexpr float kFieldOfView = 60;  ///< Degrees, vertically: the camera that the face path is filmed with.
  static constexpr float kFaceDepth = 0.5f;  ///< Metres from that camera.
  /// Where the visor's opening is, in pixels from the top left, and its half sides.
  static constexpr float kVisorX = 360, kVisorY = 540, kVisorHalfWidth = 150, kVisorHalfHeight = 190;

  /// The skin colour of the astronaut's own face.
  static Color SkinColor();

  /// The scene of frame `number`.
  static Image Frame(int number);
  /// White where the helmet's rim and the suit stand in front of the face, black elsewhere; the same in every frame.
  static Image Matte();
  /// The rim and the suit, opaque, on a transparent picture.
  static Bytes RimPng();

  /// The scene.
  static void Write(const std::filesystem::path& file);
  /// The scene on the left, the matte on the right: twice as wide.
  static void WriteSideBySide(const std::filesystem::path& file);

  /// The face mesh's clip, in the filming camera's space: its local position and Euler angles through the loop.
  static std::string FaceClipJson();
  /// Where the face's centre is at `seconds`, in pixels from the top left.
  static Vec2 FaceSpot(double seconds);
};

}  // namespace quorva::samples
