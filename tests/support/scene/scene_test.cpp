/*
 * Runs a scene frame by frame under a test's control. The constructor points storage at a
 * temporary folder before it makes the scene, and tests then spawn objects and step frames. The
 * destructor looks for untaken errors and then ends the scene.
 */
#include "tests/support/scene/scene_test.h"

#include <chrono>
#include <thread>

#include "platform/storage/folders.h"

namespace quorva::test {

SceneTest::SceneTest() {
  SetPersistentDataPath(dataFolder.Path());
  scene.emplace();
  Resources::AddFolder(resourceFolder.Path());
}

SceneTest::~SceneTest() {
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
  scene.reset();
}

Ref<SceneObject> SceneTest::Spawn(std::string_view json, Ref<Transform> parent) {
  const Ref<SceneObject> object = Resources::Source().Parse(json, "test.json").As<Template>()->Root()->CopyDormant();
  object->Enter(parent);
  return object;
}

Ref<SceneObject> SceneTest::Named(std::string_view name) {
  for (const Ref<Transform> transform : scene->FindAll<Transform>(Inactive::Include)) {
    if (transform->Name() == name) return transform->Owner();
  }
  Fail("no object is named \"{}\"", name);
}

void SceneTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) scene->RunFrame();
}

// Part frames round up, but the small subtraction keeps float error from adding one: 0.5 s at 1/30
// s is 15 frames, while 0.51 s gives 16.
void SceneTest::StepSeconds(float seconds) { Step(CeilToInt(seconds / Time::FixedFrameTime().value() - 1e-3f)); }

bool SceneTest::StepUntil(const std::function<bool()>& condition, double realSeconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
  // The condition is tested before the deadline, so one that holds at once runs no frame.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    Step();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

std::vector<std::string> SceneTest::TakeErrors() {
  std::vector<std::string> errors = log.Errors();
  log.Clear();
  return errors;
}

}  // namespace quorva::test
