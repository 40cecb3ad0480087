#pragma once

#include <string>

#include "platform/host/java.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/text.h"

namespace quorva::hosttest {

/// A spinning object that a finger can turn, and that talks to the host's activity both ways.
class Cube final : public Behaviour {
 public:
  void ChangeColor(const std::string& newColor);
  void showHostMainWindow();
  void appendToText(const std::string& line) { text->text += line + '\n'; }

 private:
  void Update() override;
  void FollowTouch();
  void setNativeTouchEventState(bool dragging);

  /// A failure is shown in `text`, under the name of the step.
  void CallActivity(std::string_view step, std::string_view method, const JavaValue& argument);

  Ref<Text> text;
  float rotateSpeedModifier = 0.1f;  ///< Degrees per pixel.
  std::string lastStringColor;

  QUORVA_DESCRIBE(Cube, Behaviour, Fields(text, rotateSpeedModifier),
                  Methods(ChangeColor, showHostMainWindow, appendToText));
};

}  // namespace quorva::hosttest
