/*
 * Tests of masks worn on a tracked face: how a mesh's blend shapes are mapped to the tracker's
 * weights, how a controller applies a face's pose and weights, how the helper hands out users, and
 * how masks change with the content's nodes. The first fixture builds one mask template and, on
 * request, a simulated phone with a scripted face. The parts talk over a message bus that queues
 * its ordinary messages, so the tests step some frames before they look. The last fixture needs no
 * face and sends the content events itself.
 */
#include "face/effects/register_types.h"
#include "face/engine/register_types.h"
#include "face/engine/visom_engine.h"
#include "face/engine/visom_user.h"
#include "face/mask/ar_mask_content_manager.h"
#include "face/mask/ar_mask_controller.h"
#include "face/mask/ar_mask_manager.h"
#include "face/mask/register_types.h"
#include "platform/device/device_session.h"
#include "platform/render/mesh.h"
#include "tests/support/bus/bus_recorder.h"
#include "tests/support/near.h"
#include "tests/support/session/session_test.h"

namespace quorva::face {
namespace {

using core::C_MSK;
using test::Near;

/// A mask with a body of three blend shapes, "Ears" that show while a face is tracked, and the mapping that its
/// authoring makes.
constexpr std::string_view kMask = R"({
  "name": "Mask",
  "components": [{"$type": "ARMaskController", "TrackingVisibleObjs": ["Ears"]}],
  "children": [
    {"name": "Body", "components": [{"$type": "SkinnedMeshRenderer"}]},
    {"name": "Ears"}]
})";

// The order fixes the mesh indexes that the tests pass to Weight: 0 is jawOpen, 1 is eyeBlink_L
// and 2 is mouthLowerDown_L.
AssetRef<Mesh> Body() {
  MeshData body;
  body.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  body.subMeshes = {{0, 1, 2}};
  const std::vector<Vec3> moves(3, Vec3(0, 0, 0.01f));
  body.blendShapes = {{"jawOpen", moves, {}}, {"eyeBlink_L", moves, {}}, {"mouthLowerDown_L", moves, {}}};
  return MakeAsset<Mesh>(body);
}

class Masks : public test::SessionTest {
 protected:
  // The types have to be registered before the JSON that names them is loaded. The mesh goes onto
  // the template before Reset, which makes the mapping from the mesh's shapes, so that each clone
  // starts with both.
  Masks() {
    RegisterEngineTypes();
    RegisterEffectTypes();
    RegisterMaskTypes();
    AddResource("mask.json", kMask);
    const AssetRef<Template> mask = Resources::Require<Template>("mask");
    mask->Root()->GetComponentInChildren<SkinnedMeshRenderer>(Inactive::Include)->sharedMesh = Body();
    mask->Root()->GetComponent<ARMaskController>()->Reset();
  }

  /// The front camera with a face before it, and the helper's manager.
  void StartFaces(std::string_view face = R"({"position": [0, 0, 0.42]})") {
    // The doubled braces are literal ones for the format string; the single pair takes the face's
    // JSON.
    ChangePhone(fmt::format(R"({{"face": {}}})", face));
    EXPECT_EQ(Restart(R"({"ARCameraType": "GoogleARCore_Front", "CameraDirection": "FrontFacing",
                          "AugmentedFaceMode": "Mesh"})"),
              "");
    manager = Spawn(R"({"name": "Masks", "components": [{"$type": "ARMaskManager"}]})")->GetComponent<ARMaskManager>();
  }

  Ref<ARMaskController> Wear() {
    return Instantiate(Resources::Require<Template>("mask"))->GetComponent<ARMaskController>();
  }

  float Weight(const Ref<ARMaskController>& mask, int shape) {
    // Inactive objects are searched too, as the body is switched off while no face is tracked.
    return mask->GetComponentInChildren<SkinnedMeshRenderer>(Inactive::Include)->BlendShapeWeight(shape);
  }

  Ref<ARMaskManager> manager;
};

TEST(MaskMapping, FindsTheFirstSlotWhoseShortenedNameTheShapesNameContains) {
  // Both spellings of the left blink reach slot 8, and the right one is found in spite of its
  // capital letter and trailing space. Two shapes may share a slot, as the mouthRoll pair does at
  // 38. A name that fits no slot gives -1.
  const std::pair<const char*, int> cases[] = {
      {"eyeBlink_L", 8},        {"eyeBlinkLeft", 8},    {"EyeBlink_R ", 9},
      {"jawLeft", 23},          {"jawOpen", 24},        {"mouthSmile_R", 44},
      {"mouthLowerDown_L", 32}, {"mouthRollLower", 38}, {"mouthRollUpper", 38},
      {"tongueOut", 51},        {"blush", -1},          {"", -1},
  };
  for (const auto& [name, slot] : cases) EXPECT_EQ(ARMaskController::FindMappingIndex(name), slot) << name;
}

TEST_F(Masks, AuthoringMapsEachShapeSortedByItsWeight) {
  // The items are in slot order, 8, 24, then 32, which is not the mesh's order. Each item
  // therefore carries its own mesh index: eyeBlink_L comes first here but is shape 1 of the mesh.
  const auto& items =
      Resources::Require<Template>("mask")->Root()->GetComponent<ARMaskController>()->blendshapeMapper->items;
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].meshShapeName, "eyeBlink_L");
  EXPECT_EQ(items[0].meshShapeIndex, 1);
  EXPECT_EQ(items[1].mappingIndex, BlendShapeLocation::JawOpen);
  EXPECT_EQ(items[2].mappingIndex, BlendShapeLocation::MouthLeft) << "as the names are compared";
}

TEST_F(Masks, AWeightIsSmoothedByHalvesAndMappedThroughItsRange) {
  const Ref<ARMaskController> mask = Wear();
  auto& items = mask->blendshapeMapper->items;
  items[1].minValue = 0.2f;  // jawOpen
  items[1].maxValue = 0.7f;
  // A range of no width has nothing to divide by, so the item has to stay at 0 even with its
  // weight at 1.
  items[0].minValue = items[0].maxValue = 0.5f;  // eyeBlink_L never shows
  VisomEngine_GoogleARCore& engine = static_cast<VisomEngine_GoogleARCore&>(ARCoreMaskHelper::Engine());
  const Shared<VisomUser> user = MakeShared<VisomUser>(engine);
  BlendWeight weights;
  weights[BlendShapeEnum::jawOpen] = 0.9;
  weights[BlendShapeEnum::eyeBlink_L] = 1;
  user->SetBlendWeight(weights);
  user->pos = Position(Vec3(0.01f, 0.02f, 0.4f));
  user->rot = Orientation(Euler(0, 10, 0));

  // Each call moves the kept weight halfway to 0.9, and the range then maps it to 0 to 100: (0.45
  // - 0.2) / 0.5 gives 50 and (0.675 - 0.2) / 0.5 gives 95. The third would give 117.5 and is held
  // at 100.
  std::vector<float> jaw;
  for (int call = 0; call < 3; ++call) {
    const std::array<Value, 1> args{Value(user)};
    mask->Retarget(Arguments(args));
    jaw.push_back(Weight(mask, 0));
  }
  // Smoothed 0.45, 0.675, 0.7875 of the range 0.2 to 0.7.
  EXPECT_THAT(jaw, testing::ElementsAre(testing::FloatNear(50, 1e-3f), testing::FloatNear(95, 1e-3f),
                                        testing::FloatNear(100, 1e-3f)));
  EXPECT_EQ(Weight(mask, 1), 0) << "an item whose range is empty";
  EXPECT_THAT(mask->GetTransform()->Position(), Near(Vec3(0.01f, 0.02f, 0.4f)));
  // The mask is turned half round from the face's own rotation, 10 + 180 degrees about y.
  EXPECT_THAT(mask->GetTransform()->Rotation(), Near(Euler(0, 190, 0)));

  items[1].meshIndex = 7;  // As a package may bring it.
  // The list of errors at the end holds one entry, for the wrong argument, so skipping an item for
  // a bad index is not reported as an error.
  items[2].meshShapeIndex = -3;
  const std::array<Value, 1> args{Value(user)};
  mask->Retarget(Arguments(args));
  EXPECT_EQ(Weight(mask, 0), 100) << "a bad index skips its item";
  // A value that is not a user is reported and leaves Retarget without a throw.
  const std::array<Value, 1> wrong{Value(3)};
  mask->Retarget(Arguments(wrong));
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Facial is null")));
}

TEST_F(Masks, TheMaskFollowsTheTrackedFaceAndHidesItsPartsWhileItIsAway) {
  // The face leaves at 2.5 seconds and is back at 3.5. The steps below look at about 0.3, 1.9,
  // 2.6, 3.1 and 3.7 seconds, so a change to the script or to one step shifts the checks after it.
  StartFaces(R"({"script": [{"time": 2, "position": [0.05, 0, 0.42]}, {"time": 2.5, "present": false},
                            {"time": 3.5, "present": true}]})");
  const Ref<ARMaskController> mask = Wear();
  const auto shown = [&] { return std::pair(Named("Body")->ActiveSelf(), Named("Ears")->ActiveSelf()); };
  Step();
  EXPECT_EQ(shown(), std::pair(false, false)) << "no face yet";
  StepSeconds(0.3f);
  EXPECT_EQ(shown(), std::pair(true, true));
  StepSeconds(1.6f);
  EXPECT_THAT(mask->GetTransform()->Position(), Near(Vec3(0.05f, 0, 0.42f), 0.01f));
  EXPECT_THAT(mask->GetTransform()->Forward(), Near(Vec3(0, 0, -1), 0.05f)) << "it faces the camera";
  StepSeconds(0.7f);  // The face is listed once more as stopped, and the news takes a frame or two.
  EXPECT_EQ(shown(), std::pair(false, false));
  const Vec3 kept = mask->GetTransform()->Position();
  StepSeconds(0.5f);
  EXPECT_EQ(mask->GetTransform()->Position(), kept) << "it keeps its last pose";
  StepSeconds(0.6f);
  EXPECT_EQ(shown(), std::pair(true, true));
  // The four are the states seen above in turn: hidden, shown, hidden, shown.
  EXPECT_EQ(TakeErrors().size(), 4u) << "each change is logged at the error level, as authors look for it";
}

TEST_F(Masks, ALostFaceLetsItsUserGoAndComesBackWithANewOne) {
  StartFaces(R"({"script": [{"time": 1, "present": false}, {"time": 2, "present": true}]})");
  // Each user as it is first handed over, held weakly so that only the helper keeps it.
  std::vector<std::weak_ptr<VisomUser>> handed;
  core::MessageCustomer_Base::SendEventMessage(C_MSK::Req_RegistFaceUpdate, FaceUpdateAction([&](Arguments args) {
                                                 const auto user = args[0].As<Shared<VisomUser>>().Pointer();
                                                 // The same user comes in each frame and is noted
                                                 // once. When the helper has let go of the last one,
                                                 // lock gives null, so the next user counts as new
                                                 // even if it lands at the same address.
                                                 if (handed.empty() || handed.back().lock() != user) {
                                                   handed.push_back(user);
                                                 }
                                               }));
  const auto tracking = [&] { return manager->aRMaskEngineHelper->GetIsFaceTracking({}); };
  StepSeconds(0.5f);
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_FALSE(handed[0].expired());
  EXPECT_TRUE(tracking());

  // About 1.2 seconds in, after the face has gone. No new entry may appear here, as the action
  // does not run without a face.
  StepSeconds(0.7f);
  EXPECT_TRUE(handed[0].expired()) << "the helper let go of the lost face's user";
  EXPECT_FALSE(tracking());
  EXPECT_EQ(handed.size(), 1u);

  StepSeconds(1);
  ASSERT_EQ(handed.size(), 2u) << "the face that came back has a user of its own";
  EXPECT_FALSE(handed[1].expired());
  EXPECT_TRUE(tracking());
  // One line for each user made, so neither user was set up more than once.
  EXPECT_EQ(log.Count("ARMask VisomEngine Complete"), 2);
}

TEST_F(Masks, AnActionRegisteredTwiceRunsTwiceAndAGoneControllerDropsOut) {
  StartFaces(R"({"expression": {"jawOpen": 1}})");
  const Ref<ARMaskController> once = Wear(), twice = Wear();
  // Lets both controllers register themselves first; the request below is then a second entry for
  // twice.
  Step();
  core::MessageCustomer_Base::SendEventMessage(C_MSK::Req_RegistFaceUpdate,
                                               FaceUpdateAction(twice.Get(), &ARMaskController::Retarget));
  core::MessageCustomer_Base::SendEventMessage(C_MSK::Req_RegistFaceUpdate, 42);  // An empty entry, skipped.
  ASSERT_TRUE(StepUntil([&] { return Weight(once, 0) > 0; }));
  // In the first frame that shows a weight w, one smoothing gives w / 2 and two give 3w / 4, which
  // is 1.5 times as much. With the same w a second frame brings that down to 1.25, so the check
  // has to follow the first visible frame directly.
  EXPECT_GT(Weight(twice, 0), Weight(once, 0) * 1.3f) << "smoothed twice in each frame";
  Destroy(twice->Owner());
  Step(3);  // Its unregister request arrives only now.
  // The other actions have to go on after one drops out: with a steady expression, a second of
  // halving steps brings the weight close to full.
  StepSeconds(1);
  EXPECT_NEAR(Weight(once, 0), 100, 10);
  TakeErrors();
}

TEST_F(Masks, TheFinerLipAndEyeMeshIsTurnedOnOnceItsModuleIsInstalled) {
  ChangePhone(R"({"service": {"lipEyeModule": "SupportedNotInstalled"}})");
  StartFaces();
  StepSeconds(1);
  // StartFaces began the session with the plain Mesh mode, so the finer mode found in its config
  // was set while it ran.
  const Ref<DeviceSession> session =
      ar::ARCameraManager::CurrentARCameraCtrl()->ARCameraControllerObj()->GetComponentInChildren<DeviceSession>(
          Inactive::Include);
  EXPECT_EQ(session->config.augmentedFaceMode, AugmentedFaceMode::MeshImprovedLipEye);
  EXPECT_EQ(log.Count("module availability: SupportedNotInstalled"), 1) << "the request makes it pending";
  EXPECT_EQ(log.Count("module availability: SupportedInstalled"), 1);
  EXPECT_EQ(log.Count("ARMask AugmentedFaceImprovedLipEye Complete"), 1);
  TakeErrors();
}

/// The content's manager over the bus alone: the test stands in for the shell.
class MaskContent : public Masks {
 protected:
  MaskContent() {
    AddResource("plain.json",
                R"({"name": "Plain", "components": [{"$type": "ARMaskController"}], "children": [{"name": "Face"}]})");
    // Only the content manager is spawned, with no phone or face, so a mask here is worn but never
    // tracked.
    Spawn(R"({"name": "Content", "components": [{"$type": "ARMaskContentManager"}]})");
  }

  /// Ready, the objects, then the start, at once.
  AssetRef<core::IVOPDataProperty> SendNode(const std::string& id, const std::vector<std::string>& masks) {
    using Bus = core::MessageCustomer_Base;
    Bus::ImmediateSendEventMessage(core::C_ContentEvent::Cb_ContentReady, "MSK", id);
    AssetRef<core::IVOPDataProperty> first;
    for (const std::string& mask : masks) {
      // The running number gives each object a resource name of its own, also when a node is sent
      // twice.
      const std::string file = fmt::format("object{}.json", ++objects_);
      AddResource(file, fmt::format(R"({{"$type": "VOPGameObjectProperty", "m_VOPData": "{}"}})", mask));
      const auto vop = Resources::Require<core::IVOPDataProperty>(file);
      if (!first) first = vop;
      Bus::ImmediateSendEventMessage(core::C_ContentEvent::Cb_MainVOPConvert, "MSK", id, vop);
    }
    Bus::ImmediateSendEventMessage(core::C_ContentEvent::Cb_ContentStart, "MSK", id, "");
    // The events above run at once, but what the start sets off needs some frames to show in the
    // scene.
    Step(3);
    return first;
  }

  std::vector<std::string> Worn() {
    std::vector<std::string> names;
    // Only objects in the scene are found, so the templates do not count; a worn mask is known by
    // the (Clone) in its name.
    for (const Ref<ARMaskController>& mask : scene->FindAll<ARMaskController>()) names.push_back(mask->Owner()->Name());
    return names;
  }

  // As a member it is made before the constructor's body runs, so it already listens when the
  // content manager is spawned.
  test::BusRecorder heard{{core::C_Native::Cb_OnContentActivate}};

 private:
  int objects_ = 0;
};

TEST_F(MaskContent, EachNodeWearsItsFirstMaskAndAGoneObjectCountsAsAbsent) {
  const auto fox = SendNode("a", {"mask", "plain"});
  EXPECT_THAT(Worn(), testing::ElementsAre("Mask(Clone)")) << "the node's first object";
  SendNode("b", {"plain"});
  EXPECT_THAT(Worn(), testing::ElementsAre("Plain(Clone)"));
  // Node a still lists this object when its new one arrives. Unless the destroyed one is passed
  // over, it would remain the node's first and no mask would be made.
  fox->Destroy();  // The shell drops a node's objects at the next main node.
  SendNode("a", {"mask"});
  EXPECT_THAT(Worn(), testing::ElementsAre("Mask(Clone)")) << "A, B, A";
  SendNode("c", {});
  EXPECT_THAT(Worn(), testing::IsEmpty()) << "the ready event takes the mask off";
  // One for each SendNode so far: a, b, a and c.
  EXPECT_EQ(heard.Count(core::C_Native::Cb_OnContentActivate), 4) << "also for a node without a mask";
  // This start brings no objects of its own, so it can use only those sent for b before. The
  // destroy event for b then has to leave the scene without a mask.
  core::MessageCustomer_Base::ImmediateSendEventMessage(core::C_ContentEvent::Cb_ContentStart, "MSK", "b", "");
  Step(3);
  core::MessageCustomer_Base::ImmediateSendEventMessage(core::C_ContentEvent::Cb_ContentObjectDestroy, "b");
  Step();
  EXPECT_THAT(Worn(), testing::IsEmpty());
  TakeErrors();
}

// A node's start takes the worn mask off before it makes the node's own; an object that holds no mask template
// makes none, so the start leaves no mask on. Here the start comes without the ready that takes a mask off before it.
TEST_F(MaskContent, AStartWhoseObjectHoldsNoMaskTemplateLeavesNoMaskOn) {
  SendNode("a", {"mask"});
  // A mask has to be on at this point, or finding none at the end would prove nothing.
  ASSERT_THAT(Worn(), testing::ElementsAre("Mask(Clone)"));
  // A valid property, but one that holds a string where a mask's object would hold its template.
  AddResource("words.json", R"({"$type": "VOPStringProperty", "m_VOPData": "no mask"})");
  using Bus = core::MessageCustomer_Base;
  Bus::ImmediateSendEventMessage(core::C_ContentEvent::Cb_MainVOPConvert, "MSK", "words",
                                 Resources::Require<core::IVOPDataProperty>("words.json"));
  Bus::ImmediateSendEventMessage(core::C_ContentEvent::Cb_ContentStart, "MSK", "words", "");
  Step(3);
  EXPECT_THAT(Worn(), testing::IsEmpty());
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("holds no mask template")));
  EXPECT_EQ(heard.Count(core::C_Native::Cb_OnContentActivate), 2) << "the host hears of the start all the same";
}

}  // namespace
}  // namespace quorva::face
