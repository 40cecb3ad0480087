#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/input/key.h"
#include "platform/math/vector.h"

namespace quorva {

QUORVA_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Canceled);

/// One finger in one frame, in pixels from the bottom left of the screen.
struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{};
  Vec2 deltaPosition{};    ///< Since the last frame.
  float deltaTime = 0.0f;  ///< Seconds since the last frame.

  bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

enum class MouseButton { Left, Right, Middle };

/// What the user does in this frame. It changes only at the start of a frame, from what `InputFeed` was told.
///
/// `Get...` means held, `Get...Down` pressed in this frame and `Get...Up` released in this frame.
/// All of it belongs to the scene, and starts afresh with the next one.
class Input final {
 public:
  Input() = delete;

  /// Oldest first. A lifted finger is still listed in the frame in which it lifts.
  static std::span<const Touch> Touches();
  static int TouchCount();
  /// Throws for an index outside `Touches()`.
  static Touch GetTouch(int index);
  static std::optional<Touch> FindTouch(int fingerId);

  /// While off, a finger that comes down beside another is ignored until it lifts.
  static bool MultiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);

  /// The primary pointer. The first finger on the screen moves it and holds its left button.
  static Vec2 MousePosition();
  static bool GetMouseButton(MouseButton button = MouseButton::Left);
  static bool GetMouseButtonDown(MouseButton button = MouseButton::Left);
  static bool GetMouseButtonUp(MouseButton button = MouseButton::Left);
  /// The pointer's movement in this frame, 0.1 for each pixel.
  static Vec2 MouseAxes();
  /// The wheel's movement in this frame, 0.1 for each notch away from the user.
  static float ScrollWheelAxis();
  static float ScrollNotches();

  /// The default action button: the primary pointer's left button, which the first finger holds, or the left Ctrl key.
  static bool GetActionButton();
  static bool GetActionButtonDown();
  static bool GetActionButtonUp();

  /// A phone's back key is `Key::Escape`.
  static bool GetKey(Key key);
  static bool GetKeyDown(Key key);
  static bool GetKeyUp(Key key);
  /// Each key that the three above, or the action button, were asked about since `InputFeed::ForgetKeysAsked`: the
  /// keys that the running code gives a meaning.
  static KeySet KeysAsked();
  /// The characters typed in this frame, as UTF-8.
  static const std::string& TypedText();
};

}  // namespace quorva
