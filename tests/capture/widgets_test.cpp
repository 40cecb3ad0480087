/*
 * Drives the capture interface's widgets directly, without the rig or the message bus. Each test
 * spawns a small JSON tree, calls a widget, lets its animation run with Settle and reads
 * positions, alpha and colours back from the named objects. Checks made without a Settle in
 * between are deliberate: they pin down what happens at once and what only after the animation.
 */
#include "capture/register_types.h"
#include "capture/ui/aspect_ratio_manager.h"
#include "capture/ui/bottom_ui_controller.h"
#include "capture/ui/multi_image_button.h"
#include "platform/base/screen.h"
#include "platform/base/text.h"
#include "platform/reflect/type_builder.h"
#include "platform/ui/canvas_group.h"
#include "tests/support/near.h"
#include "tests/support/pixels/pixels.h"
#include "tests/support/scene/scene_test.h"

namespace quorva::test {
namespace {

using core::CameraResolutionMode;

// Stands in for a panel's content and counts how often the controller tells it that it was opened.
class CountingList final : public Component, public capture::IContentList {
 public:
  void OnOpen() override { ++opened; }
  int opened = 0;

  QUORVA_DESCRIBE(CountingList, Component);
};

class CaptureWidgets : public SceneTest {
 protected:
  CaptureWidgets() {
    capture::RegisterTypes();
    // Registered like the shipped types, because the test's JSON refers to it by name.
    Register<CountingList>();
    Screen::SetSize(100, 100);
    AddResource("part.json",
                R"({"components": [{"$type": "RectTransform"}, {"$type": "UiImage"}, {"$type": "CanvasGroup"}]})");
  }

  /// Images with canvas groups, one for each letter and named by it.
  static std::string Parts(std::string_view letters) {
    std::vector<std::string> parts;
    for (const char name : letters) parts.push_back(fmt::format(R"({{"name": "{}", "template": "part"}})", name));
    return Join(parts, ",");
  }

  Vec2 PlaceOf(std::string_view name) { return Get<RectTransform>(name)->AnchoredPosition(); }
  void Settle() { StepSeconds(0.25f); }
};

TEST_F(CaptureWidgets, APanelSlidesOverTheCameraBarOrUpWithIt) {
  const auto bottom = Spawn(R"({"components": [{"$type": "BottomUIController", "cameraUI": "Bar",
      "onClose": [{"target": "0", "method": "SetActive", "argument": false}]}], "children": [
      {"name": "Panel", "template": "part", "active": false, "components": [{"$type": "CountingList"}]},
      {"name": "Bar", "template": "part", "children": [)" +
                            Parts("012345") + "]}]}")
                          ->GetComponent<capture::BottomUIController>();
  bottom->OpenUI(Get("Panel"));
  Settle();
  EXPECT_EQ(Get<CountingList>("Panel")->opened, 1);
  EXPECT_EQ(PlaceOf("Panel").y, -250);
  EXPECT_FALSE(Named("Bar")->ActiveSelf());
  // Closing runs the onClose handler at once, which switches off object 0, while the panel stays
  // active until it has slid out.
  bottom->OnCloseUI();
  EXPECT_TRUE(Named("Panel")->ActiveSelf());
  EXPECT_FALSE(Named("0")->ActiveSelf());
  Settle();
  EXPECT_FALSE(Named("Panel")->ActiveSelf());
  EXPECT_EQ(Get<CanvasGroup>("Bar")->alpha, 1);

  // In this variant the bar stays in view: the panel stops at 60 and the bar's items shrink. Items
  // that make room must not take touches until the panel is closed.
  bottom->OpenUIWithCamUI(Get("Panel"));
  Settle();
  EXPECT_EQ(PlaceOf("Panel").y, 60);
  EXPECT_THAT(Get("4")->LocalScale(), Near(Vec3(0.6f)));
  EXPECT_FALSE(Get<CanvasGroup>("1")->blocksRaycasts);
  bottom->OnCloseUI();
  Settle();
  EXPECT_EQ(PlaceOf("5").y, 55);
  EXPECT_TRUE(Get<CanvasGroup>("1")->blocksRaycasts);
  EXPECT_EQ(Get<CanvasGroup>("2")->alpha, 0);
}

TEST_F(CaptureWidgets, TheRatioSelectorSpreadsItsOptionsAndFoldsToTheChosenOne) {
  const auto selector = Spawn(R"({"components": [{"$type": "AspectRatioManager", "objectCount": 3, "basePosition": 80,
      "defaultObjectIndex": "FoldScreen", "SelectedColor": "#FF0000"}], "children": [)" +
                              Parts("B1234") + "]}")
                            ->GetComponent<capture::AspectRatioManager>();
  selector->Init();
  // The configured FoldScreen default reads back as FullScreen after Init, whereas setting
  // FoldScreen later reads back as Square.
  EXPECT_EQ(selector->GetRatioSetting(), CameraResolutionMode::FullScreen);
  // The three options spread around zero, one basePosition of 80 apart: -80, 0 and 80.
  EXPECT_EQ(PlaceOf("1").x, -80);
  EXPECT_EQ(PlaceOf("3").x, 80);
  EXPECT_EQ(Get<Graphic>("2")->color, Color(1, 0, 0, 1));

  selector->SetRatio(CameraResolutionMode::FixRatio);
  Settle();
  // The chosen option slides to the middle and loses its highlight; the others are hidden once the
  // animation is over.
  EXPECT_EQ(PlaceOf("3").x, 0);
  EXPECT_EQ(Get<Graphic>("3")->color, Color::White());
  for (const char* hidden : {"B", "1", "2"}) EXPECT_FALSE(Named(hidden)->ActiveSelf()) << hidden;

  // This switch takes effect without an animation, hence no Settle before the checks.
  selector->NowChangeRatio(CameraResolutionMode::FullScreen);
  EXPECT_TRUE(Named("2")->ActiveSelf());
  EXPECT_FALSE(Named("3")->ActiveSelf());
  selector->SetRatio(CameraResolutionMode::FoldScreen);
  EXPECT_EQ(selector->GetRatioSetting(), CameraResolutionMode::Square);
}

TEST_F(CaptureWidgets, AnImageIsClippedToASquareAndTheRecordingDotStaysOpaque) {
  Spawn(R"({"components": [{"$type": "Canvas"}], "children": [{"name": "Dot", "template": "part", "components": [
      {"$type": "UiImage", "material": {"shader": "shaders/UI/SquareClip"}},
      {"$type": "SquareClipImage", "SquareSize": 40}, {"$type": "CameraRecordAnimation"}]}]})");
  // The animation has to raise the alpha again. Only full opacity gives pure white, so the count
  // of 40 * 40 = 1600 pixels checks the opacity and the clipping together.
  Get<CanvasGroup>("Dot")->alpha = 0;
  StepSeconds(0.4f);
  EXPECT_EQ(Picture::OfScreen().Count(kWhite), 40 * 40);
}

TEST_F(CaptureWidgets, AMultiImageButtonTintsItsSiblingsAndItsIncludesButNoException) {
  Spawn(R"({"components": [{"$type": "Canvas"}], "children": [
      {"name": "Far", "components": [{"$type": "RawImage"}, {"$type": "MultiImageButtonInclude"}]},
      {"children": [
        {"name": "Icon", "template": "part"},
        {"name": "Badge", "template": "part", "components": [{"$type": "MultiImageButtonException"}]},
        {"name": "Button", "template": "part", "components": [
          {"$type": "MultiImageButton", "disabledColor": "#FF0000", "includes": ["Far"]}]}]}]})");
  // Being disabled sends the button's red to its targets. Icon is reached as a sibling and Far,
  // elsewhere in the tree, through the includes list; Badge is a sibling too, but its exception
  // component keeps it white.
  Get<Button>("Button")->SetInteractable(false);
  Settle();
  const Color red(1, 0, 0, 1);
  EXPECT_EQ(Get<Graphic>("Icon")->tint, red);
  EXPECT_EQ(Get<Graphic>("Far")->color, red);
  EXPECT_EQ(Get<Graphic>("Badge")->tint, Color::White());
}

}  // namespace
}  // namespace quorva::test
