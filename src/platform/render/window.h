#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/base/single.h"
#include "platform/math/vector.h"

struct SDL_Window;

namespace quorva {

namespace window_event {

struct MouseMove {
  Vec2 position;  ///< Pixels from the bottom left.
};
struct MouseButton {
  int button;  ///< 0 left, 1 right, 2 middle.
  bool down;
  Vec2 position;
};
struct Wheel {
  float notches;  ///< Positive away from the user.
};
/// A key that is held does not repeat.
struct Key {
  std::string name;  ///< "A", "1", "Escape", "Return", "Space", "Backspace", "Up", "LeftShift", "RightCtrl", "F1"...
  bool down;
};
struct Text {
  std::string utf8;
};
struct Focus {
  bool gained;
};
struct Close {};

}  // namespace window_event

using WindowEvent = std::variant<window_event::MouseMove, window_event::MouseButton, window_event::Wheel,
                                 window_event::Key, window_event::Text, window_event::Focus, window_event::Close>;

/// A resizable desktop window that shows the screen and keeps `Screen`'s size equal to its own. One at a time.
///
/// It brings its own GL context, so render textures lose their pictures when it opens and when it closes.
class Window final {
 public:
  /// Whether the environment names a display to open a window on.
  static bool DisplayAvailable();

  /// How many refreshes of the display `Present` waits for; 0 unless set. Both settings hold for any window, one
  /// per process (`Single`), and `ResetSingles` gives back the defaults.
  static void SetVSyncCount(int count) { Single<Pacing>::Instance().vSyncCount = count; }
  /// How many frames the GPU may be behind. `Present` lets it catch up after that many; 0 leaves it to the driver.
  static void SetMaxQueuedFrames(int count) { Single<Pacing>::Instance().maxQueuedFrames = count; }

  /// Throws when there is no display, or no OpenGL ES 3 on it.
  Window(const std::string& title, int width, int height);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  /// If it is taller than the desktop; it keeps its proportions.
  void ShrinkToDesktop();

  /// What the user did since the last call. Call it before each frame. It also applies the screen's sleep time-out.
  std::vector<WindowEvent> PollEvents();
  /// Whether the desktop's screen saver is held off.
  bool KeepsDisplayAwake() const;
  /// Shows what the last frame drew.
  void Present();

 private:
  void Close();
  void MatchScreen();

  struct Pacing {
    int vSyncCount = 0;
    int maxQueuedFrames = 0;
  };

  SDL_Window* window_ = nullptr;
  int queuedFrames_ = 0;
};

}  // namespace quorva
