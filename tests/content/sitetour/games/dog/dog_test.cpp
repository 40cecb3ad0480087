/*
 * Sets up the world the dog practice tests run in and the helpers that drive it. The constructor
 * installs a recording host, starts the bus, registers the types, spawns camera, game system,
 * gauge, path and scenario, and adds the dog and disc templates as resources. StartPractice hands
 * those templates to the scenario; ClipStarts, ClipEnds and SwingAt then play the parts of the
 * animator and the player. The clip helpers reach the dog through the scenario, so they need a
 * practice that has started.
 */
#include "tests/content/sitetour/games/dog/dog_test.h"

#include <fmt/format.h>

#include "content/sitetour/games/dog/register_types.h"
#include "content/sitetour/games/register_types.h"
#include "content/sitetour/trail/animation/animation_event_controller.h"
#include "content/sitetour/trail/bridge/bugaksan_manager.h"
#include "content/sitetour/trail/register_types.h"
#include "platform/base/text.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/tween/register_types.h"
#include "platform/ui/register_types.h"
#include "shell/register_types.h"
#include "tests/support/bus/bus_recorder.h"

namespace quorva::games {

using core::C_ARPlaneTracking;
using Bus = core::MessageCustomer_Base;

DogTest::DogTest() {
  Graphics::SetDrawsFrames(false);
  // Calls to other host classes are dropped, and so is the bridge's own construction ("<init>"),
  // so a test can compare the whole list with what it expects.
  host_ = std::make_shared<ConsoleRuntime>([this](const OutgoingCall& call) {
    if (call.className != trail::BugaksanManager::kHostClass || call.method == "<init>") return;
    std::vector<std::string> arguments;
    // Strings are kept bare and other values as JSON, so a content type and a score of 0 read
    // "onCompleteContent(FNW-DOG,0)".
    for (const Json& one : call.arguments) arguments.push_back(one.IsString() ? one.AsString() : one.Dump());
    calls.push_back(fmt::format("{}({})", call.method, Join(arguments, ",")));
  });
  JavaRuntime::Install(host_);
  test::StartBus();
  // The registrations come before the first Spawn, because the JSON below names its components by
  // "$type".
  RegisterTweenTypes();
  shell::RegisterTypes();
  trail::RegisterTypes();
  RegisterTypes();
  RegisterDogTypes();
  camera = Spawn(R"({"name": "ARCamera", "position": [0, 1.5, 0], "components": [{"$type": "Camera"}]})")
               ->GetComponent<Camera>();
  anchor = SceneObject::Create("Anchor");
  services_.Init("Services", 0);
  // The member is read when the request arrives, so the answer is the camera held at that moment.
  services_.Subscription_UniqueEventMessage<Ref<Camera>>(core::C_ARCamera::Req_U_ARCamera,
                                                         [this](Arguments) { return camera; });
  services_.Subscription_UniqueEventMessage<Ref<SceneObject>>(C_ARPlaneTracking::Req_U_MainAnchor,
                                                              [this](Arguments) { return anchor; });
  // The added "!" tells a text that went through this lookup from its bare key.
  services_.Subscription_UniqueEventMessage<std::string>(
      core::C_Native::Req_U_GlobalText, [](Arguments args) { return args[0].As<std::string>() + "!"; });
  Spawn(R"({"name": "Game", "components": [{"$type": "GameSystem", "gameParent": "."}]})");
  // Zone starts inactive and with no width, and Dim starts inactive, so a width or a dimmed view
  // seen later was set by the controller.
  ui = Spawn(R"({"name": "Canvas", "components": [{"$type": "RectTransform", "sizeDelta": [1080, 1920]},
      {"$type": "CanvasGroup"}, {"$type": "MilitaryDogUIController", "gaugeBG": "Back", "gaugeImg": "Back/Zone",
       "gaugePoint": "Back/Point", "swingBtn": "Button", "guideText": "Guide", "pauseDimObj": "Dim"}],
      "children": [
        {"name": "Back", "components": [{"$type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0],
          "sizeDelta": [632, 60]}, {"$type": "UiImage"}], "children": [
          {"name": "Zone", "active": false, "components": [{"$type": "RectTransform", "sizeDelta": [0, 60]}, {"$type": "UiImage"}]},
          {"name": "Point", "components": [{"$type": "RectTransform", "sizeDelta": [20, 80]}, {"$type": "UiImage"}]}]},
        {"name": "Button", "components": [{"$type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0],
          "anchoredPosition": [0, 480]}]},
        {"name": "Guide", "components": [{"$type": "RectTransform"}, {"$type": "Text"}]},
        {"name": "Dim", "active": false}]})")
           ->GetComponent<MilitaryDogUIController>();
  path = Spawn(R"({"name": "Path", "components": [{"$type": "LineRenderer"},
      {"$type": "DiscPathController", "lineRenderer": ".", "renderingTerm": 0.1, "pointCnt": 4}]})")
             ->GetComponent<DiscPathController>();
  // References cross no files, so the scenario is wired as the content's template wires it.
  const Ref<SceneObject> idle = Spawn(R"({"name": "Scenario", "active": false,
      "components": [{"$type": "DogPracticeScenarioController"}]})");
  scenario = idle->GetComponent<DogPracticeScenarioController>();
  // The references are set while the object is still inactive, so the scenario already has both
  // when SetActive switches it on.
  scenario->uiController = ui;
  scenario->discPathController = path;
  idle->SetActive(true);
  // Two states are enough here: the tests emit the clip events themselves, so the success, fail
  // and outro clips need not exist.
  AddResource("dog_controller.json", R"({"$type": "AnimatorController",
      "parameters": [{"name": "State", "type": "Int"}], "states": [{"name": "Intro"}, {"name": "Idle"}]})");
  // The catch times differ from each other, so a flight that used another take's time would not be
  // at its goal when a test looks. The list's indices 0 to 2 follow the order of the takes.
  AddResource("dog.json", R"({"name": "Dog", "components": [{"$type": "Animator", "controller": "dog_controller"},
      {"$type": "AnimationEventController"}, {"$type": "MilitaryDogAnimationController", "animDisc": "Mouth",
       "discAnimDatas": [{"destPose": "First", "catchTime": 1}, {"destPose": "Second", "catchTime": 1.2},
                         {"destPose": "Third", "catchTime": 0.8}],
       "failAnimData": {"destPose": "Miss", "catchTime": 1.1}}],
      "children": [{"name": "First", "position": [0, 0.5, 2]}, {"name": "Second", "position": [0, 0.7, 2]},
                   {"name": "Third", "position": [0, 0.9, 2]}, {"name": "Miss", "position": [1, 0, 2]},
                   {"name": "Mouth", "active": false}]})");
  AddResource("disc.json", R"({"name": "Disc", "position": [0.1, 0, 0.5], "rotation": [-30, 0, 0],
      "components": [{"$type": "DiscMoveController", "g": 2}], "children": [{"name": "Body"}]})");
}

DogTest::~DogTest() {
  // The scene goes first, while the host is still installed, so whatever its components do at
  // their end still meets a runtime.
  scene.reset();
  JavaRuntime::Install(nullptr);
  // This setting outlives the fixture, so it is put back for the tests that follow.
  Graphics::SetDrawsFrames(true);
}

AssetRef<Template> DogTest::DogTemplate() { return Resources::Require<Template>("dog"); }
AssetRef<Template> DogTest::DiscTemplate() { return Resources::Require<Template>("disc"); }

void DogTest::StartPractice(std::vector<DogPracticeUIData> gauges) {
  // Each gauge pairs the zone's shown width with the width of the success area, in the order of
  // the takes: {80, 120} shows 80 units and accepts a stop up to 60 from the middle.
  scenario->StartScenario(DogTemplate(), DiscTemplate(), std::move(gauges), anchor->GetTransform(), nullptr,
                          {scenario, [this] { ++completions; }});
}

void DogTest::ClipStarts(const std::string& clip) {
  // The name is passed on unchecked, so a test can also send a clip the dog does not know.
  scenario->Dog()->GetComponent<trail::AnimationEventController>()->startAnimEvent.Emit(clip);
}

void DogTest::ClipEnds(const std::string& clip) {
  scenario->Dog()->GetComponent<trail::AnimationEventController>()->endAnimEvent.Emit(clip);
}

void DogTest::SwingAt(float x) {
  // The point is placed and stopped with no frame between, so the swing cannot carry it off x
  // before it is judged. While the game is paused the stop has no effect.
  ui->gaugePoint->SetAnchoredPosition({x, 0});
  ui->StopGauging();
}

void DogTest::SetPaused(bool paused) {
  const Ref<trail::GameSystem> game = trail::GameSystem::Instance();
  paused ? game->Pause() : game->UnPause();
}

}  // namespace quorva::games
