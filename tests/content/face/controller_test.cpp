/*
 * Checks how face content puts masks on a tracked face: which mask is shown, where a mask's
 * children land and what is announced on the bus. The fixture spawns a controller, a mask manager
 * and a bridge around one FaceAttachment; AddMask describes a template, SendNode loads it as part
 * of a node, and OnFace works out the expected place from the face that the session tracks.
 * Changes to the phone and queued messages need frames to arrive, so the tests step between such
 * an action and its check. The last two tests place authored test components and pictures fixed to
 * the view.
 */
#include "ar/session/ar_camera_manager.h"
#include "content/face/controller/face_channels.h"
#include "content/face/controller/face_content_controller.h"
#include "content/face/controller/quorva_ar_face_mask_manager.h"
#include "content/face/controller/test_components.h"
#include "content/face/register_types.h"
#include "core/behaviour/vop_data_property.h"
#include "platform/base/text.h"
#include "platform/device/session.h"
#include "platform/media/image.h"
#include "platform/render/mesh_filter.h"
#include "tests/support/bus/bus_recorder.h"
#include "tests/support/near.h"
#include "tests/support/session/session_test.h"

namespace quorva::content::face {
namespace {

using namespace core::Channel;
using namespace testing;
using test::Near;
using Bus = core::MessageCustomer_Base;

// The engine name here is the one that the regions in these tests give as their engineType, so
// their vertices apply to this camera.
constexpr const char* kFrontCamera =
    R"({"ARCameraType": "GoogleARCore_Front", "CameraDirection": "FrontFacing", "AugmentedFaceMode": "Mesh"})";

/// A face content as its template has it, on the simulated phone's front camera, with a face before it.
class FaceObjects : public test::SessionTest {
 protected:
  FaceObjects() {
    // Types are registered first, since Spawn looks components up by name. The recorder is in
    // place before Spawn, so the first appearance of the face is heard and a test can count it as
    // 1.
    RegisterContentTypes();
    EXPECT_EQ(Restart(kFrontCamera), "");
    heard.emplace(std::initializer_list<core::EventAddress>{
        C_FAC::Cb_FaceTrackingChange, C_Native::Cb_OnContentActivate, C_Native::Cb_ToggleNodeCancel,
        C_ContentEvent::Cb_CreateARFaceMask, C_FACMSK::Req_RandomEventStart, C_FACMSK::Req_ARFaceMaskEnable});
    // Masks are parented to the same FaceAttachment that the controller shows and hides, so they
    // come and go with the face.
    Spawn(R"({"name": "Content", "components": [
        {"$type": "FaceContentController", "faceAttachment": "FaceAttachment"},
        {"$type": "QuorvaARFaceMaskManager", "arMaskParent": "FaceAttachment"},
        {"$type": "QuorvaARFaceBridge"}],
      "children": [{"name": "FaceAttachment"}]})");
    controller = Get<FaceContentController>("Content");
    masks = Get<QuorvaARFaceMaskManager>("Content");
  }

  /// A mask template whose root carries a region with these children and codes on the front camera.
  void AddMask(const std::string& name, const std::vector<int>& codes) {
    // Code i belongs to child i: the name "m" with the codes 467 and 6 makes a child m0 for vertex
    // 467 and a child m1 for vertex 6.
    std::string children;
    std::string childNames;
    std::vector<std::string> numbers;
    for (const int code : codes) numbers.push_back(std::to_string(code));
    for (std::size_t i = 0; i < codes.size(); ++i) {
      // No vertex of the face lies near (5, 5, 5), so a child still found there has not been
      // placed.
      children += fmt::format(R"({}{{"name": "{}{}", "position": [5, 5, 5]}})", i ? "," : "", name, i);
      childNames += fmt::format(R"({}"{}{}")", i ? "," : "", name, i);
    }
    AddResource(name + ".json", fmt::format(R"({{"name": "{0}", "components": [{{"$type": "FaceContentRegion",
        "region_RootChilds": [{1}], "faceContentRegionInfos": [{{"engineType": "GoogleARCore_Front",
        "vertices": [{2}]}}]}}], "children": [{3}]}})",
                                            name, childNames, Join(numbers, ","), children));
  }

  /// Sends a node's sequence with one "ARMaskVOP" object for each (object name, template, category).
  void SendNode(const std::string& type, const std::string& id,
                const std::vector<std::tuple<std::string, std::string, std::string>>& objects) {
    // The messages are sent at once, so errors from converting an object can be read right after
    // this call, without a step.
    Bus::ImmediateSendEventMessage(C_ContentEvent::Cb_ContentReady, type, id);
    for (const auto& [name, prefab, category] : objects) {
      const std::string file = fmt::format("object{}.json", ++objectCount_);
      // An empty template name is written as null without quotes, which makes an object that has
      // no template; any other name is quoted.
      AddResource(file, fmt::format(R"({{"$type": "ARFaceMaskPropertyData", "m_VOPTag": "ARMaskVOP",
          "m_VOPData": {{"m_FaceMaskObject": {}, "m_CategoryInfo": "{}"}}}})",
                                    prefab.empty() ? "null" : '"' + prefab + '"', category));
      const auto vop = Resources::Require<core::IVOPDataProperty>(file);
      // ARMaskSelect finds a mask by this name together with the node's id, as in "n1" and
      // "b.vop".
      vop->VOPName = name;
      Bus::ImmediateSendEventMessage(C_ContentEvent::Cb_MainVOPConvert, type, id, vop);
    }
    Bus::ImmediateSendEventMessage(C_ContentEvent::Cb_ContentStart, type, id, "");
  }

  Shared<AugmentedFace> TrackedFace() {
    std::vector<Shared<AugmentedFace>> faces;
    Session::GetTrackables(faces);
    if (faces.empty()) Fail("no face is tracked");
    return faces.front();
  }
  Vec3 OnFace(int vertex) {
    // Vertices are stored relative to the face's centre, so the pose carries them into the world.
    // A number outside the list makes at() throw, also a negative one, which the cast turns into a
    // huge index.
    const Shared<AugmentedFace> face = TrackedFace();
    return face->centerPose * face->vertices.at(static_cast<std::size_t>(vertex));
  }
  bool Shown(const std::string& name) { return Named(name)->ActiveSelf(); }

  std::optional<test::BusRecorder> heard;
  Ref<FaceContentController> controller;
  Ref<QuorvaARFaceMaskManager> masks;
  int objectCount_ = 0;
};

TEST_F(FaceObjects, ShowsTheFaceAttachmentWhileAFaceIsPresentAndAnnouncesEachChangeOnce) {
  Step(4);
  EXPECT_TRUE(Shown("FaceAttachment"));
  EXPECT_EQ(heard->Count(C_FAC::Cb_FaceTrackingChange), 1);
  EXPECT_TRUE(heard->Last(C_FAC::Cb_FaceTrackingChange)[0].As<bool>());

  ChangePhone(R"({"face": {"present": false}})");
  Step(4);
  EXPECT_FALSE(Shown("FaceAttachment"));
  EXPECT_EQ(heard->Count(C_FAC::Cb_FaceTrackingChange), 2);
  EXPECT_FALSE(heard->Last(C_FAC::Cb_FaceTrackingChange)[0].As<bool>());
  // Four more frames without a change must add no announcement; a message sent each frame would
  // show here.
  Step(4);
  EXPECT_EQ(heard->Count(C_FAC::Cb_FaceTrackingChange), 2);

  ChangePhone(R"({"face": {"present": true}})");
  Step(4);
  EXPECT_TRUE(Shown("FaceAttachment"));
  EXPECT_EQ(heard->Count(C_FAC::Cb_FaceTrackingChange), 3);
}

TEST_F(FaceObjects, PlacesChildrenOnVerticesAndLeavesThoseWithoutAPlace) {
  AddMask("m", {467, 468, -50, 6});  // The last vertex, one past it, an unknown code, between the eyes.
  SendNode("FAC", "n", {{"m.vop", "m", "party"}});
  Step(4);
  EXPECT_THAT(Get("m0")->Position(), Near(OnFace(467), 1e-4f));
  EXPECT_THAT(Get("m3")->Position(), Near(OnFace(6), 1e-4f));
  EXPECT_THAT(Get("m3")->Rotation(), Near(TrackedFace()->centerPose.rotation));
  for (const char* unplaced : {"m1", "m2"}) EXPECT_THAT(Get(unplaced)->LocalPosition(), Near(Vec3(5))) << unplaced;

  // While the face is present but not tracking, updates are dropped and the objects stay where they were.
  const Vec3 before = Get("m3")->Position();
  // The face moves to x = 0.05 in the same change that stops the tracking, so a child that still
  // followed it would leave the place stored above.
  ChangePhone(R"({"service": {"tracking": false}, "face": {"position": [0.05, 0, 0.42]}})");
  Step(4);
  EXPECT_TRUE(Shown("FaceAttachment"));
  EXPECT_THAT(Get("m3")->Position(), Near(before));
}

TEST_F(FaceObjects, GivesTheWholeMeshToTheSinkOnChildZero) {
  // The code -200 asks for the whole mesh instead of one vertex. The child then stands at the
  // face's centre, because the mesh's vertices are relative to it.
  AddMask("paint", {-200});
  SendNode("FAC", "n", {{"paint.vop", "paint", "party"}});
  Step(4);
  const AssetRef<Mesh> mesh = Get<MeshFilter>("paint0")->SharedMesh();
  ASSERT_TRUE(mesh);
  EXPECT_EQ(mesh->Data().vertices.size(), 468u);
  EXPECT_EQ(mesh->Data().uv.size(), 468u);
  EXPECT_EQ(mesh->Data().Triangles().size(), TrackedFace()->triangles.size());
  EXPECT_THAT(Get("paint0")->Position(), Near(TrackedFace()->centerPose.position));
}

TEST_F(FaceObjects, AFaceMeshCodeWithoutACarrierEndsThatRegionsPlacement) {
  Spawn(R"({"name": "Holder", "children": [
      {"name": "Bare", "components": [{"$type": "FaceContentRegion", "region_RootChilds": ["../Other", "../Other"],
        "faceContentRegionInfos": [{"engineType": "GoogleARCore_Front", "vertices": [-200, 0]}]}]},
      {"name": "Other", "position": [5, 5, 5]}]})");
  Step(3);
  // Both codes point at Other. The mesh code comes first and finds no mesh filter, which ends the
  // run before vertex 0 could move Other away from (5, 5, 5).
  controller->UpdateRegions(Get<FaceContentRegion>("Bare"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("There is no ARCoreAugmentedFaceMeshFilter")));
  EXPECT_THAT(Get("Other")->Position(), Near(Vec3(5)));
}

TEST_F(FaceObjects, DropsAnUpdateThatArrivesAfterItsMaskWasDestroyed) {
  AddMask("m", {6});
  SendNode("FAC", "n", {{"m.vop", "m", "party"}});
  Step(4);
  ASSERT_TRUE(Named("m(Clone)"));
  // The bridge has queued this frame's update; the node's removal destroys the mask before it arrives.
  Bus::SendEventMessage(C_FAC::Req_UpdateFaceMskRegions, Get<FaceContentRegion>("m(Clone)"));
  Bus::ImmediateSendEventMessage(C_ContentEvent::Cb_ContentObjectDestroy, "n");
  Step(3);
  EXPECT_THAT(masks->GetSelectedARMaskList(), IsEmpty());
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(FaceObjects, ShowsOneMaskOfEachCategoryAndTogglesTheShownOneOff) {
  for (const char* name : {"a", "b", "c"}) AddMask(name, {6});
  SendNode("FAC", "n1", {{"a.vop", "a", "party"}, {"b.vop", "b", "party"}, {"c.vop", "c", "hat"}});
  Step(4);
  EXPECT_EQ(heard->Count(C_ContentEvent::Cb_CreateARFaceMask), 3);
  EXPECT_EQ(heard->Count(C_Native::Cb_OnContentActivate), 4) << "one for each new mask, one for the start";
  EXPECT_THAT(std::vector({Shown("a(Clone)"), Shown("b(Clone)"), Shown("c(Clone)")}), ElementsAre(false, false, true))
      << "the node shows its last converted mask";
  EXPECT_EQ(masks->GetSelectedARMaskList().size(), 3u) << "hidden masks follow the face too";
  EXPECT_THAT(Get("a0")->Position(), Near(OnFace(6), 1e-4f));

  // Selecting b hides a, which shares its category, and leaves c alone. Selecting b once more
  // hides it and sends a cancel that names the node.
  masks->ARMaskSelect("n1", "a.vop");
  masks->ARMaskSelect("n1", "b.vop");
  EXPECT_THAT(std::vector({Shown("a(Clone)"), Shown("b(Clone)"), Shown("c(Clone)")}), ElementsAre(false, true, true));
  masks->ARMaskSelect("n1", "b.vop");
  Step(2);
  EXPECT_FALSE(Shown("b(Clone)"));
  EXPECT_EQ(heard->Last(C_Native::Cb_ToggleNodeCancel)[0].As<std::string>(), "n1");

  masks->ARMaskSelect("n1", "nothing");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("VOP Data is null")));

  // Loading a key again makes nothing, yet it becomes the mask that the next start shows.
  SendNode("FAC", "n2", {{"a.vop", "a", "party"}});
  Step(4);
  EXPECT_EQ(heard->Count(C_ContentEvent::Cb_CreateARFaceMask), 3);
  // The new start also hides c, though c is of another category: of the three, just the mask that
  // the start shows is left.
  EXPECT_THAT(std::vector({Shown("a(Clone)"), Shown("b(Clone)"), Shown("c(Clone)")}), ElementsAre(true, false, false));
}

TEST_F(FaceObjects, AskForTheSequenceOnlyForExactlyFacRnd) {
  const std::vector<std::pair<std::string, core::EventAddress>> cases = {{"FAC-RND", C_FACMSK::Req_RandomEventStart},
                                                                         {"fac-rnd", C_FACMSK::Req_ARFaceMaskEnable},
                                                                         {"FAC", C_FACMSK::Req_ARFaceMaskEnable}};
  // The count is taken anew before each case because the last two expect the same message, and the
  // recorder goes on counting over the whole test.
  for (const auto& [type, expected] : cases) {
    const int before = heard->Count(expected);
    SendNode(type, "n", {});
    Step(3);
    EXPECT_EQ(heard->Count(expected), before + 1) << type;
  }
}

TEST_F(FaceObjects, AMaskWithoutATemplateMakesNothingAndOneWithoutARegionIsShownUnplaced) {
  AddResource("plain.json", R"({"name": "plain", "position": [5, 5, 5]})");
  SendNode("FAC", "n", {{"broken.vop", "", "party"}});
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("has no mask template")));
  EXPECT_THAT(masks->GetSelectedARMaskList(), IsEmpty());
  Step(3);

  // This template has no region, so there are no codes to place it by: it is shown and keeps the
  // position that its template gives.
  SendNode("FAC", "n", {{"plain.vop", "plain", "party"}});
  Step(4);
  EXPECT_TRUE(Shown("plain(Clone)"));
  EXPECT_THAT(Get("plain(Clone)")->LocalPosition(), Near(Vec3(5)));
}

TEST(BodyTurn, IsHeldWithinFifteenDegreesOfStraightAhead) {
  // Angles run from 0 to 360. Up to 180 they are a turn to one side and are cut to 15; above that
  // they are a turn to the other side and are raised to at least 345, so 180 gives 15 and 181
  // gives 345.
  const std::vector<std::pair<float, float>> cases = {{0, 0},     {10, 10},   {15, 15},   {20, 15},  {180, 15},
                                                      {181, 345}, {300, 345}, {345, 345}, {350, 350}};
  for (const auto& [angle, held] : cases) EXPECT_EQ(ClampToBodyTurn(angle), held) << angle;
}

}  // namespace
}  // namespace quorva::content::face

namespace quorva::content::face {
namespace {

TEST_F(FaceObjects, TheStandaloneMeshAndTheTestComponentsWorkWhenAuthored) {
  AddResource("Materials/BlingMaterial.json", R"({"$type": "Material", "shader": "shaders/Unlit"})");
  Step(4);  // A standalone mesh that starts before the face is found switches itself off for good.
  Spawn(R"({"name": "Tools", "components": [
      {"$type": "TestSummer", "faceContentRegions": ["One", "Two"],
       "selectPos": 1},
      {"$type": "LandmarksTag"}],
    "children": [
      {"name": "One", "components": [{"$type": "FaceContentRegion", "region_RootChilds": ["./Dot"],
        "faceContentRegionInfos": [{"engineType": "GoogleARCore_Front", "vertices": [4]}]}],
       "children": [{"name": "Dot", "position": [5, 5, 5]}]},
      {"name": "Two", "components": [{"$type": "FaceContentRegion", "region_RootChilds": ["./Spot"],
        "faceContentRegionInfos": [{"engineType": "GoogleARCore_Front", "vertices": [6]}]}],
       "children": [{"name": "Spot", "position": [5, 5, 5]}]},
      {"name": "FaceMesh", "components": [{"$type": "FaceContentFaceMeshFilter", "region": "../One"}]}]})");
  // The number selectPos counts from 0, so 1 stands for Two: Spot is put on vertex 6 and Dot stays
  // where it was. The controller belongs to another object and is assigned here, before the first
  // step after the spawn.
  Get<TestSummer>("Tools")->faceContentController = controller;
  Step(3);
  EXPECT_THAT(Get("Spot")->Position(), Near(OnFace(6), 1e-4f));
  EXPECT_THAT(Get("Dot")->LocalPosition(), Near(Vec3(5)));
  EXPECT_TRUE(Shown("FaceMesh"));
  EXPECT_THAT(Get("FaceMesh")->Position(), Near(TrackedFace()->centerPose.position));
  EXPECT_EQ(Get<MeshFilter>("FaceMesh")->SharedMesh()->Data().vertices.size(), 468u);
  EXPECT_EQ(Named("Tools")->GetComponent<LandmarksTag>()->LandmarkSpheres().size(),
            static_cast<std::size_t>(LandmarksTag::nS));

  // A number outside the list places nothing.
  Get<TestSummer>("Tools")->SetSelectPos(2);
  // Spot is moved away first, or its old place on the vertex would hide whether it was placed
  // again.
  Get("Spot")->SetPosition(Vec3(5));
  Step(2);
  EXPECT_THAT(Get("Spot")->Position(), Near(Vec3(5)));
  EXPECT_FALSE(Shown("One"));

  ChangePhone(R"({"face": {"present": false}})");
  Step(3);
  EXPECT_FALSE(Shown("FaceMesh")) << "the standalone mesh switches itself off";
}

}  // namespace
}  // namespace quorva::content::face

namespace quorva::content::face {
namespace {

/// Where a point is in the AR camera's view, from (0, 0) at the bottom left to (1, 1).
Vec2 InView(Vec3 world) { return Vec2(ar::ARCameraManager::ARCamera()->WorldToViewportPoint(world)); }

/// Band and spot pictures are laid out in the view's size at the far plane, and stand 1 % nearer, so each lies a
/// little farther out from the centre than its percentages.
Vec2 Nearer(Vec2 inView) { return Vec2(0.5f) + (inView - 0.5f) / 0.99f; }

TEST_F(FaceObjects, ScreenPicturesKeepTheirPlacesInTheViewWhileTheCameraTurns) {
  // The picture is four times as tall as it is wide, so it reaches beyond the view's top, and the
  // pivot at the bottom decides which part is seen.
  const Bytes png = EncodePng(Image(10, 40));
  AddResource("tall.png", {reinterpret_cast<const char*>(png.data()), png.size()});
  Spawn(R"({"name": "Pictures", "children": [
      {"name": "Quads", "components": [{"$type": "FaceContentFullScreenQuadManager",
        "screenQuadInfoList": [{"persent_Down": 84, "persent_Up": 100, "quadObject": "Band", "textureSize": [1024, 160]}],
        "screenQuadObjectInfoList": [
          {"screenPosPersent": [80, 72], "screenSizePersent": [0, 10], "quadObject": "Spot", "textureSize": [256, 256]},
          {"screenPosPersent": [50, 50], "screenSizePersent": [10, 0], "quadObject": "Square",
           "quadMoveData": [0.25, 0]}]}],
       "children": [{"name": "Band"}, {"name": "Spot"}, {"name": "Square"}]},
      {"name": "Full", "components": [{"$type": "FaceContentFullScreenQuad", "resourceSprite": "tall.png",
                                        "bPivotBottom": true}]}]})");
  const Ref<Transform> eye = ar::ARCameraManager::ARCamera()->GetTransform();
  // The second turn uses all three axes, so a picture that followed just some of the camera's
  // rotation would leave its place in the view.
  for (const Vec3& turn : {Vec3(), Vec3(20, -35, 10)}) {
    eye->SetEulerAngles(turn);
    Step(2);
    // Finds a quad's edge in the view: side -1 is the lower one, 1 the upper. The shift goes along
    // the camera's up, so it also holds under a roll. The scale is divided by 1.1 to get the
    // quad's height: a scale of 1.1 puts each edge 0.5 from the middle.
    const auto edge = [&](const char* name, float side) {
      const Ref<Transform> quad = Get(name);
      return InView(quad->Position() + eye->Up() * (side * quad->LocalScale().y / 1.1f / 2));
    };
    // The band covers 84 to 100 percent of the view's height, so its lower edge is expected at 0.5
    // + 0.34 / 0.99 = 0.8434.
    EXPECT_NEAR(edge("Band", -1).y, Nearer({0, 0.84f}).y, 0.001f) << "its lower edge on the band's";
    EXPECT_NEAR(InView(Get("Band")->Position()).x, 0.5f, 0.002f);
    // Standing nearer moves 0.8 across to 0.5 + 0.3 / 0.99 = 0.8030, and 0.72 up to 0.7222.
    EXPECT_THAT(InView(Get("Spot")->Position()), Near(Nearer({0.8f, 0.72f}), 0.001f));
    // Heights grow by the same factor as distances from the centre: 10 percent of the view
    // measures 0.1 / 0.99 = 0.101.
    EXPECT_NEAR(edge("Spot", 1).y - edge("Spot", -1).y, 0.1f / 0.99f, 0.001f);
    EXPECT_THAT(InView(Get("Square")->Position()), Near(Nearer({0.75f, 0.5f}), 0.001f)) << "moved by a quarter view";
    EXPECT_NEAR(edge("Full", -1).y, 0, 0.002f) << "a picture taller than the view keeps its bottom on the view's";
    EXPECT_GT(edge("Full", 1).y, 1);
  }
}

}  // namespace
}  // namespace quorva::content::face
