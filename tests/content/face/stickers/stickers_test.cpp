/*
 * Drives face stickers by the same messages that a content node sends, then compares the placed
 * objects with the simulated face. A node's ready, object and start messages create a sticker from
 * its template; in the frames after, the children named by the template's region follow face
 * vertices by their codes. The tests therefore send a node, step a few frames and only then read
 * positions. Picking, replacing and removing are followed through the manager's list of created
 * stickers and the cancel events that the fixture records.
 */
#include "content/face/stickers/face_tracking_func_controller.h"
#include "content/face/stickers/face_tracking_item_ui_manager.h"
#include "content/face/stickers/load_face_tracking_button_data.h"
#include "core/util/device_rotation.h"
#include "platform/math/rotation.h"
#include "tests/content/face/stickers/sticker_fixture.h"

namespace quorva::content::face {
namespace {

using namespace testing;
using capture::StickerType;
using quorva::test::Near;

// All the sticker components sit on the root and refer to each other by ".", the object itself.
// Only the kind Sticker is listed for the controller, so a test that wants another kind placed
// must add it.
constexpr const char* kContent = R"({"name": "Content", "components": [
    {"$type": "FaceTrackingManager", "faceAttachment": "FaceAttachment"},
    {"$type": "ARCoreFaceTrackingController", "faceAttachment": "FaceAttachment"},
    {"$type": "FaceTrackingFunc", "faceTrackingManager": "."},
    {"$type": "FaceTrackingFuncController", "faceTrackingManager": ".", "loadFaceTrackingButtonDataManager": ".",
     "faceTrackingFunc": ".", "stickerTypesForController": ["Sticker"]},
    {"$type": "FaceTrackingItemUIManager", "faceTrackingManager": "."},
    {"$type": "LoadFaceTrackingButtonData", "faceTrackingManager": "."}],
  "children": [{"name": "FaceAttachment"}]})";

class Stickers : public test::StickerContent {
 protected:
  Stickers() : StickerContent(kContent) {}

  Ref<FaceTrackingFuncController> Controller() { return Get<FaceTrackingFuncController>("Content"); }
};

TEST_F(Stickers, PlaceOnlyTheirFourMovingCodesAndSkipChildrenThatCannotBePlaced) {
  // Codes for three of the five children; child 3 has none, child 4 is not there, NoseTip stays put.
  AddSticker("s", {"ForeheadCenter", "LipUp", "NoseTip"}, 4);
  AddSticker("t", {"Chin"});
  SendNode("STK-ITM", "n1", {Sticker("s-key", "s")});
  // HairBand joins the placed kinds here, since the scene lists Sticker alone. Its sticker is then
  // created by a direct call, not by a node, because no pick of that kind creates one.
  manager->faceTrackingFuncController->stickerTypesForController = {StickerType::Sticker, StickerType::HairBand};
  // A second kind with its own created sticker, placed after the first in the same frame.
  manager->faceTrackingFuncController->faceTrackingFunc->CreateStikcer(
      StickerType::HairBand, Resources::Require<Template>("t.json"), {}, "t-key");
  Step(3);
  const Quat face = TrackedFace()->centerPose.rotation;
  // 10 and 0 are the vertices of ForeheadCenter and LipUp for GoogleARCore_Front, the camera that
  // the fixture starts; Chin is 199. The numbers would differ on another back end.
  EXPECT_THAT(Get("s0")->Position(), Near(OnFace(10), 1e-4f));
  EXPECT_THAT(Get("s0")->Rotation(), Near(face));
  EXPECT_THAT(Get("s1")->Position(), Near(OnFace(0), 1e-4f));
  // NoseTip does have a vertex number, 4, but its child keeps the (5, 5, 5) that AddSticker gave
  // it.
  EXPECT_THAT(Get("s2")->LocalPosition(), Near(Vec3(5))) << "a code that does not move its child";
  EXPECT_THAT(Get("s3")->LocalPosition(), Near(Vec3(5))) << "a child without a code";
  EXPECT_THAT(Get("t0")->Position(), Near(OnFace(199), 1e-4f)) << "the loop goes on to the next sticker";
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(Stickers, SkipABodyWithoutItsPartsAndAStickerWithoutARegionEveryFrame) {
  // "b" is coded Body but has no yaw and roll parts; the template "bare" has no region at all.
  AddSticker("b", {"Body", "Chin"});
  AddResource("bare.json", R"({"name": "Bare", "position": [1, 2, 3]})");
  AddSticker("c", {"Chin"});
  // With the kind ignored, a new pick does not replace the one before, so all three stickers exist
  // together. The two that cannot be fully placed come first, which shows that neither stops the
  // work on those behind it.
  manager->faceTrackingFuncController->faceTrackingFunc->IgnoreStickerList = {StickerType::Sticker};
  SendNode("STK-ITM", "n1", {Sticker("bare-key", "bare")});
  SendNode("STK-ITM", "n2", {Sticker("b-key", "b")});
  SendNode("STK-ITM", "n3", {Sticker("c-key", "c")});
  Step(3);
  EXPECT_THAT(Created(), ElementsAre("bare-key", "b-key", "c-key"));
  EXPECT_THAT(Get("Bare(Clone)")->LocalPosition(), Near(Vec3(1, 2, 3))) << "it stays where its template put it";
  EXPECT_THAT(Get("b0")->LocalPosition(), Near(Vec3(5)));
  // Body is skipped for its own child alone: b1, the next child of the same sticker, still reaches
  // the chin.
  EXPECT_THAT(Get("b1")->Position(), Near(OnFace(199), 1e-4f));
  EXPECT_THAT(Get("c0")->Position(), Near(OnFace(199), 1e-4f));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(Stickers, TheBodyTurnsWithTheHeadWithinFifteenDegreesAndHoldsBeyond) {
  const std::string parts = R"({"name": "Yaw", "children": [{"name": "Pivot", "children": [{"name": "Roll"}]}]})";
  AddSticker("b", {"Body"}, 0, "");
  // This replaces the b.json made just above. The body needs a chain below its coded child: Tie
  // holds Yaw, Yaw holds Pivot and Pivot holds Roll.
  AddResource("b.json", fmt::format(R"({{"name": "b", "components": [{{"$type": "ARCoreFaceTrackingRegion",
      "newRegion_RootChilds": ["Tie"], "newVertices": ["Body"]}}], "children": [{{"name": "Tie", "children": [{}]}}]}})",
                                    parts));
  SendNode("STK-ITM", "n1", {Sticker("b-key", "b")});
  Step(3);
  const Ref<Transform> attachment = Get("FaceAttachment");
  // The tie point is not a face vertex: it lies 0.0481 in front of the attachment, along its
  // forward axis.
  EXPECT_THAT(Get("Tie")->Position(), Near(attachment->Position() + attachment->Forward() * 0.0481f, 1e-4f));
  EXPECT_NEAR(Angle(Get("Yaw")->Rotation(), attachment->Rotation()), 0, 0.1f);

  ChangePhone(R"({"face": {"rotation": [0, 10, 0]}})");
  Step(3);
  EXPECT_NEAR(Angle(Get("Yaw")->Rotation(), Euler(0, 10, 0)), 0, 0.5f) << "within the dead zone it follows the head";
  ChangePhone(R"({"face": {"rotation": [0, 30, 0]}})");
  Step(3);
  // Yaw is measured in world space. Tie above it has turned the full 30 degrees, so Yaw must be
  // turned back against its parent to stay at the 10 it last followed.
  EXPECT_NEAR(Angle(Get("Yaw")->Rotation(), Euler(0, 10, 0)), 0, 0.5f) << "beyond it, it stays where it was";
  EXPECT_NEAR(Angle(Get("Tie")->Rotation(), Euler(0, 30, 0)), 0, 0.5f);
}

TEST_F(Stickers, NumberTheThreeMovingVerticesForEachBackEnd) {
  using ar::EARCamera;
  struct Case {
    EARCamera type;
    int lipUp, forehead, chin;
  };
  // The columns after the camera are lip, forehead and chin. NoseTip is not in the table because
  // it is 4 on each of the three.
  for (const Case& c : {Case{EARCamera::ARFoundation, 21, 20, 35}, Case{EARCamera::AltFace, 40, 22, 32},
                        Case{EARCamera::GoogleARCore_Front, 0, 10, 199}}) {
    EXPECT_EQ(ARCoreFaceTrackingController::VertexPositionFor(c.type, FaceRegionPos::LipUp), c.lipUp);
    EXPECT_EQ(ARCoreFaceTrackingController::VertexPositionFor(c.type, FaceRegionPos::ForeheadCenter), c.forehead);
    EXPECT_EQ(ARCoreFaceTrackingController::VertexPositionFor(c.type, FaceRegionPos::Chin), c.chin);
    EXPECT_EQ(ARCoreFaceTrackingController::VertexPositionFor(c.type, FaceRegionPos::NoseTip), 4);
  }
  EXPECT_EQ(ARCoreFaceTrackingController::VertexPositionFor(EARCamera::AltFace, FaceRegionPos::None), -1);
  // One error for the whole test: only the None lookup logs, and it still returns -1 to its
  // caller.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Can't change correct VertexPos !!!")));
}

TEST_F(Stickers, ASecondStickerReplacesTheFirstAndAPickOfTheShownOneRemovesIt) {
  AddSticker("a", {"Chin"});
  AddSticker("b", {"LipUp"});
  SendNode("STK-ITM", "na", {Sticker("a-key", "a")});
  SendNode("STK-ITM", "nb", {Sticker("b-key", "b")});
  Step(2);
  EXPECT_THAT(Created(), ElementsAre("b-key"));
  EXPECT_FALSE(SceneObject::Find("a(Clone)"));
  // Replacing a sticker sends no cancel. Only the repeated pick below does, with the id of its
  // node, "nb".
  EXPECT_EQ(Cancels(), 0);

  SendNode("STK-ITM", "nb", {Sticker("b-key", "b")});
  Step(2);
  EXPECT_THAT(Created(), IsEmpty());
  EXPECT_EQ(Cancels(), 1);
  EXPECT_EQ(LastCancel(), "nb");
  EXPECT_THAT(TakeErrors(), IsEmpty());

  // Removing all keeps the buttons, so that the nodes can be picked again.
  SendNode("STK-ITM", "na", {Sticker("a-key", "a")});
  core::MessageCustomer_Base::ImmediateSendEventMessage(core::C_ContentEvent::Cb_ContentObjectDestroy, "na");
  Step(2);
  EXPECT_THAT(Created(), IsEmpty());
  // Entries go by sticker key, not by node or by pick: a-key and b-key were each sent twice and
  // still make two.
  EXPECT_EQ(manager->faceTrackingButtonDataDic.size(), 2u);
  SendNode("STK-ITM", "na", {});
  Step(2);
  EXPECT_THAT(Created(), IsEmpty()) << "a start without objects picks nothing";
  SendNode("STK-ITM", "na", {Sticker("a-key", "a")});
  // No Step comes before this check, so the sticker is created while the start message is being
  // handled.
  EXPECT_THAT(Created(), ElementsAre("a-key"));
}

TEST_F(Stickers, AnIgnoredKindKeepsEveryPickAndOtherKindsHaveNoHandlers) {
  Controller()->faceTrackingFunc->IgnoreStickerList = {StickerType::Sticker};
  AddSticker("a", {"Chin"});
  AddSticker("b", {"LipUp"});
  SendNode("STK-ITM", "na", {Sticker("a-key", "a")});
  SendNode("STK-ITM", "nb", {Sticker("b-key", "b")});
  // The same sticker under a new node id counts as a second pick and removes it. The cancel names
  // the node that made this pick, "na2", not "na", which created the sticker.
  SendNode("STK-ITM", "na2", {Sticker("a-key", "a")});
  Step(2);
  EXPECT_THAT(Created(), ElementsAre("b-key"));
  EXPECT_EQ(LastCancel(), "na2");
  core::MessageCustomer_Base::ImmediateSendEventMessage(core::C_ContentEvent::Cb_ContentObjectDestroy, "na2");
  EXPECT_THAT(Created(), ElementsAre("b-key")) << "remove-all spares an ignored kind";

  for (const char* kind : {"HairBand", "FacePaint", "CheerMessage"}) {
    SendNode("STK-ITM", kind, {Sticker(std::string(kind) + "-key", "a", kind)});
    EXPECT_THAT(Created(ParseEnum<StickerType>(kind).value()), IsEmpty()) << kind;
  }
  // Still the one cancel from "na2": the kinds without handlers neither create a sticker nor
  // cancel their node.
  EXPECT_EQ(Cancels(), 1);
}

TEST_F(Stickers, AnObjectThatIsNotAStickerAddsNoButtonAndTheNextNodeWorks) {
  AddSticker("a", {"Chin"});
  // The tag says Sticker but the class carries a plain object path, so the class decides and the
  // tag alone is not enough.
  SendNode("STK-ITM", "bad", {Object("VOPGameObjectProperty", "Sticker", "bad-key", R"("a.json")")});
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("is not a StickerProperty")));
  EXPECT_FALSE(manager->faceTrackingButtonDataDic.Contains("bad-key"));
  EXPECT_THAT(Created(), IsEmpty());
  SendNode("STK-ITM", "good", {Sticker("a-key", "a")});
  EXPECT_THAT(Created(), ElementsAre("a-key"));
}

TEST_F(Stickers, FollowTheFaceOnlyWhileItIsThereAndHoldWhileItDoesNotTrack) {
  AddSticker("a", {"Chin"});
  SendNode("STK-ITM", "na", {Sticker("a-key", "a")});
  Step(3);
  ChangePhone(R"({"face": {"present": false}})");
  Step(3);
  EXPECT_FALSE(Named("FaceAttachment")->ActiveSelf());
  ChangePhone(R"({"face": {"present": true}})");
  Step(3);
  EXPECT_TRUE(Named("FaceAttachment")->ActiveSelf());
  const Vec3 before = Get("a0")->Position();
  // The face moves in the same change that stops tracking, so an unchanged position shows that the
  // new pose was not taken up. Once tracking returns, the sticker must catch up with it.
  ChangePhone(R"({"service": {"tracking": false}, "face": {"position": [0.05, 0, 0.42]}})");
  Step(3);
  EXPECT_THAT(Get("a0")->Position(), Near(before)) << "a face that does not track keeps the last pose";
  ChangePhone(R"({"service": {"tracking": true}})");
  Step(3);
  EXPECT_THAT(Get("a0")->Position(), Near(OnFace(199), 1e-4f));
}

}  // namespace
}  // namespace quorva::content::face
