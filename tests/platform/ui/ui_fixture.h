#pragma once

#include "platform/base/screen.h"
#include "platform/render/graphics.h"
#include "platform/ui/canvas.h"
#include "platform/ui/register_types.h"
#include "tests/support/scene/scene_test.h"
#include "tests/support/touch/touch.h"

namespace quorva::test {

/// A screen of 200 x 200 pixels.
class UiTest : public SceneTest {
 protected:
  UiTest() {
    RegisterUiTypes();
    Screen::SetSize(200, 200);
  }
  ~UiTest() override { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

  /// An overlay canvas with these children, after its first frame.
  Ref<Canvas> Show(const std::string& children) {
    const auto object =
        Spawn(R"({"name": "Canvas", "components": [{"$type": "Canvas"}], "children": [)" + children + "]}");
    Step();
    return object->GetComponent<Canvas>();
  }

  /// Where an element of an overlay canvas lies on the screen.
  Rect ScreenRect(std::string_view name) {
    const auto corners = Get<RectTransform>(name)->WorldCorners();
    return Rect::FromMinMax(glm::round(corners[0]), glm::round(corners[2]));
  }
};

}  // namespace quorva::test

namespace quorva {

inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << ToString(rect.Min()) << " + " << ToString(rect.Size());
}

}  // namespace quorva
