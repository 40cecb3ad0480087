/*
 * Reads JSON commands line by line, carries each out on the player and answers it with a line that
 * says whether it worked. `Serve` parses a line, `Obey` chooses the action by the key that the
 * command holds, and what it returns is added to the reply. Calls from the player to its host come
 * in through `Report` and are printed as lines of their own, so those made while a command runs
 * stand before its reply. Both kinds of line leave through `Print`, which adds the frame number
 * and keeps lines from mixing.
 */
#include "app/main/host_console.h"

#include <istream>
#include <ostream>

#include "platform/base/text.h"
#include "platform/host/host_calls.h"
#include "platform/input/input.h"
#include "platform/input/input_feed.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/control.h"
#include "platform/ui/pointer.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/world_text.h"
#include "shell/bridge/android_native_bridge.h"
#include "simulator/phone.h"

namespace quorva::app {
namespace {

constexpr double kDefaultWaitSeconds = 10;

// For the optional members of a command: only null gives the fallback, so an empty string that was
// sent stays empty.
std::string TextOr(const Json& json, std::string fallback) { return json.IsNull() ? fallback : json.AsString(); }

Json Triple(Vec3 v) { return Json::Array{v.x, v.y, v.z}; }

/// Where an interface element lies on the screen, in pixels from the bottom left: [left, bottom, right, top].
std::optional<Json> ScreenRectOf(const Transform& transform) {
  const auto* const rect = dynamic_cast<const RectTransform*>(&transform);
  const Ref<Canvas> canvas = rect ? transform.GetComponentInParent<Canvas>() : nullptr;
  // Without a canvas above it, or without a rectangle, a transform has no place on the screen;
  // `Describe` then leaves out both `screenRect` and `clickable`.
  if (!canvas) return std::nullopt;
  const auto [low, high] = rect->ScreenExtent(canvas->EventCamera());
  return Json::Array{low.x, low.y, high.x, high.y};
}

/// Something that a tap on it would work now: an interactable control, or another handler of presses or clicks.
bool IsClickable(const Transform& transform) {
  if (!transform.Owner()->ActiveInHierarchy()) return false;
  for (const Ref<Component> component : transform.GetComponents()) {
    if (const auto* const control = dynamic_cast<const Control*>(component.Get())) {
      if (control->IsInteractable()) return true;
      // A control's own state decides for it: one that is not interactable must not pass the
      // handler test below, even if it handles presses too. Another component of the same object
      // still may.
      continue;
    }
    const auto* const behaviour = dynamic_cast<const Behaviour*>(component.Get());
    // A scroll area that handles presses does so for dragging; without the exception it would be
    // listed as something to tap.
    const bool taps =
        dynamic_cast<const ClickHandler*>(component.Get()) ||
        (dynamic_cast<const PressHandler*>(component.Get()) && !dynamic_cast<const ScrollRect*>(component.Get()));
    if (behaviour && taps && behaviour->IsActiveAndEnabled()) return true;
  }
  return false;
}

Json Quad(Color c) { return Json::Array{c.r, c.g, c.b, c.a}; }

/// The share of its colour that the canvas groups over an interface element leave.
float GroupAlpha(const Transform& transform) {
  // The walk begins at the element itself and goes up to the root, and the shares multiply: groups
  // of 0.5 and 0.4 leave 0.2. Disabled groups do not count. The cast only serves to make a `Ref`;
  // nothing is changed.
  float alpha = 1;
  for (Ref<Transform> at = &const_cast<Transform&>(transform); at; at = at->Parent()) {
    if (const Ref<CanvasGroup> group = at->GetComponent<CanvasGroup>(); group && group->IsActiveAndEnabled()) {
      alpha *= group->alpha;
    }
  }
  return alpha;
}

/// A text that is drawn now, as the screen shows it: `value`, `emPixels` (the height of an em in screen pixels),
/// `color` and `outline` (red, green, blue and alpha, the canvas groups' fading included), and `screenRect`, where
/// its rectangle lies on the screen as for `screenRect` above.
std::optional<Json> TextOf(const Transform& transform) {
  if (!transform.Owner()->ActiveInHierarchy()) return std::nullopt;
  // A canvas text comes first; an object whose `Text` is missing or disabled is tried as a world
  // text below.
  if (const Ref<Text> text = transform.GetComponent<Text>(); text && text->IsActiveAndEnabled()) {
    const Ref<Canvas> canvas = transform.GetComponentInParent<Canvas>();
    const std::optional<Json> rect = ScreenRectOf(transform);
    if (!canvas || !rect) return std::nullopt;
    const Ref<Camera> eye = canvas->EventCamera();
    // Measured between the element's origin and a point one font size above it, both taken to the
    // screen, so that scale, rotation and the canvas's camera all count. With one pixel to a
    // canvas unit, a font size of 20 at scale 2 gives 40.
    const float em =
        glm::distance(RectTransform::WorldToScreenPoint(transform.TransformPoint({}), eye),
                      RectTransform::WorldToScreenPoint(transform.TransformPoint({0, text->fontSize, 0}), eye));
    const float fade = GroupAlpha(transform);
    return Json::Object({{"value", text->text},
                         {"emPixels", em},
                         {"color", Quad(text->color * text->tint * Color{1, 1, 1, fade})},
                         {"outline", Quad(text->outlineColor * Color{1, 1, 1, fade})},
                         {"screenRect", *rect}});
  }
  const Ref<WorldText> text = transform.GetComponent<WorldText>();
  const Ref<Camera> eye = Camera::Main();
  if (!text || !text->IsActiveAndEnabled() || !eye) return std::nullopt;
  const Vec3 origin = eye->WorldToScreenPoint(transform.TransformPoint({}));
  const Vec3 top = eye->WorldToScreenPoint(transform.TransformPoint({0, text->fontSize, 0}));
  const Bounds bounds = text->WorldBounds();
  // The limits start inside out, so that the first corner replaces both. The z of a screen point
  // is its depth, so `min.z` ends as that of the nearest corner, and one corner at or behind the
  // camera is enough to drop the text.
  Vec3 min(std::numeric_limits<float>::infinity()), max(-std::numeric_limits<float>::infinity());
  for (int corner = 0; corner < 8; ++corner) {
    // Each bit of `corner` picks the side on one axis: 0 gives (-1, -1, -1) and 5 gives (1, -1,
    // 1).
    const Vec3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
    const Vec3 seen = eye->WorldToScreenPoint(bounds.center + bounds.Extents() * sign);
    min = glm::min(min, seen);
    max = glm::max(max, seen);
  }
  if (min.z <= 0) return std::nullopt;  // Behind the camera, or across it.
  return Json::Object({{"value", text->text},
                       {"emPixels", glm::distance(Vec2(origin), Vec2(top))},
                       {"color", Quad(text->color)},
                       {"outline", Quad(text->outlineColor)},
                       {"screenRect", Json::Array{min.x, min.y, max.x, max.y}}});
}

// Position, angles and scale are those in the world, not relative to the parent. `text` is there
// only while a text is drawn.
Json Describe(const Transform& transform) {
  Json::Array components;
  for (const Ref<Component> component : transform.GetComponents()) components.emplace_back(component->Type().name);
  Json::Members members{{"name", transform.Name()},
                        {"path", transform.Owner()->Path()},
                        {"active", transform.Owner()->ActiveInHierarchy()},
                        {"position", Triple(transform.Position())},
                        {"eulerAngles", Triple(transform.EulerAngles())},
                        {"scale", Triple(transform.LossyScale())},
                        {"components", components}};
  if (std::optional<Json> screenRect = ScreenRectOf(transform)) {
    members.emplace_back("screenRect", std::move(*screenRect));
    members.emplace_back("clickable", IsClickable(transform));
  }
  if (std::optional<Json> text = TextOf(transform)) members.emplace_back("text", std::move(*text));
  return Json(std::move(members));
}

// Inactive objects are listed too; their `active` member tells them apart.
Json Inspect(std::string_view piece) {
  Json::Array objects;
  for (const Ref<Transform> transform : Scene::Current().FindAll<Transform>(Inactive::Include)) {
    if (Contains(transform->Name(), piece)) objects.push_back(Describe(*transform));
  }
  return objects;
}

std::vector<Finger> ReadFingers(const Json& list) {
  std::vector<Finger> fingers;
  for (const Json& entry : list.AsArray()) {
    // Checked after the conversion, so that a number such as 1e39, finite as a double but too
    // large for a float, is caught too. A bad entry fails the whole command before `SetFingers` is
    // reached.
    const Vec2 position(entry["x"].AsDouble(), entry["y"].AsDouble());
    if (!IsFinite(position)) Fail("a finger's position is out of range");
    fingers.push_back({TruncateToInt(entry["id"].AsDouble()), position});
  }
  return fingers;
}

Key RequireKey(const std::string& name) {
  const std::optional<Key> key = KeyNamed(name);
  if (!key) Fail("there is no key \"{}\"", name);
  return *key;
}

/// The keys that the running code asked about since the last call.
Json TakeKeysRead() {
  Json::Array names;
  const KeySet asked = Input::KeysAsked();
  for (const Key key : EnumValues<Key>()) {
    if (asked[static_cast<std::size_t>(key)]) names.emplace_back(std::string(EnumName(key)));
  }
  // Reading empties the record: a second `keysRead`, with no key asked about in between, gets an
  // empty list.
  InputFeed::ForgetKeysAsked();
  return names;
}

// Zero frames is a valid request that does nothing. All the frames are run even if one of them
// asks to quit, as `Serve` looks at that only between commands.
void Step(Player& player, std::int64_t frames) {
  if (frames < 0) Fail("cannot run {} frames", frames);
  while (frames-- > 0) player.RunFrame();
}

}  // namespace

// The callback uses the mutex and the output, which are declared before `host_` and so exist
// before it and outlive it.
HostConsole::HostConsole(std::ostream& output)
    : output_(output), host_([this](const OutgoingCall& call) { Report(call); }) {}

void HostConsole::Serve(Player& player, std::istream& input) {
  // Quitting is tested before the read, so that the loop does not wait for one more line after the
  // command that ended the player.
  for (std::string line; !player.QuitRequested() && std::getline(input, line);) {
    if (Trim(line).empty()) continue;
    // Parsing is inside the `try` as well: a malformed line gets an error reply, and the next line
    // is read as usual.
    try {
      Json::Members reply = Obey(player, Json::Parse(line));
      reply.emplace(reply.begin(), "ok", true);
      Print(std::move(reply));
    } catch (...) {
      Print({{"ok", false}, {"error", CurrentErrorText()}});
    }
  }
}

// The first key found, in the order of these tests, decides; a line with both `call` and `step`
// only makes the call.
Json::Members HostConsole::Obey(Player& player, const Json& command) {
  const Json& argument = command["arg"];
  if (const Json* const method = command.Find("call")) {
    CallFromHost(TextOr(command["object"], kBridgeObject), method->AsString(), TextOr(argument, ""));
  } else if (const Json* const frames = command.Find("step")) {
    Step(player, frames->AsInteger());
  } else if (const Json* const callback = command.Find("wait")) {
    host_.Await(player, callback->AsString(),
                command.Find("seconds") ? command["seconds"].AsDouble() : kDefaultWaitSeconds);
  } else if (const Json* const member = command.Find("answer")) {
    // A missing `arg` is passed as no value at all, distinct from an empty string, whereas a
    // missing `value` becomes an empty one.
    host_.Answer(member->AsString(), argument.IsNull() ? std::nullopt : std::optional(argument.AsString()),
                 TextOr(command["value"], ""));
  } else if (const Json* const fingers = command.Find("touch")) {
    InputFeed::SetFingers(ReadFingers(*fingers));
  } else if (const Json* const key = command.Find("key")) {
    InputFeed::PressKey(RequireKey(key->AsString()));
  } else if (command.Find("keysRead")) {
    return {{"keys", TakeKeysRead()}};
  } else if (const Json* const changes = command.Find("device")) {
    simulator::Phone::Get().Change(*changes);
  } else if (const Json* const file = command.Find("screenshot")) {
    Graphics::SaveScreenshot(file->AsString());
  } else if (const Json* const piece = command.Find("inspect")) {
    return {{"objects", Inspect(piece->AsString())}};
  } else {
    Fail("not a command");
  }
  return {};
}

void HostConsole::Report(const OutgoingCall& call) {
  const bool onBridge = call.className == shell::AndroidNativeBridge::kJavaClass;
  if (onBridge && call.method == "getInstance") return;  // The console is that instance.
  Json::Members line{{"callback", call.method}, {"args", call.arguments}};
  // The class is named only when it is not the bridge, so a line without `class` is a call to the
  // bridge.
  if (!onBridge) line.emplace_back("class", call.className);
  Print(std::move(line));
}

void HostConsole::Print(Json::Members members) {
  members.emplace(members.begin(), "frame", Time::Frame());
  // `Report` may print from another thread than the one in `Serve`; the lock keeps each line
  // whole. `std::endl` flushes, as the process at the other end may be waiting for this very line.
  const std::lock_guard lock(mutex_);
  output_ << Json(std::move(members)).Dump() << std::endl;
}

}  // namespace quorva::app
