#pragma once

#include <map>

#include "platform/reflect/type_builder.h"
#include "tests/support/scene/scene_test.h"

namespace quorva {

/// Writes each of its callbacks into a common story, and runs what a test has hooked to it.
class Probe final : public Behaviour {
 public:
  static inline std::string story;
  std::map<std::string, std::function<void()>> hooks;

 private:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("Enable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("Fixed"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("Late"); }
  void OnDisable() override { Note("Disable"); }
  void OnDestroy() override { Note("Destroy"); }
  void OnApplicationPause(bool) override { Note("Pause"); }
  void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Blur"); }
  void OnApplicationQuit() override { Note("Quit"); }

  void Note(const std::string& callback) {
    if (hooks.contains(callback)) hooks[callback]();
    story += Name() + "." + callback + " ";  // After the hook, to touch memory that it may have had destroyed.
  }

  QUORVA_DESCRIBE(Probe, Behaviour);
};

class ProbeTest : public test::SceneTest {
 protected:
  ProbeTest() {
    Register<Probe>();
    Time::SetFixedDelta(1.0f / 30);
    Probe::story.clear();
  }

  static Ref<Probe> MakeProbe(std::string name, Ref<SceneThing> parent = {}) {
    return SceneObject::Create(std::move(name), parent ? parent->GetTransform() : nullptr)->AddComponent<Probe>();
  }
  static std::string TakeStory() { return std::exchange(Probe::story, ""); }
};

}  // namespace quorva
