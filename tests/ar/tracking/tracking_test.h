/*
 * Sets up the plane content for the tracking tests and gives them short ways to drive it. The
 * constructor registers the types and the channel first, then Enter starts a session if needed and
 * spawns the content with one component changed. After that a test sends bus messages, steps
 * frames and reads the main anchor, the guide and the recorder.
 */
#pragma once

#include <fmt/format.h>

#include "ar/tracking/plane_manager.h"
#include "ar/tracking/register_types.h"
#include "core/bus/channels.h"
#include "core/ui/resizing_ui_for_notch.h"
#include "platform/scene/transform.h"
#include "tests/support/bus/bus_recorder.h"
#include "tests/support/near.h"
#include "tests/support/session/session_test.h"

namespace quorva::test {

using Bus = core::MessageCustomer_Base;
using ar::EtrackingStatus;
using enum core::C_ARPlaneTracking;
using core::C_ARPlaneSpawn;
using core::C_Native;

/// The product's plane content on the simulated phone.
class TrackingTest : public SessionTest {
 protected:
  // Where the middle of the screen meets the floor while the camera stays where it started.
  static constexpr Vec3 kFloorAhead{0, 0, 1.5f};

  TrackingTest() {
    ar::RegisterTrackingTypes();
    core::ResizingUIForNotch::SetNativeBottomUIpx(200);
    core::MessageBase::Add_EventChannel("C_Photography", true, {}, false);
  }

  /// Starts a session unless there is one, and loads the content with these fields of one of its components changed.
  Ref<SceneObject> Enter(std::string_view object = "PlaneManager",
                         std::string_view component = R"("$type": "Transform")") {
    // A second Enter in one test keeps the running session, so an anchor handed over between two
    // contents survives.
    if (!ar::ARCameraManager::ARCamera()) Restart();
    return Spawn(
        fmt::format(R"({{"template": "ar/plane_content", "children": [{{"find": "{}", "components": [{{{}}}]}}]}})",
                    object, component));
  }
  // The fields are put after a comma, so give at least one.
  Ref<SceneObject> EnterWithManager(std::string_view fields) {
    return Enter("PlaneManager", fmt::format(R"("$type": "QuorvaARPlaneManager", {})", fields));
  }

  static Ref<SceneObject> Anchor() { return ar::QuorvaARPlaneManager::Anchor(); }
  EtrackingStatus Guide() { return Get<ar::ArUIController>("TrackingGuide")->currentUIStatus(); }

  // Handlers run before this returns, so a test may check their effect without a step. Arguments
  // are taken by value, which turns string literals into pointers.
  template <class... Args>
  static void Send(const core::EventAddress& event, Args... args) {
    Bus::ImmediateSendEventMessage(event, args...);
  }

  /// The scene time that passes until there is a main anchor. Throws after 10 s.
  float StepUntilAnchor() {
    // Returns 0 if an anchor is already there. The limit of 300 frames is 10 s at 30 frames a
    // second.
    int frames = 0;
    for (; !Anchor(); ++frames) {
      if (frames == 300) Fail("no anchor is made");
      Step();
    }
    return static_cast<float>(frames) / 30;
  }

  // An event has to be listed here before a test can count it.
  BusRecorder heard{{Cb_AnchorCreated, Req_AnchorDestory, Cb_ARStatusAnchorDestroy, Cb_ARStatusSessionLostTracking,
                     Cb_ARStatusSessionReTracking, Cb_CloudAnchorAllCreated, C_ARPlaneSpawn::Cb_OnPreviewSetting,
                     C_ARPlaneSpawn::Cb_ARLandingObject, C_ARPlaneSpawn::Cb_ARPlaneSpawn,
                     C_ARPlaneSpawn::Req_ManipulatorLock, C_Native::Cb_OnContentActivate,
                     C_Native::Cb_OnContentDeactivate, C_Native::Cb_ShowNativePopup}};
};

}  // namespace quorva::test
