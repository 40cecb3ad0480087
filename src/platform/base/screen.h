#pragma once

#include "platform/base/single.h"

namespace quorva {

/// When the screen may dim and sleep while nobody touches it.
enum class SleepTimeout {
  SystemSetting,  ///< After the device's own time.
  NeverSleep,
};

/// The surface that the player draws on. Positions on it are in pixels from the bottom left. Whoever starts the
/// player sets it; it is one per process (`Single`), and `ResetSingles` gives back the defaults.
class Screen final {
 public:
  static constexpr int kDefaultWidth = 720;
  static constexpr int kDefaultHeight = 1280;
  static constexpr float kDefaultDpi = 320;

  static int Width() { return The().width_; }
  static int Height() { return The().height_; }
  static float Aspect() { return static_cast<float>(Width()) / static_cast<float>(Height()); }
  static float Dpi() { return The().dpi_; }

  static void SetSize(int width, int height) {
    The().width_ = width > 1 ? width : 1;
    The().height_ = height > 1 ? height : 1;
  }
  static void SetDpi(float dpi) { The().dpi_ = dpi; }

  /// Pixels up from the bottom edge and down from the top one that the host's own controls cover, as the host has
  /// reported them; a person sees the player's picture between. 0 until the layer that keeps the host's report names
  /// its readers.
  static int CoveredBottom() { return The().coveredBottom_ ? The().coveredBottom_() : 0; }
  static int CoveredTop() { return The().coveredTop_ ? The().coveredTop_() : 0; }
  static void SetCoverReaders(int (*bottom)(), int (*top)()) {
    The().coveredBottom_ = bottom;
    The().coveredTop_ = top;
  }

  /// The window keeps the desktop's screen saver off while it is `NeverSleep`.
  static SleepTimeout GetSleepTimeout() { return The().sleepTimeout_; }
  static void SetSleepTimeout(SleepTimeout timeout) { The().sleepTimeout_ = timeout; }

 private:
  friend class Single<Screen>;
  Screen() = default;
  static Screen& The() { return Single<Screen>::Instance(); }

  int width_ = kDefaultWidth;
  int height_ = kDefaultHeight;
  float dpi_ = kDefaultDpi;
  SleepTimeout sleepTimeout_ = SleepTimeout::SystemSetting;
  int (*coveredBottom_)() = nullptr;
  int (*coveredTop_)() = nullptr;
};

}  // namespace quorva
