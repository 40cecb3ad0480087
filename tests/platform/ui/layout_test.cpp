/*
 * Checks where UI elements land on a 200 x 200 pixel screen, how a nested canvas finds its root,
 * how text breaks into lines, and that a font refuses other threads. The layout tests build a
 * canvas from JSON with Show, which steps one frame, then compare ScreenRect, with y running
 * upwards, with rectangles worked out by hand. After changing component fields or the screen size
 * they call Step before looking again; RectTransform setters take effect at once.
 */
#include <thread>

#include "platform/ui/canvas_scaler.h"
#include "platform/ui/fitters.h"
#include "platform/ui/font.h"
#include "platform/ui/text.h"
#include "tests/platform/ui/ui_fixture.h"

namespace quorva::test {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, RectanglesFollowTheirParentsAndTheirOwnPosition) {
  Show(R"({"name": "Bar", "components": [{"$type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
             "pivot": [0, 1], "anchoredPosition": [10, 0], "sizeDelta": [-20, 40]}],
           "children": [{"name": "Icon", "components": [{"$type": "RectTransform", "anchorMin": [1, 0.5],
             "anchorMax": [1, 0.5], "sizeDelta": [20, 20]}]}]})");
  // The anchors span the top edge, so the width is 200 - 20 = 180; the pivot at the top left puts
  // x at 10 and the bottom at 200 - 40 = 160.
  EXPECT_EQ(ScreenRect("Bar"), (Rect{10, 160, 180, 40}));
  Screen::SetSize(300, 200);
  Step();
  // Bar now ends at 10 + 280 = 290 and Icon is centred on that edge, so it starts at 280.
  EXPECT_EQ(ScreenRect("Icon"), (Rect{280, 170, 20, 20}));

  // Puts the right edge at 300 - 110 = 190, which gives the first width again.
  Get<RectTransform>("Bar")->SetOffsetMax({-110, 0});
  EXPECT_EQ(ScreenRect("Bar"), (Rect{10, 160, 180, 40}));
  const Ref<RectTransform> icon = Get<RectTransform>("Icon");
  icon->SetPosition({100, 100, 0});
  // Measured from Icon's anchor, the middle of Bar's right edge at (190, 180): 100 - 190 and 100 -
  // 180.
  EXPECT_EQ(icon->AnchoredPosition(), Vec2(-90, -80));
  // A new parent must not move the element on the screen: it stays 20 pixels wide around (100,
  // 100).
  icon->SetParent(Get("Canvas"));
  EXPECT_EQ(ScreenRect("Icon"), (Rect{90, 90, 20, 20}));

  Instantiate(Named("Bar"), Get("Canvas"));
  EXPECT_EQ(ScreenRect("Bar(Clone)"), ScreenRect("Bar"));
}

TEST_F(LayoutTest, ACanvasFollowsItsRootThroughChangesOfTheHierarchy) {
  const Ref<Canvas> outer =
      Show(R"({"name": "Middle", "children": [{"name": "Inner", "components": [{"$type": "Canvas"}]}]})");
  const Ref<Canvas> inner = Get<Canvas>("Inner");
  EXPECT_EQ(inner->RootCanvas(), outer);
  EXPECT_EQ(outer->RootCanvas(), outer);

  Get("Inner")->SetParent(nullptr);
  EXPECT_EQ(inner->RootCanvas(), inner);
  Get("Inner")->SetParent(Get("Middle"));
  EXPECT_EQ(inner->RootCanvas(), outer);

  // A canvas added in between is not the root; one added above all is.
  const Ref<Canvas> middle = Named("Middle")->AddComponent<Canvas>();
  EXPECT_EQ(inner->RootCanvas(), outer);
  const Ref<SceneObject> top = Spawn(R"({"name": "Top", "components": [{"$type": "Canvas"}]})");
  Get("Canvas")->SetParent(Get("Top"));
  EXPECT_EQ(inner->RootCanvas(), top->GetComponent<Canvas>());
  EXPECT_EQ(middle->RootCanvas(), top->GetComponent<Canvas>());

  // Only the component goes; the object Top stays above, so the search for the root has to pass
  // over it.
  Destroy(top->GetComponent<Canvas>());
  Step();
  EXPECT_EQ(inner->RootCanvas(), outer);
  Destroy(Named("Canvas"));
  Step();
  EXPECT_FALSE(inner);
  EXPECT_FALSE(outer);
}

TEST_F(LayoutTest, TheScalerHasThreeWaysToMatch) {
  const Ref<Canvas> canvas = Show("");
  const Ref<CanvasScaler> scaler = canvas->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {100, 400};
  scaler->matchWidthOrHeight = 0.5f;
  using enum ScreenMatchMode;
  // The screen is 2 times the reference width and 0.5 times its height. Expand takes the smaller
  // ratio, Shrink the larger, and an even match their geometric mean, sqrt(2 * 0.5) = 1, where a
  // plain average would give 1.25.
  for (const auto& [mode, scale] : {std::pair(MatchWidthOrHeight, 1.0f), {Expand, 0.5f}, {Shrink, 2.0f}}) {
    scaler->screenMatchMode = mode;
    Step();
    EXPECT_EQ(canvas->GetRectTransform()->Size(), Vec2(200 / scale));
    EXPECT_EQ(ScreenRect("Canvas"), (Rect{0, 0, 200, 200}));
  }
}

TEST_F(LayoutTest, AFittedColumnGrowsWithItsWrappedText) {
  Show(R"({"name": "Column", "components": [{"$type": "RectTransform", "pivot": [0.5, 1], "sizeDelta": [120, 0]},
             {"$type": "VerticalLayoutGroup", "padding": {"left": 10, "right": 10, "top": 5, "bottom": 5}, "spacing": 4,
              "childControlWidth": true, "childControlHeight": true, "childForceExpandWidth": true},
             {"$type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
           "children": [{"name": "Label", "components": [{"$type": "Text", "text": "안녕", "fontSize": 20}]},
                        {"name": "Row", "components": [{"$type": "LayoutElement", "preferredSize": [-1, 10]}]}]})");
  EXPECT_EQ(ScreenRect("Row"), (Rect{50, 56, 100, 10}));
  Get<Text>("Label")->text = "안녕하세요 반갑습니다";
  Step();
  EXPECT_EQ(ScreenRect("Label"), (Rect{50, 45, 100, 50}));
  // The two words no longer fit one line of 100, so the height is 5 + 50 + 4 + 10 + 5 = 74, and
  // the pivot keeps the top at 100.
  EXPECT_EQ(ScreenRect("Column"), (Rect{40, 26, 120, 74}));
  Named("Label")->SetActive(false);
  Step();
  // An inactive child takes its spacing with it: 5 + 10 + 5.
  EXPECT_EQ(ScreenRect("Column").height, 20);
}

TEST_F(LayoutTest, RowsShareSpareRoomAndGridsWrap) {
  Show(
      R"({"components": [{"$type": "HorizontalLayoutGroup", "childControlWidth": true, "childAlignment": "MiddleLeft"}],
           "children": [{"components": [{"$type": "LayoutElement", "preferredSize": [30, -1]}]},
                        {"name": "Rest", "components": [{"$type": "RectTransform", "sizeDelta": [500, 20]},
                                                        {"$type": "LayoutElement", "flexibleSize": [1, 0]}]}]},
          {"components": [{"$type": "GridLayoutGroup", "cellSize": [45, 20], "spacing": [10, 5]}],
           "children": [{"components": [{"$type": "UiImage"}]}, {"components": [{"$type": "UiImage"}]},
                        {"name": "Third", "components": [{"$type": "UiImage"}]}]})");
  // The group is 100 wide from x = 50; the first child takes 30 and Rest the other 70, whatever
  // its own width of 500 says.
  EXPECT_EQ(ScreenRect("Rest"), (Rect{80, 90, 70, 20}));
  // Two cells and a gap fill 45 + 10 + 45 = 100, so the third starts a row at 150 - 20 - 5 = 125,
  // its top.
  EXPECT_EQ(ScreenRect("Third"), (Rect{50, 105, 45, 20}));
}

TEST_F(LayoutTest, TheAspectFitterFitsOrCoversItsParent) {
  Show(
      R"({"name": "Photo", "components": [{"$type": "AspectRatioFitter", "aspectMode": "FitInParent", "aspectRatio": 2}]})");
  EXPECT_EQ(ScreenRect("Photo"), (Rect{0, 50, 200, 100}));
  Get<AspectRatioFitter>("Photo")->aspectMode = AspectMode::EnvelopeParent;
  Step();
  EXPECT_EQ(ScreenRect("Photo"), (Rect{-100, 0, 400, 200}));
}

TEST(TextLayoutTest, BreaksAtLineFeedsThenBetweenWordsThenAnywhere) {
  const auto lengths = [](std::string_view text) {
    std::vector<size_t> counts;
    for (const TextLine& line : LayOutText(text, {.fontSize = 10, .wrapWidth = 40}).lines)
      counts.push_back(line.characters.size());
    return counts;
  };
  EXPECT_THAT(lengths(""), testing::IsEmpty());
  // The carriage return is not counted, and the empty line between the feeds is kept.
  EXPECT_THAT(lengths("a\r\n\nb"), testing::ElementsAre(1, 0, 1));
  // The space at which the line breaks belongs to neither line.
  EXPECT_THAT(lengths("가나 다라마"), testing::ElementsAre(2, 3));
  EXPECT_THAT(lengths("가나다라마바"), testing::ElementsAre(4, 2));
}

TEST(FontDeathTest, TheFontIsUsedOnTheMainThreadOnly) {
#ifdef NDEBUG
  GTEST_SKIP() << "optimised builds do not check the thread";
#else
  // This style runs the test binary afresh for each death check instead of going on in a forked
  // copy, which matters because the checked statements start threads.
  testing::FLAGS_gtest_death_test_style = "threadsafe";
  const auto onAnotherThread = [](auto work) { std::thread(work).join(); };
  Font& font = Font::Get(FontStyle::Normal);  // Names the main thread, if nothing before did.
  const float advance = font.Advance('W');
  EXPECT_DEATH(onAnotherThread([] { Font::Get(FontStyle::Bold); }), "font was used on a thread other than the main");
  EXPECT_DEATH(onAnotherThread([&] { font.Advance('W'); }), "font was used on a thread other than the main");
  EXPECT_DEATH(onAnotherThread([&] { font.Draw('W', 16); }), "font was used on a thread other than the main");
  EXPECT_EQ(font.Advance('W'), advance) << "the main thread goes on as before";
#endif
}

}  // namespace
}  // namespace quorva::test
