#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/sitetour/games/dog/dog_practice_scenario_controller.h"
#include "content/sitetour/games/dog/military_dog_animation_controller.h"
#include "content/sitetour/games/dog/military_dog_ui_controller.h"
#include "core/bus/message_customer.h"
#include "platform/host/console_runtime.h"
#include "tests/support/scene/scene_test.h"

namespace quorva {
class Camera;
}

namespace quorva::games {

/// The practice over the bus alone: the test is the host (the trail's calls are kept as "method(arg,arg)"), and
/// the AR session, with a camera 1.5 m above the origin and a main anchor. The scene holds a game system, a gauge
/// with a zone of 200 units on a background of 616, a path and the scenario.
class DogTest : public test::SceneTest {
 protected:
  DogTest();
  ~DogTest() override;

  /// A dog whose catches lie 2 m ahead, 0.5, 0.7 and 0.9 m up, and whose misses land 2 m ahead on the floor.
  AssetRef<Template> DogTemplate();
  AssetRef<Template> DiscTemplate();
  void StartPractice(std::vector<DogPracticeUIData> gauges = {{100, 200}, {80, 120}, {60, 60}});

  /// The dog's clip of that name starts or ends, as the animator tells it.
  void ClipStarts(const std::string& clip);
  void ClipEnds(const std::string& clip);
  /// Stops the point with its x at that many units from the middle.
  void SwingAt(float x);
  void SetPaused(bool paused);

  std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

  Ref<Camera> camera;
  Ref<SceneObject> anchor;
  Ref<DogPracticeScenarioController> scenario;
  Ref<MilitaryDogUIController> ui;
  Ref<DiscPathController> path;
  int completions = 0;
  std::vector<std::string> calls;

 private:
  std::shared_ptr<ConsoleRuntime> host_;
  core::MessageCustomer_Base services_;
};

}  // namespace quorva::games
