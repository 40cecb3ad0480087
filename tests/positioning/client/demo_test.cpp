/*
 * Drives the demo screen from its buttons through to its texts. The fixture spawns a screen whose
 * buttons reach the component by object and method name; the test presses them, waits on the two
 * response counters and matches what the texts show. It then switches the rotation stream off and
 * on again, and destroys the screen while both streams run.
 */
#include "positioning/client/demo.h"

#include <gmock/gmock.h>

#include <thread>

#include "platform/ui/button.h"
#include "tests/positioning/client/positioning_test.h"

namespace quorva::test {
namespace {

using positioning::Demo;
using testing::MatchesRegex;
using testing::StartsWith;

class DemoTest : public PositioningTest {
 protected:
  DemoTest() {
    Spawn(R"({"name": "DemoScreen", "components": [{"$type": "Demo"}], "children": [
      {"name": "GoogleText", "components": [{"$type": "RectTransform"}, {"$type": "Text"}]},
      {"name": "AndroidText", "components": [{"$type": "RectTransform"}, {"$type": "Text"}]},
      {"name": "SensorText", "components": [{"$type": "RectTransform"}, {"$type": "Text"}]},
      {"name": "Rotation", "components": [{"$type": "RectTransform"}, {"$type": "Button",
        "onClick": [{"target": "DemoScreen", "method": "OnRotationButtonClicked"}]}]},
      {"name": "Location", "components": [{"$type": "RectTransform"}, {"$type": "Button",
        "onClick": [{"target": "DemoScreen", "method": "OnLocationButtonClicked"}]}]}]})");
    Step();
    demo = Get<Demo>("DemoScreen");
  }

  /// Frames over real time, so that the plug-in's threads deliver.
  void Run(float seconds) {
    // Asking for 0.3 s gives 9 frames, and 0.5 s gives 15. Each sleeps 5 ms of real time, so 15
    // frames leave other threads at least 75 ms.
    for (int frame = 0; frame < int(seconds * 30); ++frame) {
      StepSeconds(1.0f / 30);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  Ref<Demo> demo;
};

TEST_F(DemoTest, ItsButtonsStartTheStreamsAndItsTextsCountWhatArrives) {
  Get<Button>("Rotation")->onClick.Emit();
  Get<Button>("Location")->onClick.Emit();
  ASSERT_TRUE(StepUntil([&] { return demo->SensorResponseCount() > 1 && demo->LocationResponseCount() > 0; }));

  const Text& sensor = *Get<Text>("SensorText");
  EXPECT_THAT(sensor.text, StartsWith("Response Count: "));
  EXPECT_THAT(sensor.text, MatchesRegex("Response Count: [0-9]+\n[-0-9.e]+ [-0-9.e]+ [-0-9.e]+ [-0-9.e]+ .*"));
  EXPECT_THAT(Get<Text>("GoogleText")->text, MatchesRegex("Response Count: [0-9]+, Lng: [-0-9.]+, Lat: [-0-9.]+"));
  EXPECT_EQ(Get<Text>("AndroidText")->text, "");

  // The second press stops the rotation stream: the count stands still while fixes go on.
  Get<Button>("Rotation")->onClick.Emit();
  // Samples already under way at the press may still be counted, so the baseline is read only
  // after these frames.
  Run(0.3f);
  const int stopped = demo->SensorResponseCount();
  const int fixes = demo->LocationResponseCount();
  // Waiting for another fix proves that deliveries still flow, so an unchanged rotation count is
  // not mere silence.
  ASSERT_TRUE(StepUntil([&] { return demo->LocationResponseCount() > fixes; }));
  EXPECT_EQ(demo->SensorResponseCount(), stopped);

  // Destroyed with its streams running, it stops them; nothing delivered afterwards reaches it.
  Get<Button>("Rotation")->onClick.Emit();
  Destroy(demo->Owner());
  Run(0.5f);
}

}  // namespace
}  // namespace quorva::test
