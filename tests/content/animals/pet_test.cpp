/*
 * Builds the small world that the pet tests share and offers them short ways to send content into
 * it. The constructor starts the message bus, registers the types, answers the requests for the
 * camera and for texts, begins to record messages and spawns the content managers. A pet appears
 * only when a test sends a node, which SpawnPet does with the prefab and controller defined here.
 * SendNode is the path for pets, motions and costumes alike, and Cancelled reads the recorded
 * messages back.
 */
#include "tests/content/animals/pet_test.h"

#include "content/animals/register_types.h"
#include "platform/base/text.h"
#include "platform/render/camera.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace quorva::animals {
namespace {

using namespace core;

// References between components go by object name, and the tests look objects up by the same
// names, so a renamed object must be changed in both. The Animator has no controller and
// HeadAndBody no mesh: the first comes with the BaseAnimator object, the second from the
// constructor.
constexpr std::string_view kPet = R"({
  "name": "Pet",
  "components": [
    {"$type": "AnimalManager"}, {"$type": "AnimalMoveController"}, {"$type": "SummonedAnimalManager"},
    {"$type": "SphereCollider", "radius": 0.3},
    {"$type": "AnimalCostumeContainer", "animalTransform": "Model", "baseMeshRenderer": "HeadAndBody",
     "earBones": ["Ear"]}],
  "children": [
    {"name": "Model",
     "components": [
       {"$type": "Animator"}, {"$type": "AnimalAudioController"}, {"$type": "OldAnimalAnimationController"},
       {"$type": "AnimalAnimationController"}, {"$type": "TailAnimator"},
       {"$type": "AnimalIKController", "m_IKVirtualMgr": "Look"}],
     "children": [
       {"name": "HeadAndBody", "components": [{"$type": "SkinnedMeshRenderer"}]},
       {"name": "Spine", "children": [
         {"name": "Head", "position": [0, 0.5, 0], "children": [{"name": "Nose", "position": [0, 0, 0.1]}, {"name": "Ear"}]}]},
       {"name": "Look",
        "components": [
          {"$type": "IKVirtualTargetManager", "ShadowPlane": "Shadow Plane"},
          {"$type": "CcdSolver", "target": "Aim", "bones": [{"transform": "Head"}, {"transform": "Nose"}]}],
        "children": [
          {"name": "Neck_Axis", "position": [0, 0.5, 0], "children": [{"name": "Aim", "position": [0, 0, 1]}]},
          {"name": "Head_Pos"}]}]},
    {"name": "Shadow Plane"}]
})";

// Play leads to Motion, which returns after one pass; Loop holds its state until the bool is
// cleared. Nothing leads into the walking state by a transition, so it has to be entered by name,
// and it ends as soon as State is not 7. The clips "Motion" and "LoopAnim" are the slots that Once
// and Loop fill. All durations are 0, so a change is not blended over several frames.
constexpr std::string_view kController = R"({"animatorController": {
  "parameters": [{"name": "State", "type": "Int"}, {"name": "Speed"}, {"name": "AnimationSpeed"},
                 {"name": "Play", "type": "Trigger"}, {"name": "Loop", "type": "Bool"}],
  "states": [
    {"name": "Idle", "loop": true, "clip": {"name": "idle", "length": 1, "events": [{"functionName": "OnIdleAnim"}]},
     "transitions": [{"to": "Motion", "when": ["Play"], "duration": 0}, {"to": "Loop", "when": ["Loop"], "duration": 0}]},
    {"name": "Motion", "clip": {"name": "Motion"}, "transitions": [{"to": "Idle", "exitTime": 1, "duration": 0}]},
    {"name": "Loop", "loop": true, "clip": {"name": "LoopAnim"},
     "transitions": [{"to": "Idle", "when": ["!Loop"], "duration": 0}]},
    {"name": "Move_Control Start", "loop": true, "clip": {"name": "walk", "length": 1},
     "transitions": [{"to": "Idle", "when": ["State != 7"], "duration": 0}]}]
}})";

// Random idle motions are off, so they cannot disturb a test; the one that needs them turns them
// on at the player.
constexpr std::string_view kContent = R"({
  "name": "Content",
  "components": [
    {"$type": "AnimalContentManager"}, {"$type": "OldAnimalZooController"}, {"$type": "AnimalInputController"},
    {"$type": "AnimalAnimationDataManager", "IsIdleRandomMotion": false, "mentController": "."},
    {"$type": "AnimalCostumeDataManager"},
    {"$type": "AnimalMentController", "MentCanvas": "Speech", "mentCanvasGroup": "Bubble", "mentText": "Bubble"}],
  "children": [
    {"name": "Speech", "components": [{"$type": "RectTransform"}, {"$type": "Canvas"}],
     "children": [
       {"name": "Bubble", "components": [{"$type": "RectTransform"}, {"$type": "CanvasGroup"}, {"$type": "Text"}]}]}]
})";

// Twelve vertices for four triangles, none shared, so triangle n owns vertices 3n to 3n + 2 and a
// mask's effect can be read per vertex. One triangle is in the first sub-mesh and three are in the
// second.
AssetRef<Mesh> Body() {
  MeshData body;
  body.vertices.resize(12);
  body.subMeshes = {{0, 1, 2}, {3, 4, 5, 6, 7, 8, 9, 10, 11}};
  body.blendShapes = {{"Slim", body.vertices, {}}};
  return MakeAsset<Mesh>(body);
}

}  // namespace

PetTest::PetTest() {
  test::StartBus();
  // Must come before the first Spawn, whose text names components by their registered types.
  animals::RegisterTypes();
  camera =
      Spawn(R"({"name": "Camera", "position": [0, 1.5, 0], "components": [{"$type": "Camera", "enabled": false}]})")
          ->GetTransform();
  services_.Init("Services", 0);
  services_.Subscription_UniqueEventMessage<Ref<Camera>>(C_ARCamera::Req_U_ARCamera,
                                                         [this](Arguments) { return camera->GetComponent<Camera>(); });
  // `texts` is read when the request comes, so a test may fill it after construction.
  services_.Subscription_UniqueEventMessage<std::string>(
      C_Native::Req_U_GlobalText, [this](Arguments args) { return texts[args[0].As<std::string>()]; });
  // Recording starts before the content is spawned, so nothing is missed. Messages at other
  // addresses are not kept; a test that needs one has to add it here.
  heard.emplace(std::initializer_list<EventAddress>{C_ARPlaneSpawn::Req_ManipulatorCreate, C_ARPlaneSpawn::Cb_ARSpawn,
                                                    C_Native::Cb_OnSpawnSuccess, C_Native::Cb_ToggleNodeCancel,
                                                    C_ARPlaneTracking::Req_StopPlaneTracking,
                                                    C_ARPlaneSpawn::Req_ARPlaneGuideDisable});

  AddResource("pet.json", kPet);
  prefab_ = Resources::Require<Template>("pet");
  // Set on the prefab, so pets spawned from it start with this same mesh asset, and changing it in
  // place would reach the next pet too.
  prefab_->Root()->GetComponentInChildren<SkinnedMeshRenderer>(Inactive::Include)->sharedMesh = Body();
  Spawn(kContent);
}

PetTest::PackageObject PetTest::Animal(const std::string& prefab) {
  return {"pet.vop", "AnimalVOPProperty", "Animal", R"({"AnimalPrefab": ")" + prefab + "\"}"};
}

PetTest::PackageObject PetTest::BaseAnimator() {
  return {"animator.vop", "BaseAnimatorVOPProperty", "BaseAnimator", std::string(kController)};
}

PetTest::PackageObject PetTest::Motions(const std::string& selected, const std::vector<std::string>& sets) {
  // The payload is an array even without sets: "[]" is what a choice by name alone sends.
  return {"pet_" + selected + "_01.vop", "AnimalAnimationVOPProperty", "AnimalAnimation", "[" + Join(sets, ",") + "]"};
}

// Fills the controller's "Motion" slot with a one second clip called `name`. `clipKeys` goes right
// before "clipName", so it must be empty or end with a comma. The doubled braces are single ones
// in the result.
std::string PetTest::Once(const std::string& name, bool isTrigger, const std::string& clipKeys) {
  return fmt::format(R"({{"name": "{0}", "isTrigger": {1},
      "animationInfos": [{{{2} "clipName": "Motion", "animationClip": {{"name": "{0}", "length": 1}}}}],
      "startParamDatas": {{"boolParams": [{{"name": "Play", "value": true}}]}}}})",
                     name, isTrigger, clipKeys);
}

// Fills the "LoopAnim" slot with a five second clip. The start data sets the bool Loop and the end
// data clears it, which is what lets the controller leave the state.
std::string PetTest::Loop(const std::string& name, bool isTrigger) {
  return fmt::format(R"({{"name": "{0}", "isTrigger": {1},
      "animationInfos": [{{"clipName": "LoopAnim", "animationClip": {{"name": "{0}", "length": 5}}}}],
      "startParamDatas": {{"boolParams": [{{"name": "Loop", "value": true}}]}},
      "endParamDats": {{"boolParams": [{{"name": "Loop", "value": false}}]}}}})",
                     name, isTrigger);
}

// Follows the order of a real node: ready, then its objects one by one, then start. No frame
// passes in here, so several nodes can be sent before the pet reacts; callers step for themselves.
void PetTest::SendNode(const std::string& type, const std::string& id, const std::vector<PackageObject>& objects) {
  MessageCustomer_Base::ImmediateSendEventMessage(C_ContentEvent::Cb_ContentReady, type, id);
  for (const PackageObject& object : objects) {
    // The counter runs on across nodes, so an object never gets the file name of an earlier one.
    const std::string file = fmt::format("object{}.json", ++objectCount_);
    AddResource(file, fmt::format(R"({{"$type": "{}", "m_VOPTag": "{}", "m_VOPData": {}}})", object.type, object.tag,
                                  object.payload));
    const auto vop = Resources::Require<IVOPDataProperty>(file);
    // The name is not part of the file and has to be set before the message hands the object on.
    vop->VOPName = object.name;
    MessageCustomer_Base::ImmediateSendEventMessage(C_ContentEvent::Cb_MainVOPConvert, type, id, vop);
  }
  MessageCustomer_Base::ImmediateSendEventMessage(C_ContentEvent::Cb_ContentStart, type, id, "");
}

void PetTest::SpawnPet(std::vector<PackageObject> objects) {
  // The animal and its controller go in front, so the caller's motions arrive after them.
  objects.insert(objects.begin(), {Animal(), BaseAnimator()});
  SendNode("AN2", "pet", objects);
  Step(3);
}

// The motion's name is the node's id, so the same name twice in a row is a second choice. `sets`
// may be left empty if an earlier node brought a set of that name.
void PetTest::Choose(const std::string& motion, const std::vector<std::string>& sets) {
  SendNode("AN2-MOT", motion, {Motions(motion, sets)});
  Step();
}

// Lets two frames pass, so calling it moves the scene on. The list covers the whole test so far
// and is not emptied by reading.
std::vector<std::string> PetTest::Cancelled() {
  Step(2);
  std::vector<std::string> ids;
  for (const auto& message : heard->messages) {
    if (message.address == EventAddress(C_Native::Cb_ToggleNodeCancel))
      ids.push_back(message.args[0].As<std::string>());
  }
  return ids;
}

}  // namespace quorva::animals
