/*
 * Keeps a scene's input in one InputSystem with two sides: InputFeed gathers what arrives between
 * frames, in the pending record and the fed fields of the switches, and Input reads the state of
 * the current frame. BeginFrame, run in the scene's input phase, carries the one over to the
 * other: fingers first, then the pointer they drive, then wheel, text, buttons and keys. Fingers
 * and fed holds persist until fed again, whereas presses, wheel notches and typed text are used up
 * by one frame.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/base/error.h"
#include "platform/input/input_feed.h"
#include "platform/scene/scene.h"

namespace quorva {
namespace {

constexpr float kAxisPerPixel = 0.1f;
constexpr float kAxisPerNotch = 0.1f;

/// A key or a button.
struct Switch {
  void Feed(bool down) {
    fedHeld = down;
    // Latched until the next frame, so a release fed before then does not erase the press.
    fedPress |= down;
  }
  // After Feed(true) and Feed(false) between two frames, fedPress alone makes held true for one
  // frame; the next frame finds both false, and WentUp reports the release.
  void BeginFrame() { wasHeld = std::exchange(held, std::exchange(fedPress, false) || fedHeld); }
  bool WentDown() const { return held && !wasHeld; }
  bool WentUp() const { return !held && wasHeld; }

  bool fedHeld = false;
  bool fedPress = false;
  bool held = false;
  bool wasHeld = false;
};

/// What has been fed for the next frame.
struct Pending {
  std::vector<Finger> fingers;
  bool canceled = false;
  std::optional<Vec2> mousePosition;
  float notches = 0.0f;
  std::string text;
};

struct InputSystem final : SceneSystem {
  InputSystem() { Scene::Current().On(Phase::Input).Connect(this, &InputSystem::BeginFrame); }

  void BeginFrame();
  const Finger* FindFedFinger(int id) const;
  void FollowFingers(float deltaTime);
  void AdmitNewFingers(float deltaTime);
  void DrivePrimaryPointer();

  Pending pending;
  std::vector<Touch> touches;
  std::vector<int> ignoredFingers;
  std::optional<int> primaryFinger;
  bool multiTouch = true;
  Vec2 mousePosition{};
  Vec2 mouseDelta{};
  float notches = 0.0f;
  std::string text;
  std::array<Switch, 3> buttons;
  std::array<Switch, kKeyCount> keys;
  KeySet asked;
};

InputSystem& State() { return Scene::Current().System<InputSystem>(); }

// The array's at() throws for a value that is no enumerator of Key.
Switch& SwitchOf(Key key) { return State().keys.at(static_cast<size_t>(key)); }
Switch& SwitchOf(MouseButton button) { return State().buttons.at(static_cast<size_t>(button)); }

/// The key's state, for code that reads it.
const Switch& AskedSwitchOf(Key key) {
  // Only reads by the running code pass through here; InputFeed uses SwitchOf, so feeding a key
  // does not mark it as asked.
  State().asked.set(static_cast<size_t>(key));
  return SwitchOf(key);
}

/// In this frame, or in the last: `when` is `Switch::held` or `Switch::wasHeld`.
bool IsActionHeld(bool Switch::*when) {
  return SwitchOf(MouseButton::Left).*when || AskedSwitchOf(Key::LeftCtrl).*when;
}

const Finger* InputSystem::FindFedFinger(int id) const {
  const auto found = std::ranges::find(pending.fingers, id, &Finger::id);
  return found == pending.fingers.end() ? nullptr : &*found;
}

void InputSystem::FollowFingers(float deltaTime) {
  // Lifted touches were listed for their one frame. Dropping them first also lets AdmitNewFingers
  // take a finger that comes down again with the same id as a new touch.
  std::erase_if(touches, [](const Touch& touch) { return touch.IsLifted(); });
  // A cancel outweighs fingers fed after it: the touches end as Canceled even if their ids are
  // down again, and such a finger is admitted one frame later, once the canceled touch is gone.
  const bool canceled = std::exchange(pending.canceled, false);
  for (Touch& touch : touches) {
    const Finger* finger = canceled ? nullptr : FindFedFinger(touch.fingerId);
    touch.deltaTime = deltaTime;
    touch.deltaPosition = finger ? finger->position - touch.position : Vec2(0);
    if (finger) {
      touch.position = finger->position;
      touch.phase = touch.deltaPosition == Vec2(0) ? TouchPhase::Stationary : TouchPhase::Moved;
    } else {
      touch.phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    }
  }
}

void InputSystem::AdmitNewFingers(float deltaTime) {
  // An id is ignored until its finger leaves the screen, so the finger does not turn into a touch
  // halfway when the others lift.
  std::erase_if(ignoredFingers, [this](int id) { return !FindFedFinger(id); });
  for (const Finger& finger : pending.fingers) {
    if (Input::FindTouch(finger.id) || std::ranges::count(ignoredFingers, finger.id)) continue;
    // True for an empty list too. If two fingers land in the same frame with multi-touch off, the
    // first becomes a touch and the second, finding it there, is ignored.
    if (!multiTouch && !std::ranges::all_of(touches, &Touch::IsLifted)) {
      ignoredFingers.push_back(finger.id);
    } else {
      touches.push_back({.fingerId = finger.id, .position = finger.position, .deltaTime = deltaTime});
    }
  }
}

void InputSystem::DrivePrimaryPointer() {
  const Vec2 before = mousePosition;
  mousePosition = std::exchange(pending.mousePosition, {}).value_or(before);
  mouseDelta = mousePosition - before;

  // Only a touch that has just begun can take the pointer. When the primary finger lifts while a
  // second stays down, the second does not inherit it, and the pointer does not jump.
  if (!primaryFinger && !touches.empty() && touches.front().phase == TouchPhase::Began) {
    primaryFinger = touches.front().fingerId;
  }
  if (!primaryFinger) return;
  // Never empty: a touch stays listed through the frame in which it lifts, and that same frame
  // resets primaryFinger below.
  const Touch touch = Input::FindTouch(*primaryFinger).value();
  mousePosition = touch.position;
  mouseDelta = touch.deltaPosition;
  // Fed before BeginFrame advances the buttons, so the left button goes down and up in the same
  // frames as the finger.
  SwitchOf(MouseButton::Left).Feed(!touch.IsLifted());
  if (touch.IsLifted()) primaryFinger.reset();
}

void InputSystem::BeginFrame() {
  FollowFingers(Time::UnscaledDelta());
  AdmitNewFingers(Time::UnscaledDelta());
  DrivePrimaryPointer();
  notches = std::exchange(pending.notches, 0.0f);
  text = std::exchange(pending.text, {});
  std::ranges::for_each(buttons, &Switch::BeginFrame);
  std::ranges::for_each(keys, &Switch::BeginFrame);
}

}  // namespace

std::span<const Touch> Input::Touches() { return State().touches; }
int Input::TouchCount() { return static_cast<int>(State().touches.size()); }

Touch Input::GetTouch(int index) {
  if (index < 0 || index >= TouchCount()) Fail("There is no touch {} among {}", index, TouchCount());
  return State().touches[index];
}

std::optional<Touch> Input::FindTouch(int fingerId) {
  const auto found = std::ranges::find(State().touches, fingerId, &Touch::fingerId);
  return found == State().touches.end() ? std::nullopt : std::optional(*found);
}

bool Input::MultiTouchEnabled() { return State().multiTouch; }
void Input::SetMultiTouchEnabled(bool enabled) { State().multiTouch = enabled; }

Vec2 Input::MousePosition() { return State().mousePosition; }
bool Input::GetMouseButton(MouseButton button) { return SwitchOf(button).held; }
bool Input::GetMouseButtonDown(MouseButton button) { return SwitchOf(button).WentDown(); }
bool Input::GetMouseButtonUp(MouseButton button) { return SwitchOf(button).WentUp(); }
Vec2 Input::MouseAxes() { return State().mouseDelta * kAxisPerPixel; }
float Input::ScrollWheelAxis() { return State().notches * kAxisPerNotch; }
float Input::ScrollNotches() { return State().notches; }

bool Input::GetActionButton() { return IsActionHeld(&Switch::held); }
// The button and the key count as one: pressing Ctrl while the left button is already held reports
// no second press.
bool Input::GetActionButtonDown() { return IsActionHeld(&Switch::held) && !IsActionHeld(&Switch::wasHeld); }
bool Input::GetActionButtonUp() { return !IsActionHeld(&Switch::held) && IsActionHeld(&Switch::wasHeld); }

bool Input::GetKey(Key key) { return AskedSwitchOf(key).held; }
bool Input::GetKeyDown(Key key) { return AskedSwitchOf(key).WentDown(); }
bool Input::GetKeyUp(Key key) { return AskedSwitchOf(key).WentUp(); }
KeySet Input::KeysAsked() { return State().asked; }
const std::string& Input::TypedText() { return State().text; }

void InputFeed::SetFingers(std::vector<Finger> fingers) {
  for (const Finger& finger : fingers) {
    // Touches are matched to fingers by id alone. The check precedes the assignment, so a throw
    // leaves the earlier fingers in place.
    if (std::ranges::count(fingers, finger.id, &Finger::id) > 1) Fail("Two fingers have the id {}", finger.id);
  }
  State().pending.fingers = std::move(fingers);
}

void InputFeed::CancelFingers() {
  State().pending.fingers.clear();
  State().pending.canceled = true;
}

void InputFeed::PressKey(Key key) {
  Switch& pressed = SwitchOf(key);
  pressed.fedPress = true;
  // Clearing held makes the coming BeginFrame see an earlier state of "up". With a press before
  // frame 1 and another before frame 2, frame 2 gets wasHeld false and held true, so WentDown is
  // true again. A key that SetKey holds down keeps its state.
  pressed.held = pressed.held && pressed.fedHeld;  // Presses in consecutive frames each count.
}

void InputFeed::ForgetKeysAsked() { State().asked.reset(); }
void InputFeed::SetKey(Key key, bool held) { SwitchOf(key).Feed(held); }
void InputFeed::TypeText(std::string_view text) { State().pending.text += text; }
void InputFeed::MoveMouse(Vec2 position) { State().pending.mousePosition = position; }
void InputFeed::SetMouseButton(MouseButton button, bool held) { SwitchOf(button).Feed(held); }
void InputFeed::Scroll(float notches) { State().pending.notches += notches; }

}  // namespace quorva
