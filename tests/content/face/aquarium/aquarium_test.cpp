/*
 * Plays an aquarium session against a simulated front camera, then the fish alone. A package
 * reaches the controllers over the bus as a ready event, four data objects and a start. The water
 * then rises, its state events tell when it is up, and the fish comes out, swims to a path and
 * rides it. Much of the timing rests on the 6 s that the whole rise or fall takes, and on the
 * frames that `Toggle` itself runs. The second fixture leaves the water out and calls the animal's
 * state, movement and touch methods directly.
 */
#include "content/animals/register_types.h"
#include "content/face/aquarium/animal_path_controller.h"
#include "content/face/aquarium/aqua_animal_animation_controller.h"
#include "content/face/aquarium/aqua_animal_manager.h"
#include "content/face/aquarium/aqua_animal_move_controller.h"
#include "content/face/aquarium/aqua_channels.h"
#include "content/face/aquarium/aqua_content_manager.h"
#include "content/face/aquarium/aqua_effect_controller.h"
#include "content/face/aquarium/register_types.h"
#include "content/face/controller/face_channels.h"
#include "content/face/register_types.h"
#include "core/behaviour/vop_data_property.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/assets/resources.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/register_types.h"
#include "platform/base/screen.h"
#include "platform/base/text.h"
#include "platform/input/input_feed.h"
#include "platform/media/sound.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/tween/register_types.h"
#include "tests/support/bus/bus_recorder.h"
#include "tests/support/near.h"
#include "tests/support/session/session_test.h"

namespace quorva::aquarium {
namespace {

using namespace core::Channel;
using namespace testing;
using test::Near;
using Bus = core::MessageCustomer_Base;

constexpr const char* kFrontCamera =
    R"({"ARCameraType": "GoogleARCore_Front", "CameraDirection": "FrontFacing", "AugmentedFaceMode": "Mesh"})";

/// An animal whose animator knows the states, with three interaction clips.
constexpr const char* kFish = R"({"name": "Fish", "components": [
    {"$type": "AquaAnimalManager", "MoveController": ".", "AnimationController": "Model"},
    {"$type": "AquaAnimal_MoveController"}, {"$type": "SphereCollider", "radius": 0.03}],
  "children": [{"name": "Model", "components": [
    {"$type": "Animator", "controller": {
      "parameters": [{"name": "State", "type": "Int"}, {"name": "MoveSpeed", "type": "Float"},
                     {"name": "InteractionAnim", "type": "Trigger"}],
      "states": [{"name": "Idle", "clip": {"name": "Idle", "length": 1}, "loop": true},
                 {"name": "InteractionAnim", "clip": {"name": "InteractionAnim"},
                  "transitions": [{"to": "Idle", "exitTime": 1}]}],
      "anyState": [{"to": "InteractionAnim", "when": ["InteractionAnim"]}]}},
    {"$type": "AquaAnimalAnimationController", "InteractionAnimClips": [
      {"name": "Spin", "length": 0.5}, {"name": "Flip", "length": 0.5}, {"name": "Roll", "length": 0.5}]}]}]})";

/// The water with `children` of its eight children.
std::string Water(int children) {
  // The indices matter: `SurfaceY` reads child 2 and `FogColor` child 7. With 6 children the list
  // ends at index 5, so one bubble system and the fog are missing.
  std::vector<std::string> list;
  for (int i = 0; i < children; ++i) {
    if (i == 2) {
      list.push_back(R"({"name": "Surface", "position": [0, 0, 0.3]})");
    } else if (i >= 4 && i <= 6) {
      // Doubled braces are literal ones to fmt; the single pair takes the index.
      list.push_back(fmt::format(R"({{"name": "Bubbles{}", "components": [{{"$type": "ParticleSystem",
          "playOnAwake": false, "startColor": {{"min": "#ffffff80", "max": "#c0e0ffc0"}}}}]}})",
                                 i));
    } else if (i == 7) {
      // The tint's alpha 0x60 is 96 / 255, about 0.376, the value that the fog has to return to
      // once the water stands.
      list.push_back(R"({"name": "Fog", "components": [{"$type": "MeshFilter", "mesh": "builtin/quad"},
          {"$type": "MeshRenderer", "materials": [{"shader": "shaders/Particles", "colors": {"_TintColor": "#40a0d060"}}]}]})");
    } else {
      list.push_back(fmt::format(R"({{"name": "Unused{}"}})", i));
    }
  }
  return fmt::format(R"({{"name": "Water", "children": [{}]}})", Join(list, ","));
}

/// The aquarium's template, in the order that the content's own has, before the simulated face. What the cases check
/// is the scene (the water's height, its fog, its states and sounds, the fish), not its pixels: the screen, and so the
/// front camera's picture and the water drawn over it on every frame, is a sixteenth of the default one.
class AquariumScene : public test::SessionTest {
 protected:
  AquariumScene() {
    // Set before the session starts, so that nothing is built for the default size first.
    Screen::SetSize(Screen::kDefaultWidth / 4, Screen::kDefaultHeight / 4);
    // The types have to be registered before the JSON below names them.
    RegisterAudioTypes();
    RegisterTweenTypes();
    content::face::RegisterContentTypes();
    animals::RegisterTypes();
    RegisterTypes();
    EXPECT_EQ(Restart(kFrontCamera), "");
    // The counts in the cases refer to these four addresses; a case about another event has to add
    // it here.
    heard.emplace(std::initializer_list<core::EventAddress>{
        C_AQW::Cb_ChangedEffectState, C_Native::Cb_OnContentActivate, C_ContentEvent::Req_CommonSpawnARSetting,
        C_ContentEvent::Cb_CreateARFaceMask});
    for (const char* sound : {"on.wav", "off.wav", "loop.wav"}) {
      // One second of mono sound at a constant level: 24000 samples at 24000 Hz.
      const Bytes wav = EncodeWav(Sound{24000, 1, std::vector<float>(24000, 0.1f)});
      AddResource(sound, std::string_view(reinterpret_cast<const char*>(wav.data()), wav.size()));
    }
    AddResource("fish.json", kFish);
    AddResource("bare_fish.json", R"({"name": "BareFish", "children": [{"name": "Model"}]})");
    AddResource("water.json", Water(8));
    AddResource("short_water.json", Water(6));
    // With `autoPlay` off the follower stands still until its tween is started.
    AddResource("path.json", R"({"name": "Path", "children": [{"name": "Follower", "position": [0, 0, 0.1],
        "components": [{"$type": "PathTween", "waypoints": [[0.1, 0, 0], [0, 0, -0.1]], "duration": 6,
                        "autoPlay": false}]}]})");
    AddResource("bare_path.json", R"({"name": "BarePath", "children": [{"name": "Follower"}]})");
    AddResource("goggles.json", R"({"name": "Goggles", "components": [{"$type": "FaceContentRegion",
        "region_RootChilds": ["Pivot"], "faceContentRegionInfos": [{"engineType": "GoogleARCore_Front",
        "vertices": [6]}]}], "children": [{"name": "Pivot"}]})");
    Spawn(R"({"name": "Content", "components": [
        {"$type": "FaceContentController", "faceAttachment": "FaceAttachment"},
        {"$type": "QuorvaARFaceMaskManager", "arMaskParent": "FaceAttachment"},
        {"$type": "AquaFaceTrackingManager", "faceAnchor": "FaceAnchor", "faceAttachment": "FaceAttachment"},
        {"$type": "AudioSource", "playOnAwake": false},
        {"$type": "AquaEffectController"},
        {"$type": "AnimalPathController", "FaceAnchor": "FaceAnchor"},
        {"$type": "AquaContentManager", "FaceAnchor": "FaceAnchor"}],
      "children": [{"name": "FaceAttachment"}, {"name": "FaceAnchor"}]})");
    effect = Get<AquaEffectController>("Content");
    manager = Get<AquaContentManager>("Content");
  }
  // The screen's size is shared by the whole process and would otherwise carry over into the next
  // test.
  ~AquariumScene() override { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

  struct Package {
    std::string water = "water.json";
    std::string animal = "fish.json";
    std::string path = "path.json";
  };

  /// One node with the four objects of a package, then its start.
  void SendNode(const Package& package, const std::string& type = "AQW") {
    // Each body begins with the value of `m_VOPTag` and goes on with `m_VOPData`, so it is spliced
    // in right after that key.
    const std::vector<std::pair<std::string, std::string>> objects = {
        {"AquaAnimalVOPProperty", fmt::format(R"("AquaAnimal", "m_VOPData": {{"SpawnDistance": 0.1,
             "AnimalPrefab": "{}"}})",
                                              package.animal)},
        {"AquaAnimalMoveDataVOPProperty", R"("AquaMoveData", "m_VOPData": {"currentRotateSpeed": 45,
             "maxMoveSpeed": 0.009, "minMoveSpeed": 0.003, "defaultMoveSpeed": 0.005, "decelerationDistance": 0.05,
             "accelerationDistance": 0.05, "referenceAngle": 20})"},
        {"AquaEnvironmentObjectVOPProperty", fmt::format(R"("AquaEnvironment", "m_VOPData": {{"pathObjPrefab": "{}",
             "waterEffetPrefab": "{}", "waterEffSoundsData": {{"onSound": "on.wav", "offSound": "off.wav",
             "loopSound": "loop.wav"}}}})",
                                                         package.path, package.water)},
        {"AquaFaceObjVOPProperty", R"("AquaFace", "m_VOPData": {"waterGlasses": "goggles.json"})"}};
    Bus::ImmediateSendEventMessage(C_ContentEvent::Cb_ContentReady, type, "n");
    for (const auto& [kind, body] : objects) {
      // The counter runs on across packages: the first uses object1 to object4, the second object5
      // to object8, so a later package does not reuse the names of an earlier one.
      const std::string file = fmt::format("object{}.json", ++objectCount_);
      AddResource(file, fmt::format(R"({{"$type": "{}", "m_VOPTag": {}}})", kind, body));
      const auto vop = Resources::Require<core::IVOPDataProperty>(file);
      vop->VOPName = file;
      Bus::ImmediateSendEventMessage(C_ContentEvent::Cb_MainVOPConvert, type, "n", vop);
    }
    // The sends before this one were immediate, so the start finds the four objects already
    // delivered.
    Bus::ImmediateSendEventMessage(C_ContentEvent::Cb_ContentStart, type, "n", "");
  }

  /// The last water state heard, as "on done" in 0 and 1, and how many were heard.
  std::string LastState() {
    // Thus "10" is rising, "11" up, "00" falling and "01" down.
    const Arguments last = heard->Last(C_AQW::Cb_ChangedEffectState);
    return fmt::format("{}{}", int(last[0].As<bool>()), int(last[1].As<bool>()));
  }
  int StateCount() { return heard->Count(C_AQW::Cb_ChangedEffectState); }
  void Toggle(const std::string& nodeType, bool on) {
    // This send is queued, unlike those of `SendNode`, so frames must run before it arrives. The 3
    // frames also count as about 0.1 s of the rise or fall.
    Bus::SendEventMessage(C_Native::Cb_NativeToggleBtn, nodeType, on);
    Step(3);
  }

  bool Exists(std::string_view name) {
    // A failed lookup throws, which is the expected answer for something that must be gone.
    try {
      return static_cast<bool>(Named(name));
    } catch (const std::exception&) {
      return false;
    }
  }

  /// The clip that the water plays, and whether it loops.
  std::string Sounding() {
    const Ref<AudioSource> audio = Get<AudioSource>("Content");
    if (!audio->Clip()) return "no clip";
    if (!audio->IsPlaying()) return "silent";
    return audio->Clip()->Name() + (audio->loop ? " looping" : "");
  }

  float SurfaceY() { return effect->EffectObject()->GetTransform()->Child(2)->LocalPosition().y; }
  Color FogColor() {
    return effect->EffectObject()->GetTransform()->Child(7)->GetComponent<MeshRenderer>()->OwnMaterial()->GetColor(
        "_TintColor");
  }

  std::optional<test::BusRecorder> heard;
  Ref<AquaEffectController> effect;
  Ref<AquaContentManager> manager;
  int objectCount_ = 0;
};

TEST_F(AquariumScene, TheWaterRisesAndFallsAndTellsEachStateOnce) {
  SendNode({});
  ASSERT_TRUE(effect->EffectObject());
  // Read before the first frame, while the water still stands at its lowest.
  const float lowest = SurfaceY();
  Step(3);
  EXPECT_EQ(LastState(), "10");
  EXPECT_THAT(Sounding(), HasSubstr("on"));
  StepSeconds(1);
  EXPECT_EQ(FogColor().a, 0) << "no fog until half height";
  // With the 3 frames and the second before, this comes to about 6.3 s, just past the 6 s of the
  // rise and 3.3 s past half height.
  StepSeconds(5.2f);
  EXPECT_EQ(LastState(), "11");
  EXPECT_THAT(Sounding(), HasSubstr("loop")) << "the standing water";
  EXPECT_THAT(Sounding(), EndsWith(" looping"));
  EXPECT_NEAR(FogColor().a, 0x60 / 255.0f, 0.01f) << "the authored fog, 3 s after half height";
  const float top = SurfaceY();
  EXPECT_GT(top, lowest + 0.1f);

  // "On" while up only says so again; "off" during the fall's first half is off again.
  Toggle("AQW#Ctn-Tog", true);
  // Neither upper case nor the prefix before # makes a difference: this name and "ctn-tog" both
  // reach the water.
  EXPECT_EQ(LastState(), "11");
  EXPECT_EQ(SurfaceY(), top);
  Toggle("ctn-tog", false);
  EXPECT_EQ(LastState(), "00");
  EXPECT_THAT(Sounding(), AllOf(HasSubstr("off"), Not(EndsWith(" looping"))));
  StepSeconds(3);
  const float halfway = SurfaceY();
  EXPECT_LT(halfway, top);
  EXPECT_GT(halfway, lowest);

  // Rising again from part of the way takes that part of the whole rise's 6 s.
  Toggle("ctn-tog", true);
  EXPECT_EQ(LastState(), "10");
  // From half height, for example, it would be 6 * 0.5 = 3 s. `Toggle` has already used 0.1 s, so
  // the first check falls about 0.2 s before the top and the second about 0.4 s after it.
  const float remaining = 6 * (top - halfway) / (top - lowest);
  StepSeconds(remaining - 0.3f);
  EXPECT_EQ(LastState(), "10");
  StepSeconds(0.6f);
  EXPECT_EQ(LastState(), "11");
  EXPECT_NEAR(SurfaceY(), top, 1e-4f);

  // The fall takes 6 s from any height.
  Toggle("ctn-tog", false);
  // 5.7 s and the 0.1 s of `Toggle` make 5.8 s, when the water is still falling; 0.6 s more passes
  // the end.
  StepSeconds(5.7f);
  EXPECT_EQ(LastState(), "00");
  StepSeconds(0.6f);
  EXPECT_EQ(LastState(), "01");
  EXPECT_NEAR(SurfaceY(), lowest, 1e-4f);
  const int count = StateCount();
  Toggle("ctn-tog", false);
  EXPECT_EQ(LastState(), "01") << "off while down only says so again";
  EXPECT_EQ(StateCount(), count + 1);
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(AquariumScene, AToggleOfAnotherKindOnlyLogs) {
  SendNode({});
  Step(3);
  const int count = StateCount();
  // Here the prefix is right but the name is not. The empty type below has an error line of its
  // own.
  Toggle("AQW#menu", false);
  Toggle("", false);
  EXPECT_EQ(StateCount(), count);
  const std::vector<std::string> errors = TakeErrors();
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_THAT(errors[0], HasSubstr("[Error-AquaAnimalSpawner_2D] unknown button type / type: AQW#menu"));
  EXPECT_THAT(errors[1], HasSubstr("[Error-AquaAnimalSpawner_2D] node type is null"));
}

TEST_F(AquariumScene, TheGogglesAreAMaskWhoseFirstChildCarriesTheFaceAnchor) {
  SendNode({});
  Step(4);
  EXPECT_EQ(heard->Count(C_ContentEvent::Cb_CreateARFaceMask), 1);
  EXPECT_EQ(heard->Count(C_Native::Cb_OnContentActivate), 2) << "the water's and the start's; none for the goggles";
  ASSERT_TRUE(Named("Goggles(Clone)")->ActiveSelf()) << "shown on the start";
  const Vec3 pivot = Named("Pivot")->GetTransform()->LocalPosition();
  const Vec3 face = Named("FaceAttachment")->GetTransform()->Position();
  // The anchor is shifted from the face by the pivot's x and z; the pivot's height is left out.
  EXPECT_THAT(Named("FaceAnchor")->GetTransform()->Position(), Near(face + Vec3(pivot.x, 0, pivot.z), 1e-4f));
  // With the camera at the origin, `face` points away from it. A dot product below -0.99 of its
  // length keeps the anchor's forward within about 8 degrees of the way back.
  EXPECT_LT(Dot(Named("FaceAnchor")->GetTransform()->Forward(), face), -0.99f * Length(face)) << "it faces the camera";

  ASSERT_TRUE(Exists("Water(Clone)") && Exists("GyroAnchor"));
  Destroy(Named("Content"));
  Step(2);
  EXPECT_FALSE(Exists("Water(Clone)")) << "the water goes with its controller";
  EXPECT_FALSE(Exists("GyroAnchor"));
}

TEST_F(AquariumScene, TheFishSpawnsHiddenWithItsMoveRecordAndComesBelowTheFaceWhenTheWaterIsUp) {
  SendNode({});
  Step(3);
  const Ref<AquaAnimalManager> fish = manager->CurrentAnimal();
  ASSERT_TRUE(fish);
  EXPECT_FALSE(fish->Owner()->ActiveSelf());
  EXPECT_EQ(fish->MoveController->maxMoveSpeed, 0.009f) << "the record's values";
  EXPECT_EQ(fish->MoveController->currentRotateSpeed, 45);
  EXPECT_EQ(heard->Count(C_ContentEvent::Req_CommonSpawnARSetting), 1);
  EXPECT_TRUE(Named("Path(Clone)"));

  StepSeconds(6.3f);
  EXPECT_TRUE(fish->Owner()->ActiveSelf());
  EXPECT_EQ(fish->CurrentAnimationState(), EAquaAnimalAnimState::INTRO);
  const Ref<Transform> anchor = Named("FaceAnchor")->GetTransform();
  // 0.1 is the package's `SpawnDistance`, taken along the anchor's forward; 0.15 is how far below
  // that the fish comes out.
  const Vec3 expected = anchor->TransformPoint({0, 0, 0.1f}) - anchor->Up() * 0.15f;
  EXPECT_THAT(fish->GetTransform()->Position(), Near(expected, 0.002f));

  // The intro's end sends it to the path, which it reaches and then rides.
  fish->AnimationController->End_IntroAnimation();
  const Ref<Transform> follower = Named("Follower")->GetTransform();
  ASSERT_TRUE(StepUntil([&] { return fish->MoveController->MoveState() == EAquaAnimalMoveState::Path; }, 30));
  EXPECT_LT(Distance(fish->GetTransform()->Position(), follower->Position()), 0.011f) << "it arrives within 0.01";
  Step(10);
  // Riding is held to a tighter bound than arriving: 0.003 instead of 0.011.
  EXPECT_LT(Distance(fish->GetTransform()->Position(), follower->Position()), 0.003f);

  // A lost face hides it after its intro; back, it shows again.
  ChangePhone(R"({"face": {"present": false}})");
  Step(4);
  EXPECT_FALSE(fish->Owner()->ActiveSelf());
  ChangePhone(R"({"face": {"present": true}})");
  Step(4);
  EXPECT_TRUE(fish->Owner()->ActiveSelf());
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(AquariumScene, ASecondStartWhileTheWaterIsUpBringsANewFishThroughItsIntro) {
  SendNode({});
  StepSeconds(6.3f);
  const Ref<AquaAnimalManager> first = manager->CurrentAnimal();
  // The water is up already, so no second rise of 6 s may delay this fish's intro: the 4 frames
  // below have to be enough.
  SendNode({});
  Step(4);
  const Ref<AquaAnimalManager> second = manager->CurrentAnimal();
  ASSERT_TRUE(second);
  EXPECT_FALSE(first) << "the old fish is gone";
  EXPECT_TRUE(second->Owner()->ActiveSelf());
  EXPECT_EQ(second->CurrentAnimationState(), EAquaAnimalAnimState::INTRO)
      << "the path heard of the new fish before the water said that it is up";
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

// A row spoils one resource of a package that is otherwise good. `error` is a part of the expected
// log line, and `halfMade` names the clone that a build given up midway would leave behind.
struct BrokenPackage {
  const char* name;
  std::string water, animal, path;
  const char* error;
  const char* halfMade;  ///< What must not be left.
};

class BrokenPackages : public AquariumScene, public WithParamInterface<BrokenPackage> {};

TEST_P(BrokenPackages, AreRefusedWithALogLineAndTheNextContentEntersNormally) {
  const BrokenPackage& broken = GetParam();
  SendNode({broken.water, broken.animal, broken.path});
  Step(4);
  EXPECT_THAT(Join(TakeErrors(), "\n"), HasSubstr(broken.error));
  EXPECT_FALSE(Exists(broken.halfMade)) << "nothing half made";

  // `TakeErrors` has emptied the log and the controllers are still the same. The last check
  // therefore speaks of the good package alone, and shows that nothing of the refused one stands
  // in its way.
  SendNode({});
  Step(4);
  EXPECT_TRUE(effect->EffectObject());
  EXPECT_TRUE(manager->CurrentAnimal());
  EXPECT_TRUE(Exists("Path(Clone)"));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

// GoogleTest makes the row's name a part of the test's name, so it has to be unique and without
// spaces.
INSTANTIATE_TEST_SUITE_P(Aquarium, BrokenPackages,
                         Values(BrokenPackage{"WaterShortOfChildren", "short_water.json", "fish.json", "path.json",
                                              "Water lacks the water's children", "Water(Clone)"},
                                BrokenPackage{"AnimalWithoutManager", "water.json", "bare_fish.json", "path.json",
                                              "BareFish has no AquaAnimalManager", "BareFish(Clone)"},
                                BrokenPackage{"PathWithoutFollower", "water.json", "fish.json", "bare_path.json",
                                              "BarePath has no path follower", "BarePath(Clone)"}),
                         [](const auto& info) { return std::string(info.param.name); });

/// The animal alone, without the water.
class SeaAnimal : public test::SessionTest {
 protected:
  SeaAnimal() {
    aquarium::RegisterTypes();
    Spawn(kFish);
    Spawn(R"({"name": "Target", "position": [0, 0, 0.3], "rotation": [0, 90, 0]})");
    fish = Get<AquaAnimalManager>("Fish");
    target = Named("Target")->GetTransform();
    // No package arrives here, so the movement values are set by hand. `accelerationDistance` 0.5
    // exceeds the 0.3 to the target, which selects the default speed of 0.006.
    const Ref<AquaAnimal_MoveController> move = fish->MoveController;
    move->currentRotateSpeed = 90;
    move->minMoveSpeed = 0.004f;
    move->maxMoveSpeed = 0.008f;
    move->defaultMoveSpeed = 0.006f;
    move->accelerationDistance = 0.5f;
  }

  Ref<AquaAnimalManager> fish;
  Ref<Transform> target;
};

TEST_F(SeaAnimal, ItWaitsForMoveThenSwimsToItsTargetSettlesAndRidesIt) {
  int ended = 0;
  fish->Set_AnimationState(EAquaAnimalAnimState::INTRO);
  fish->Start_TargetTracking(
      target, [&] { ++ended; }, false);
  Step(10);
  EXPECT_THAT(fish->GetTransform()->Position(), Near(Vec3(0), 1e-6f)) << "not before the intro ends";

  fish->AnimationController->End_IntroAnimation();
  Step(3);
  EXPECT_EQ(fish->MoveController->MoveState(), EAquaAnimalMoveState::Target);
  EXPECT_EQ(fish->MoveController->CurrentMoveSpeed(), 0.006f) << "a run shorter than the speed-up uses the default";
  ASSERT_TRUE(StepUntil([&] { return fish->MoveController->MoveState() == EAquaAnimalMoveState::Path; }, 30));
  EXPECT_EQ(ended, 1);
  EXPECT_LT(Angle(fish->GetTransform()->Rotation(), target->Rotation()), 0.5f) << "settled on its orientation";

  target->SetPosition({0.1f, 0.05f, 0.3f});
  Step(2);
  // The target has jumped by about 0.11, and two frames later the fish is on it: in this state it
  // takes over the position instead of steering towards it.
  EXPECT_THAT(fish->GetTransform()->Position(), Near(target->Position(), 1e-5f)) << "it rides its target";
  EXPECT_EQ(ended, 1);
}

TEST_F(SeaAnimal, TouchesAreIgnoredInTheIntroAndPickTheInnerClipsMoreOften) {
  int started = 0;
  fish->Set_AnimationState(EAquaAnimalAnimState::INTRO);
  fish->Start_Interaction([&] { ++started; }, {});
  // The refused touch is not kept for later either: the final count below is exactly that of the
  // loop's rounds.
  EXPECT_EQ(started, 0);

  fish->Set_AnimationState(EAquaAnimalAnimState::MOVE);
  // An interaction swaps the picked clip in under the name "InteractionAnim", so the override
  // controller tells which one was picked.
  const auto controller = Named("Model")->GetComponent<Animator>()->Controller().As<AnimatorOverrideController>();
  ASSERT_TRUE(controller);
  std::map<std::string, int> picks;
  int ended = 0;
  for (int i = 0; i < 400; ++i) {
    fish->Start_Interaction([&] { ++started; }, [&] { ++ended; });
    fish->Start_Interaction([&] { ++started; }, {});  // Busy: ignored.
    ++picks[controller->Clip("InteractionAnim")->Name()];
    // Ending by hand frees the fish for the next round. No frame runs in the loop, so the clip's
    // own end event cannot do it.
    fish->AnimationController->End_InteractionAnim();
  }
  EXPECT_EQ(started, 400);
  EXPECT_EQ(ended, 400);
  // The weights are 1 : 2 : 1. For 400 picks the standard deviation is 10 for the middle clip and
  // about 8.7 for the outer ones, so the bounds lie about four deviations out and a failure by
  // chance is rare.
  EXPECT_NEAR(picks["Flip"], 200, 40) << "the middle one of three, half of the time";
  EXPECT_NEAR(picks["Spin"], 100, 35);
  EXPECT_NEAR(picks["Roll"], 100, 35);
}

TEST_F(SeaAnimal, TheStateParameterChangesOnlyWithTheStateAndStaysZeroForAnInteraction) {
  const Ref<Animator> animator = Named("Model")->GetComponent<Animator>();
  fish->Set_AnimationState(EAquaAnimalAnimState::MOVE);
  EXPECT_EQ(animator->GetInteger("State"), 1);
  // 7 serves as a mark: were the parameter written again for the same state, it would be back at
  // 1.
  animator->SetInteger("State", 7);
  fish->Set_AnimationState(EAquaAnimalAnimState::MOVE);
  EXPECT_EQ(animator->GetInteger("State"), 7) << "the same state again leaves the animator alone";
  fish->Set_AnimationState(EAquaAnimalAnimState::INTERACTION);
  EXPECT_EQ(animator->GetInteger("State"), 0);
  const auto clip = Named("Model")->GetComponent<AquaAnimalAnimationController>()->InteractionAnimClips.front();
  // The JSON gives the clip no event, so this one was added when the fish was set up. The second
  // fish shares the clip and must not add another, or one interaction would report its end twice.
  EXPECT_EQ(std::ranges::count(clip->Events(), std::string("End_InteractionAnim"), &AnimationEvent::functionName), 1);
  Spawn(kFish);
  EXPECT_EQ(std::ranges::count(clip->Events(), std::string("End_InteractionAnim"), &AnimationEvent::functionName), 1)
      << "a shared clip keeps one end event";
}

TEST_F(SeaAnimal, TheKeyboardTestSendsItRoundACirclingPath) {
  // `RotatePath` belongs to the animal content, which this fixture does not register.
  animals::RegisterTypes();
  Spawn(R"({"name": "Test", "components": [{"$type": "PathTestController", "PathTarget": "Ring", "RotatePath": "Ring"}],
      "children": [{"name": "Centre", "position": [0, 0, 0.3], "children": [{"name": "Ring",
      "components": [{"$type": "RotatePath", "Radius": 0.1, "factor": 90}]}]}]})");
  Get<PathTestController>("Test")->Animal = fish;
  const Ref<Transform> ring = Named("Ring")->GetTransform();
  Step(2);
  const Vec3 waiting = ring->Position();
  InputFeed::PressKey(Key::Q);
  ASSERT_TRUE(StepUntil([&] { return fish->MoveController->MoveState() == EAquaAnimalMoveState::Path; }, 30));
  Step(2);
  // At 90 degrees a second and radius 0.1, two frames carry the ring about 0.01, well over the
  // bound.
  EXPECT_GT(Distance(ring->Position(), waiting), 0.001f) << "the path starts once the animal is on it";
  EXPECT_LT(Distance(fish->GetTransform()->Position(), ring->Position()), 0.01f);

  InputFeed::PressKey(Key::W);
  Step(2);
  const Vec3 paused = ring->Position();
  Step(5);
  // Left running, the ring would turn by 15 degrees in 5 frames and move about 0.026.
  EXPECT_THAT(ring->Position(), Near(paused, 1e-6f));
}

TEST_F(SeaAnimal, ThePlainSteeringReachesItsTargetsAndPutsAnInteractionFirst) {
  Spawn(R"({"name": "Diver", "components": [{"$type": "AquaAnimalMoveController", "minSpeed": 0.5, "maxSpeed": 1,
      "RotateSpeed": 20, "diffThreshold": 0.05}]})");
  Spawn(R"({"name": "Rock", "position": [0.4, 0, 0.2]})");
  const auto diver = Get<AquaAnimalMoveController>("Diver");
  int atPath = 0;
  int atRock = 0;
  diver->onPathTargetReached = [&] { ++atPath; };
  diver->Start_Move(target);
  ASSERT_TRUE(StepUntil([&] { return atPath > 0; }, 30));
  EXPECT_LT(Distance(Get("Diver")->Position(), target->Position()), 0.05f);
  EXPECT_GE(diver->CurrentSpeed(), 0.5f);
  EXPECT_LE(diver->CurrentSpeed(), 1);

  int backAtPath = 0;
  // The rock takes over as the target while the path target is kept. `End_Interaction` sends the
  // diver back to the path target, and that arrival runs the last argument instead of
  // `onPathTargetReached`.
  diver->Set_InteractionTarget(
      Get("Rock"), [&] { ++atRock; }, [&] { ++backAtPath; });
  ASSERT_TRUE(StepUntil([&] { return atRock > 0; }, 30));
  EXPECT_LT(Distance(Get("Diver")->Position(), Get("Rock")->Position()), 0.05f);
  diver->End_Interaction();
  ASSERT_TRUE(StepUntil([&] { return backAtPath > 0; }, 30));
  // A further second at the target gives a repeated callback the chance to show up in the counts.
  StepSeconds(1);
  EXPECT_EQ(atRock, 1);
  EXPECT_EQ(backAtPath, 1) << "each reached-callback runs once";
  EXPECT_EQ(atPath, 1);
}

}  // namespace
}  // namespace quorva::aquarium
