#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <optional>

#include "platform/assets/resources.h"
#include "platform/assets/template.h"
#include "platform/scene/scene.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace quorva::test {

/// A running scene with frames of 1/30 s, a captured log, and a data folder and a resource folder of its own.
/// A test fails if it ends with error lines in the log that it has not taken with `TakeErrors`.
class SceneTest : public testing::Test {
 protected:
  SceneTest();
  ~SceneTest() override;

  /// Reads a template, with the product's own loader, and puts it into the scene under its own name.
  Ref<SceneObject> Spawn(std::string_view json, Ref<Transform> parent = {});

  /// Writes a file that `Resources` will find.
  void AddResource(const std::string& path, std::string_view content) { resourceFolder.Write(path, content); }

  /// The component on the first object of that name, active or not. Throws if there is none.
  template <class T = Transform>
  Ref<T> Get(std::string_view name) {
    const Ref<T> component = Named(name)->GetComponent<T>();
    if (!component) FailAbsent(typeid(T*));
    return component;
  }
  Ref<SceneObject> Named(std::string_view name);

  void Step(int frames = 1);
  void StepSeconds(float seconds);

  /// Runs frames until the condition holds, giving other threads time; false after that much real time.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double realSeconds = 60);

  /// The error lines so far; the log is then emptied.
  std::vector<std::string> TakeErrors();

  LogCapture log;
  TempFolder dataFolder;
  TempFolder resourceFolder;
  std::optional<Scene> scene;
};

}  // namespace quorva::test
