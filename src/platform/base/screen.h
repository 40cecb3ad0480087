#pragma once

namespace quorva {

/// When the screen may dim and sleep while nobody touches it.
enum class SleepTimeout {
  SystemSetting,  ///< After the device's own time.
  NeverSleep,
};

/// The surface that the player draws on. Positions on it are in pixels from the bottom left.
class Screen final {
 public:
  Screen() = delete;

  static constexpr int kDefaultWidth = 720;
  static constexpr int kDefaultHeight = 1280;
  static constexpr float kDefaultDpi = 320;

  static int Width() { return width_; }
  static int Height() { return height_; }
  static float Aspect() { return static_cast<float>(width_) / static_cast<float>(height_); }
  static float Dpi() { return dpi_; }

  static void SetSize(int width, int height) {
    width_ = width > 1 ? width : 1;
    height_ = height > 1 ? height : 1;
  }
  static void SetDpi(float dpi) { dpi_ = dpi; }

  /// Pixels up from the bottom edge and down from the top one that the host's own controls cover, as the host has
  /// reported them; a person sees the player's picture between. 0 until the layer that keeps the host's report names
  /// its readers.
  static int CoveredBottom() { return coveredBottom_ ? coveredBottom_() : 0; }
  static int CoveredTop() { return coveredTop_ ? coveredTop_() : 0; }
  static void SetCoverReaders(int (*bottom)(), int (*top)()) {
    coveredBottom_ = bottom;
    coveredTop_ = top;
  }

  /// The window keeps the desktop's screen saver off while it is `NeverSleep`.
  static SleepTimeout GetSleepTimeout() { return sleepTimeout_; }
  static void SetSleepTimeout(SleepTimeout timeout) { sleepTimeout_ = timeout; }

 private:
  static inline int width_ = kDefaultWidth;
  static inline int height_ = kDefaultHeight;
  static inline float dpi_ = kDefaultDpi;
  static inline SleepTimeout sleepTimeout_ = SleepTimeout::SystemSetting;
  static inline int (*coveredBottom_)() = nullptr;
  static inline int (*coveredTop_)() = nullptr;
};

}  // namespace quorva
