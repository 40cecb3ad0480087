/*
 * Drives the plane search on a simulated phone with bus messages and changes to the phone's state,
 * then checks the main anchor, the guide's status and the recorded events. A test loads the plane
 * content first, starts the search by a field or a message where it needs one, and steps frames,
 * since waiting is measured in scene time. The loss, pause and handover tests first wait for a
 * main anchor, because what they check is what becomes of it.
 */
#include "ar/tracking/plane_visuals.h"
#include "platform/device/frame.h"
#include "tests/ar/tracking/tracking_test.h"

namespace quorva::test {
namespace {

using PlaneTest = TrackingTest;

TEST_F(PlaneTest, AnchorsUnderTheMiddleOfTheScreenAfterTheDelay) {
  EnterWithManager(R"("bAutoStart": true, "arObject_Prefab": {"name": "Flag"})");
  // Before the first frame there is no hit to report. The answer then has a rotation w of 0, which
  // an identity rotation, with w 1, cannot be mistaken for.
  EXPECT_EQ(Bus::SendUniqueEventMessage<Pose>(Req_U_HitPose).rotation.w, 0);
  Step();
  EXPECT_TRUE(Named("Scanning")->ActiveInHierarchy());
  // The wait is counted in frames of 1/30 s, so this accepts 56 to 64 frames.
  EXPECT_NEAR(StepUntilAnchor(), 2, 0.15);
  Step(3);

  EXPECT_THAT(Get("Flag(Clone)")->Position(), Near(kFloorAhead, 0.01f));
  EXPECT_THAT(Bus::SendUniqueEventMessage<Pose>(Req_U_HitPose).position, Near(kFloorAhead, 0.01f));
  EXPECT_EQ(heard.Last(Cb_AnchorCreated)[0].As<Ref<Transform>>(), Anchor()->GetTransform());
  EXPECT_TRUE(ar::QuorvaARPlaneManager::IsAnchorTracking());
  EXPECT_FALSE(Named("Guide")->ActiveSelf());
}

TEST_F(PlaneTest, AFocusedSearchWaitsForThePointToHoldStill) {
  Enter("PlaneController", R"("$type": "ARCorePlaneController", "isFocusFind": true)");
  Send(Req_StartPlaneTracking);
  // The camera jumps between x 0 and 0.15 every five frames. Twenty turns make 100 frames, about
  // 3.3 s, which is longer than an unfocused search needs, so only the movement can hold the
  // anchor back.
  for (int turn = 0; turn < 20; ++turn) {
    ChangePhone(fmt::format(R"({{"camera": {{"position": [{}, 1.2, 0]}}}})", turn % 2 * 0.15));
    Step(5);
  }
  EXPECT_FALSE(Anchor());
  // The last turn leaves the camera at 0.15. Once it rests there, the anchor must come within 11
  // frames.
  EXPECT_LT(StepUntilAnchor(), 0.4);
}

TEST_F(PlaneTest, TheGuideFailsAfterTenSecondsUnlessHiddenAndTheSearchGoesOn) {
  ChangePhone(R"({"planes": {"findable": false}})");
  Enter();
  Send(Req_StartPlaneTracking);
  Send(Req_StartPlaneTracking);
  // 9.8 s and then 0.4 s more put the two checks on either side of the ten-second limit.
  StepSeconds(9.8f);
  EXPECT_EQ(Guide(), EtrackingStatus::TrackingTry);
  StepSeconds(0.4f);
  EXPECT_EQ(Guide(), EtrackingStatus::TrackingFail);

  // The extra true hides the guide: after 11 s, past the limit, its status is still Ready instead
  // of TrackingFail.
  Send(Req_StartPlaneTracking, true);
  StepSeconds(11);
  EXPECT_EQ(Guide(), EtrackingStatus::Ready);
  ChangePhone(R"({"planes": {"findable": true}})");
  // Needs no expectation of its own, because the wait throws if the search has ended and no anchor
  // comes.
  StepUntilAnchor();
}

TEST_F(PlaneTest, AStopOrASecondStartCancelsTheDelayedSearch) {
  Enter();
  Send(Req_StartPlaneTracking);
  StepSeconds(1);
  Send(Req_StopPlaneTracking);
  // One second before the stop and two after it pass the moment, at about 2 s, when the cancelled
  // search would have made its anchor.
  StepSeconds(2);
  EXPECT_EQ(Guide(), EtrackingStatus::Ready);

  Send(Req_StartPlaneTracking);
  StepSeconds(1);
  Send(Req_StartPlaneTracking);
  // Counted from the second start. Had the first delay kept running, the anchor would come after
  // about 1 s.
  EXPECT_NEAR(StepUntilAnchor(), 2, 0.15);
  // Two more seconds give a leftover search time to make a second anchor, which the count below
  // would show.
  StepSeconds(2);
  EXPECT_EQ(Guide(), EtrackingStatus::Ready);
  EXPECT_EQ(heard.Count(Cb_AnchorCreated), 1);
}

TEST_F(PlaneTest, OnlyTrueOrNullKeepsTheWatchThroughAStop) {
  Enter();
  // Takes any number of arguments because a missing one and a null one differ: null keeps the
  // watch enabled, none disables it.
  const auto keeps = [&](auto... args) {
    Send(Req_StartPlaneTracking);
    Send(Req_StopPlaneTracking, args...);
    return Get<ar::QuorvaAR_PlaneTrackingStatusCheck>("PlaneManager")->Enabled();
  };
  EXPECT_TRUE(keeps(true));
  EXPECT_TRUE(keeps(nullptr));
  EXPECT_FALSE(keeps(false));
  EXPECT_FALSE(keeps());
}

TEST_F(PlaneTest, AdoptsAnAnchorMadeFromAHit) {
  EnterWithManager(R"("bAutoStart": true)");
  StepUntilAnchor();
  const Ref<SceneObject> old = Anchor();
  const TrackableHit hit = Frame::Raycast(Vec2(300, 500)).value();
  const auto made = Bus::SendUniqueEventMessage<Ref<SceneObject>>(Req_U_CreateAnchorByARHit, hit, hit.pose);
  // Creating an anchor from a hit leaves the main anchor alone. Only Req_AnchorChange swaps it,
  // and the old object is gone a frame later.
  EXPECT_EQ(Anchor(), old);
  Send(Req_AnchorChange, made);
  Step();
  EXPECT_FALSE(old);
  EXPECT_THAT(Anchor()->GetTransform()->Position(), Near(hit.pose.position));
}

TEST_F(PlaneTest, ResetsOnceWhenTheAnchorStaysLostForThreeSeconds) {
  EnterWithManager(R"("bAutoStart": true)");
  StepUntilAnchor();
  ChangePhone(R"({"service": {"tracking": false}})");
  StepSeconds(2.9f);
  ChangePhone(R"({"service": {"tracking": true}})");
  StepSeconds(1);
  EXPECT_EQ(heard.Count(Req_AnchorDestory), 0);
  EXPECT_EQ(heard.Count(Cb_ARStatusSessionLostTracking), 1);
  EXPECT_EQ(heard.Count(Cb_ARStatusSessionReTracking), 2);

  ChangePhone(R"({"service": {"tracking": false}})");
  // Eight seconds hold more than two periods of three seconds, so a reset that repeated itself
  // would be counted twice.
  StepSeconds(8);
  EXPECT_EQ(heard.Count(Req_AnchorDestory), 1);
  EXPECT_EQ(heard.Count(Cb_ARStatusAnchorDestroy), 1);
  EXPECT_FALSE(Anchor());
}

TEST_F(PlaneTest, TheHostsPauseResetsTheAnchorOnlyWhileWatched) {
  EnterWithManager(R"("bAutoStart": true)");
  // Gives the host's answer, lets three frames pass and tells whether the main anchor is gone.
  const auto resets = [&](const char* answer) {
    Send(C_Native::Cb_ApplicationPause, answer);
    Step(3);
    return !Anchor();
  };
  StepUntilAnchor();
  EXPECT_FALSE(resets("n"));
  EXPECT_TRUE(resets("y"));
  StepUntilAnchor();
  // A stop without an argument ends the watch, so the same "y" that reset the anchor before now
  // leaves it standing.
  Send(Req_StopPlaneTracking);
  EXPECT_FALSE(resets("y"));
}

TEST_F(PlaneTest, AServiceErrorRaisesThePopupOnce) {
  Enter();
  ChangePhone(R"({"service": {"error": "CameraNotAvailable"}})");
  // The second round starts the search again under the same error, which must not raise another
  // popup.
  for (int start = 0; start < 2; ++start) {
    Step();
    Send(Req_StartPlaneTracking);
    Step(4);
  }
  EXPECT_EQ(heard.Count(C_Native::Cb_ShowNativePopup), 1);
  EXPECT_EQ(heard.Last(C_Native::Cb_ShowNativePopup)[0].As<std::string>(), "2001");
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("ARSession Error!!")));
}

TEST_F(PlaneTest, HandsTheAnchorToTheNextContent) {
  // The keeper is spawned outside the content, so it outlives the first content and can hold the
  // anchor until the next one asks for it.
  Spawn(R"({"name": "Keeper", "components": [{"$type": "QuorvaAR_GlobalAnchorManager"}]})");
  const Ref<SceneObject> first = EnterWithManager(R"("bAutoStart": true, "dontDestroyAnchor": true)");
  StepUntilAnchor();
  const Ref<SceneObject> anchor = Anchor();
  Destroy(first);
  Step(4);

  EnterWithManager(R"("useGlobalAnchor": true)");
  // Stops the test here if the anchor went with the first content, since the lines below
  // dereference it.
  ASSERT_TRUE(anchor);
  EXPECT_EQ(Anchor(), anchor);
  EXPECT_TRUE(anchor->ActiveInHierarchy());
  EXPECT_EQ(anchor->GetTransform()->Parent(), Get("Keeper"));
  Send(Cb_ClearGlobalAnchor);
  Step();
  EXPECT_FALSE(Anchor());
}

TEST_F(PlaneTest, VisualsFollowPlanesThroughAMergeUntilTheyAreCleared) {
  ChangePhone(R"({"room": {"furnished": false}})");
  Enter();
  const Shared<DetectedPlane> floor = StepUntilPlane();
  Step();
  const Ref<SceneObject> first = Named("PlaneVisual(Clone)");
  EXPECT_NEAR(first->GetComponent<MeshRenderer>()->WorldBounds().size.x, floor->size.x, 0.1);

  ChangePhone(R"({"now": {"mergePlanes": true}})");
  Step(3);
  // The merge replaces the plane this visual followed, so the visual must be destroyed and a
  // single one remain.
  EXPECT_FALSE(first);
  EXPECT_EQ(Get("PlaneVisuals")->ChildCount(), 1);
  Send(Req_PlaneGeneratorClear);
  Step(3);
  EXPECT_EQ(Get("PlaneVisuals")->ChildCount(), 0);
}

}  // namespace
}  // namespace quorva::test
