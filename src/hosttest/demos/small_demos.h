#pragma once

#include <string>

#include "platform/scene/behaviour.h"
#include "platform/scene/scene_object.h"

namespace quorva::hosttest {

/// Reports on the phone's app services, at error level so that the line shows in any build.
class AppServicesTest final : public Behaviour {
 public:
  void TestException() { Fail("Quorva AR UnityTest"); }

 private:
  void Start() override;

  QUORVA_DESCRIBE(AppServicesTest, Behaviour, Methods(TestException));
};

class CopyComponent_Test final : public Component {
  Ref<SceneObject> copy;
  Ref<SceneObject> target;

  QUORVA_DESCRIBE(CopyComponent_Test, Component, Fields(copy, target));
};

class OpenSummer final : public Component {
 public:
  void OpenObject() { testOpen->SetActive(true); }

 private:
  Ref<SceneObject> testOpen;

  QUORVA_DESCRIBE(OpenSummer, Component, Fields(testOpen), Methods(OpenObject));
};

/// A button that stands for a file, and is labelled with its name.
class VideoButton final : public Component {
 public:
  void SetButton(const std::string& path, Callback<void(const std::string&)> action);
  void Invoke() { m_action(m_path); }

 private:
  Callback<void(const std::string&)> m_action;
  std::string m_path;

  QUORVA_DESCRIBE(VideoButton, Component, Methods(Invoke));
};

}  // namespace quorva::hosttest
