/*
 * A figure gets its manipulation rig through a message on the bus, and scripted touches, or
 * pointer events in a window in the last test, then carry, turn and scale it. The mode manager,
 * fetched over the bus, tells which manipulator is at work, and locks change what a press can do.
 * The release after a drag settles the figure under a new main anchor. Carry() leaves the finger
 * down, so a test can check the held state before it calls Release().
 */
#include "ar/manipulation/mode_manager.h"
#include "ar/manipulation/translation_manipulators.h"
#include "platform/base/screen.h"
#include "platform/input/window_input.h"
#include "platform/render/graphics.h"
#include "tests/support/manipulation/manipulation_test.h"
#include "tests/support/pixels/pixels.h"
#include "tests/support/virtual_display.h"

namespace quorva::ar {
namespace {

using enum core::C_ARPlaneSpawn;
using enum EManipulatorType;
using testing::ElementsAre;
using testing::HasSubstr;
using namespace test;

constexpr Vec3 kAside(0.35f, 0, 1.9f);

/// The standard rig, on a figure of half its full size.
class Rig : public ManipulationTest {
 protected:
  // The manager must exist before the create message, which puts the rig on the figure. The
  // translation manipulator can be found among the figure's children only after that.
  Rig() {
    Spawn(
        R"({"components": [{"$type": "QuorvaAR_ManipulatorManager", "manipulation_Prefab": "ar/manipulation_rig"}]})");
    figure = Place(R"({"name": "Figure", "scale": [0.5, 0.5, 0.5]})");
    Bus::ImmediateSendEventMessage(Req_ManipulatorCreate, figure->Owner());
    translation = figure->GetComponentInChildren<TranslationManipulatorForQuorvaAR>();
  }

  Ref<ManipulationModeManager> Modes() {
    return Bus::SendUniqueEventMessage<Ref<ManipulationModeManager>>(Req_U_CurrentManipulator);
  }
  void Carry(Vec3 to) { Stroke(OnScreen(figure->Position()), FingerFor(to)); }
  bool IsMarked() { return Named("SelectionEffect")->ActiveSelf(); }
  bool IsMarkedRed() { return Get<Renderer>("Ring")->SharedMaterial()->GetColor("_EmisColor").r > 0.9f; }
  // An angle such as 303.75 becomes -56.25, so turns below zero compare as negative numbers.
  float Yaw() { return DeltaAngle(0, figure->EulerAngles().y); }
  float Scale() { return figure->LocalScale().x; }

  Ref<Transform> figure;
  Ref<TranslationManipulatorForQuorvaAR> translation;
};

TEST_F(Rig, ADragCarriesTheFigureAndTheMainAnchorMovesToWhereItLands) {
  int settled = 0;
  translation->onEnd = [&] { ++settled; };
  const Ref<Transform> firstAnchor = MainAnchor();
  EXPECT_FALSE(IsMarked());

  Carry(kAside);
  StepSeconds(0.5f);
  EXPECT_EQ(ManipulationSystemCustom::Instance()->SelectedObject(), translation->Owner());
  EXPECT_THAT(figure->Position(), Near(kAside, 0.03f));
  EXPECT_TRUE(IsMarked() && !IsMarkedRed());
  EXPECT_EQ(MainAnchor(), firstAnchor);
  EXPECT_EQ(settled, 0);

  Release();
  EXPECT_FALSE(firstAnchor);
  EXPECT_EQ(figure->Parent(), MainAnchor());
  EXPECT_EQ(figure->LocalPosition(), Vec3(0));
  EXPECT_THAT(figure->Position(), Near(kAside, 0.005f));
  EXPECT_NEAR(Yaw(), 0, 0.01f);
  EXPECT_FALSE(IsMarked());
  EXPECT_EQ(settled, 1);
}

TEST_F(Rig, TheSelectionRingIsDrawnWhileTheFigureIsHeld) {
  Graphics::SetDrawsFrames(true);
  const Vec3 onRing = kHome + Vec3(0.195f, 0, 0);
  Step();
  const Pixel floor = Picture::OfScreen().At(OnScreen(onRing));
  // The stroke starts and ends at one point, which holds the figure without carrying it.
  Stroke(OnScreen(kHome), OnScreen(kHome));
  const Pixel ring = Picture::OfScreen().At(OnScreen(onRing));
  EXPECT_GT(ring.b, 240);
  EXPECT_GT(ring.b, ring.r + 60);
  Lift();
  EXPECT_EQ(Picture::OfScreen().At(OnScreen(onRing)), floor);
}

TEST_F(Rig, TooNearTheCameraIsRefusedAndTooFarIsShortened) {
  translation->MinTranslationDistance = 1.7f;
  Carry({0, 0, 0.8f});
  EXPECT_TRUE(IsMarkedRed());
  Release();
  EXPECT_THAT(figure->Position(), Near(kHome));

  translation->MaxTranslationDistance = 0.25f;
  // The way from (0, 0, 1.5) is (0.3, 0, 0.4), which is 0.5 long. The limit of 0.25 halves it to
  // (0.15, 0, 0.2).
  Carry({0.3f, 0, 1.9f});
  Release();
  EXPECT_THAT(MainAnchor()->Position(), Near(kHome + Vec3(0.15f, 0, 0.2f), 0.005f));
}

TEST_F(Rig, ASecondFingerPutsTheFigureDownAndStartsScaling) {
  Carry(kAside);
  Hold({{0, FingerFor(kAside)}, {1, kEmptyFloor}});
  EXPECT_EQ(Modes()->CurrentManipulatorType(), S);
  Release();
  EXPECT_THAT(MainAnchor()->Position(), Near(kAside, 0.005f));
}

TEST_F(Rig, LosingTheSelectionEndsADragWhereItIs) {
  Carry(kAside);
  ManipulationSystemCustom::Instance()->Deselect();
  // The finger goes on to the empty floor after the loss, and the figure must stay at its last
  // point instead of following.
  Hold({{0, kEmptyFloor}});
  EXPECT_FALSE(translation->IsMoving() || IsMarked());
  Release();
  EXPECT_EQ(figure->Parent(), MainAnchor());
  EXPECT_THAT(figure->Position(), Near(kAside, 0.005f));
}

TEST_F(Rig, ADragBesideTheFigureTurnsItAndTheFrontCameraReversesThat) {
  // The drag starts at the second of twenty steps, which leaves 1.125 inches.
  Stroke(kEmptyFloor, kEmptyFloor + Vec2(400, 0));
  Release();
  EXPECT_NEAR(Yaw(), -56.25f, 0.01f);
  EXPECT_THAT(figure->Position(), Near(kHome));

  // The figure leaves its anchor before the camera restarts and keeps its yaw of -56.25. The same
  // stroke now adds 56.25, which brings it back to zero.
  figure->SetParent({});
  StartCamera(R"({"ARCameraType": "GoogleARCore_Front", "CameraDirection": "FrontFacing"})");
  Stroke(kEmptyFloor, kEmptyFloor + Vec2(400, 0));
  EXPECT_NEAR(Yaw(), 0, 0.01f);
}

TEST_F(Rig, APinchStretchesBeyondTheLimitsAndSpringsBack) {
  // The message takes the maximum first, while the answer holds the minimum in x and the maximum
  // in y.
  Bus::ImmediateSendEventMessage(Req_SetManipulatorScale, 1.0f, 0.25f);
  EXPECT_EQ(Bus::SendUniqueEventMessage<std::optional<Vec2>>(Req_U_GetManipulatorScale), Vec2(0.25f, 1));

  Spread(100, 200);  // 80 pixels beyond the slop.
  Release();
  // 80 pixels are 0.25 inch. At 0.75 of the range for each inch, and a range of 0.75, the scale
  // goes from 0.5 to about 0.641.
  EXPECT_NEAR(Scale(), 0.5f + 0.25f * 0.75f * 0.75f, 0.005f);

  Spread(100, 500);
  StepSeconds(0.5f);
  // Without resistance the 380 pixels past the slop would give about 1.31. Beyond the maximum the
  // scale stretches only to 1.044.
  EXPECT_NEAR(Scale(), 1.044f, 0.002f);
  Release();
  EXPECT_NEAR(Scale(), 1, 1e-3f);

  Spread(600, 20);
  EXPECT_LT(Scale(), 0.23f);
  Release();
  EXPECT_NEAR(Scale(), 0.25f, 1e-3f);

  Spread(100, 1200);  // Past the elastic limit, which ends the pinch under the fingers.
  StepSeconds(1);
  EXPECT_NEAR(Scale(), 1, 1e-3f);
}

TEST_F(Rig, LimitsThatLeaveNoRangeHoldTheScaleAtTheMinimum) {
  Modes()->Set_ScaleManipulator(0.5f, 0.5f);
  Spread(100, 300);
  Release();
  EXPECT_EQ(figure->LocalScale(), Vec3(0.5f));
  EXPECT_THAT(TakeErrors(), ElementsAre());

  // The maximum comes first here too, so 0.2 lies under a minimum of 0.8. The figure is held at
  // 0.8 and an error is reported, which equal limits do not cause.
  Modes()->Set_ScaleManipulator(0.2f, 0.8f);
  Spread(100, 300);
  EXPECT_EQ(figure->LocalScale(), Vec3(0.8f));
  EXPECT_THAT(TakeErrors(), testing::Contains("minScale must be smaller than maxScale."));
}

TEST_F(Rig, LocksRedirectOrRefuseAPress) {
  Bus::ImmediateSendEventMessage(Req_ManipulatorLock, true, T, S);
  EXPECT_TRUE(log.Contains("Add Lock - T") && log.Contains("Add Lock - S"));
  // With T locked, a press on the figure turns it instead, which is why the yaw falls below -10
  // while the position holds.
  Carry(kAside);
  EXPECT_FALSE(IsMarked());
  Release();
  Spread(100, 400);
  Release();
  EXPECT_THAT(figure->Position(), Near(kHome));
  EXPECT_LT(Yaw(), -10);
  EXPECT_EQ(Scale(), 0.5f);

  // The arguments are taken in order. The string ends the list with an error, so T is unlocked and
  // S, which comes after it, stays locked.
  Bus::ImmediateSendEventMessage(Req_ManipulatorLock, false, T, "no mode", S);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("QuorvaAR_ManipulatorManager")));
  EXPECT_TRUE(Modes()->Set_ManipulatorMode(T));
  EXPECT_FALSE(Modes()->Set_ManipulatorMode(S));
}

TEST_F(Rig, APressOnTheInterfaceEnablesNothing) {
  Tap(OnScreen(kHome));
  Spawn(R"({"components": [{"$type": "Canvas"}], "children": [{"components": [
      {"$type": "RectTransform", "sizeDelta": [400, 400]}, {"$type": "RawImage"}]}]})");
  Carry(kAside);
  EXPECT_EQ(Modes()->CurrentManipulatorType(), N);
  EXPECT_THAT(figure->Position(), Near(kHome));
}

TEST_F(Rig, ANewRigReplacesTheModeManagerAndWithoutOneMultiTouchIsOff) {
  const Ref<ManipulationModeManager> first = Modes();
  Bus::ImmediateSendEventMessage(Req_ManipulatorCreate, Place("{}")->Owner());
  Step();
  EXPECT_TRUE(!first && translation && Modes());
  EXPECT_TRUE(Input::MultiTouchEnabled());

  Bus::ImmediateSendEventMessage(Req_ManipulatorCreate);
  EXPECT_FALSE(Modes() || Input::MultiTouchEnabled());
  Bus::ImmediateSendEventMessage(Req_SetManipulatorScale, 2.0f, 1.0f);
  Bus::ImmediateSendEventMessage(Req_ManipulatorLock, true, T);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("spawnedManipulation_Obj is null")));
}

TEST_F(Rig, TheMouseInAWindowCarriesTurnsAndScales) {
  const VirtualDisplay display;
  Window window("Rig", Screen::kDefaultWidth, Screen::kDefaultHeight);
  display.Act("search --sync --name Rig windowmove 0 0 windowfocus");
  WindowInput input;
  // Pointer events reach the window some time after the command, so frames run until the effect is
  // seen.
  const auto act = [&](const std::string& arguments, const std::function<bool()>& seen) {
    display.Act(arguments);
    ASSERT_TRUE(StepUntil([&] {
      input.Feed(window.PollEvents());
      return seen();
    }));
    Step(3);
  };
  const auto moveTo = [](Vec2i point) {
    // The pointer counts rows from the top, the touches from the bottom.
    return fmt::format("mousemove {} {}", point.x, Screen::Height() - 1 - point.y);
  };
  const auto drag = [&](int button, Vec2 from, Vec2 to) {
    act(moveTo(from), [&] { return Distance(Input::MousePosition(), from) < 2; });
    act(fmt::format("mousedown {}", button), [] { return Input::TouchCount() > 0; });
    // The first half of the way takes the drag past its slop, so only the second half counts. Of
    // 320 pixels 160 remain, half an inch at 50 degrees an inch, which gives the yaw of -25 below.
    for (const Vec2& point : {Lerp(from, to, 0.5f), to}) {
      const Vec2 finger = Input::GetTouch(0).position;
      act(moveTo(point), [&] { return Input::GetTouch(0).position != finger; });
    }
    act(fmt::format("mouseup {}", button), [] { return Input::TouchCount() == 0; });
    StepSeconds(1);
  };

  drag(1, OnScreen(kHome), FingerFor(kAside));
  EXPECT_THAT(MainAnchor()->Position(), Near(kAside, 0.01f));
  drag(1, kEmptyFloor, kEmptyFloor + Vec2(320, 0));
  EXPECT_NEAR(Yaw(), -25, 0.5f);
  drag(3, {360, 400}, {460, 400});
  // That is about 1.18: 0.3125 inch at 0.75 of a range of 2.9.
  EXPECT_NEAR(Scale(), 0.5f + 100.0f / 320 * 0.75f * 2.9f, 0.02f);
}

}  // namespace
}  // namespace quorva::ar
