/*
 * Draws lines and world labels on a simulated phone and judges them by the pixels of the finished
 * frame. A test places a template, changes it through its component and asks for the next picture,
 * which runs a frame first so that the change can show. The main camera turns world points into
 * screen points, which are then probed singly or measured as a run of one colour, while labels are
 * gathered into a box of ink. Colours are compared with a tolerance, since edges and blending
 * shift them. Sizes in pixels hold for the small screen that the fixture sets.
 */
#include "platform/base/screen.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/line_renderer.h"
#include "platform/ui/register_types.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/world_text.h"
#include "tests/support/near.h"
#include "tests/support/phone/phone_test.h"
#include "tests/support/pixels/pixels.h"

namespace quorva::test {
namespace {

using testing::Not;

constexpr Pixel kMagenta{255, 0, 255, 255};
constexpr Pixel kCyan{0, 255, 255, 255};
constexpr Pixel kYellow{255, 255, 0, 255};

/// The pixels of one colour, as a box on the screen.
struct Ink {
  // The limits start inside out, so that the first pixel found sets both. With no pixel found they
  // stay so, and the box means nothing while count is 0.
  Vec2 min{1e9f};
  Vec2 max{-1e9f};
  int count = 0;

  // Both limits are pixels that belong to the ink, hence the 1: from 10 to 12 is 3 pixels wide.
  Vec2 Size() const { return max - min + 1.0f; }
  Vec2 Center() const { return (min + max) / 2.0f; }
};

/// The simulated phone in the room of room.json, looking down at the floor around (0, 0, 1.5), on a small screen.
class LinesAndLabels : public PhoneTest {
 protected:
  // The UI types come first, since a template such as pin holds a WorldText, whose type must be
  // known when it is loaded.
  LinesAndLabels() {
    RegisterUiTypes();
    Graphics::SetDrawsFrames(true);
    Screen::SetSize(360, 640);
    Resources::AddFolder(SCENE_FOLDER);
    LoadScene(Resources::Require<SceneAsset>("room"));
    StepSeconds(0.3f);
  }

  /// A copy of the template of that name in this folder.
  static Ref<SceneObject> Place(const std::string& name) { return Instantiate(Resources::Require<Template>(name)); }

  /// Runs a frame, and keeps its picture in the build folder for a person to look at.
  Picture NextPicture(const std::string& name) {
    // The frame runs before the screen is read, so the saved file and the returned picture both
    // show it.
    Step();
    Graphics::SaveScreenshot(std::filesystem::path(PICTURE_FOLDER) / (name + ".png"));
    return Picture::OfScreen();
  }

  static Vec2 OnScreen(Vec3 world) { return Vec2(Camera::Main()->WorldToScreenPoint(world)); }
  static Pixel At(const Picture& picture, Vec3 world) { return picture.At(OnScreen(world)); }

  /// How many pixels of that colour run up and down the screen through the point.
  static int Thickness(const Picture& picture, Vec2 point, Pixel color) {
    int count = 0;
    for (const int step : {1, -1}) {
      // Counts up from the point's own pixel, then down from the one below it, so that this pixel
      // counts once. With ink on rows 98 to 102 and the point on row 100, the first pass finds 3
      // and the second 2, together 5. A pass ends at the first pixel of another colour or at the
      // screen's edge.
      for (int y = FloorToInt(point.y) + (step < 0 ? -1 : 0); y >= 0 && y < Screen::Height(); y += step) {
        if (!testing::Value(picture.At(FloorToInt(point.x), y), Near(color, 40))) break;
        ++count;
      }
    }
    return count;
  }

  static Ink InkOf(const Picture& picture, Pixel color) {
    Ink ink;
    for (int y = 0; y < Screen::Height(); ++y) {
      for (int x = 0; x < Screen::Width(); ++x) {
        // Pixels on a soft edge that differ by more than the tolerance are left out, so the box
        // and the count cover the solid part of the ink.
        if (!testing::Value(picture.At(x, y), Near(color, 40))) continue;
        ink.min = glm::min(ink.min, Vec2(x, y));
        ink.max = glm::max(ink.max, Vec2(x, y));
        ++ink.count;
      }
    }
    return ink;
  }
};

// The magenta course follows its object and the cyan path keeps to world points. Besides points on
// a line, points a little off it are probed, so that a line drawn too wide fails too.
TEST_F(LinesAndLabels, RouteLinesLieOnTheFloorInTheirObjectsSpaceOrTheWorlds) {
  const Ref<SceneObject> routes = Place("routes");
  const Ref<Transform> map = Get("Map");

  // The course turns and doubles with its map: from (0.25, 0.01, 1.9) to (0.25, 0.01, 1.5), then to (0.45, 0.01, 1.5).
  const Picture picture = NextPicture("routes");
  EXPECT_THAT(At(picture, {0.25f, 0.01f, 1.75f}), Near(kMagenta));
  EXPECT_THAT(At(picture, {0.37f, 0.01f, 1.5f}), Near(kMagenta));
  EXPECT_THAT(At(picture, {0.1f, 0.01f, 1.75f}), Not(Near(kMagenta, 60)));
  EXPECT_THAT(At(picture, {0.37f, 0.01f, 1.62f}), Not(Near(kMagenta, 60)));
  EXPECT_THAT(At(picture, {-0.375f, 0.01f, 1.5f}), Near(kCyan));
  EXPECT_THAT(At(picture, {-0.2f, 0.01f, 1.5f}), Not(Near(kCyan, 60)));

  // The corner of the course goes from x 0.25 to x 0.05, so its first leg must show there and be
  // gone from its old place. Moving the path's object must leave the cyan line where it was.
  map->SetPosition({0.05f, 0, 1.5f});
  Get("Path")->SetPosition({0, 0, 0});
  const Picture moved = NextPicture("routes_moved");
  EXPECT_THAT(At(moved, {0.05f, 0.01f, 1.75f}), Near(kMagenta));
  EXPECT_THAT(At(moved, {0.25f, 0.01f, 1.75f}), Not(Near(kMagenta, 60)));
  EXPECT_THAT(At(moved, {-0.375f, 0.01f, 1.5f}), Near(kCyan));

  const Ref<LineRenderer> course = Get<LineRenderer>("Course");
  course->useWorldSpace = true;
  EXPECT_EQ(NextPicture("routes_course_in_world").Count(kMagenta), 0) << "its points now lie about the world's origin";
  EXPECT_THAT(routes->GetComponentsInChildren<LineRenderer>(), testing::SizeIs(2));
}

TEST_F(LinesAndLabels, ChangedPositionsWidthsAndMaterialsShowInTheNextPicture) {
  const Ref<LineRenderer> line = Place("route")->GetComponent<LineRenderer>();
  // The floor's own colour is read at x 0.2, which the line does not reach until it gets its third
  // point.
  const Pixel floor = At(NextPicture("route_none"), {0.2f, 0.01f, 1.5f});
  const Vec3 middle{-0.2f, 0.01f, 1.5f};
  EXPECT_THAT(At(NextPicture("route"), middle), Near(kWhite));

  ASSERT_EQ(line->PositionCount(), 2);
  line->SetPositionCount(3);
  EXPECT_EQ(line->GetPosition(2), Vec3(0));
  line->SetPosition(2, {0.4f, 0.01f, 1.5f});
  // The first leg now slants: (-0.2, 1.65) in x and z lies halfway from the new start to (0, 1.5),
  // and the old middle at z 1.5 is bare floor again.
  line->SetPosition(0, {-0.4f, 0.01f, 1.8f});
  Picture picture = NextPicture("route_changed");
  EXPECT_THAT(At(picture, {0.2f, 0.01f, 1.5f}), Near(kWhite));
  EXPECT_THAT(At(picture, {-0.2f, 0.01f, 1.65f}), Near(kWhite));
  EXPECT_THAT(At(picture, middle), Near(floor, 30));
  // With three points the valid indexes are 0 to 2, so these are the nearest ones outside on
  // either side.
  EXPECT_THROW(line->SetPosition(3, {}), Error);
  EXPECT_THROW(line->GetPosition(-1), Error);

  // Across the view, where the ribbon's width stands up on the screen.
  line->SetPositions({{-0.4f, 0.01f, 1.5f}, {0.4f, 0.01f, 1.5f}});
  const Vec2 center = OnScreen({0, 0.01f, 1.5f});
  const int thin = Thickness(NextPicture("route_across"), center, kWhite);
  line->widthMultiplier = 3;
  const int wide = Thickness(NextPicture("route_wide"), center, kWhite);
  EXPECT_GE(thin, 3);
  // Thickness comes in whole pixels, so an error of one pixel in the thin line grows to three when
  // tripled.
  EXPECT_NEAR(wide, 3 * thin, 3);

  line->widthMultiplier = 1;
  line->startWidth = 0.01f;
  line->endWidth = 0.09f;
  line->startColor = Color(1, 0, 0, 1);
  line->endColor = Color(0, 0, 1, 1);
  picture = NextPicture("route_ends");
  const Vec3 nearStart{-0.3f, 0.01f, 1.5f};
  const Vec3 nearEnd{0.3f, 0.01f, 1.5f};
  // An eighth of the way along, a straight blend keeps 7/8 of the nearer end's colour: about 223
  // of 255, well above 180.
  EXPECT_GT(At(picture, nearStart).r, 180);
  EXPECT_GT(At(picture, nearEnd).b, 180);
  // The colour changes along the line but not across it, so the pixel at the point itself serves
  // as the colour to count.
  EXPECT_NEAR(Thickness(picture, OnScreen(nearEnd), At(picture, nearEnd)),
              4.0f * Thickness(picture, OnScreen(nearStart), At(picture, nearStart)), 4)
      << "an eighth of the way from either end: 0.02 and 0.08 wide";

  line->startColor = line->endColor = Color::White();
  // Two materials draw the same line twice, the second over the first. Half of green and half of
  // magenta give 127.5 in every channel, hence the grey of 128.
  line->SetSharedMaterials({Material::Create("Transparent"), Material::Create("Transparent")});
  line->SharedMaterials()[0]->SetMainColor(Color(0, 1, 0, 1));
  line->SharedMaterials()[1]->SetMainColor(Color(1, 0, 1, 0.5f));
  const Pixel blended = At(NextPicture("route_materials"), nearEnd);
  EXPECT_THAT(blended, Near({128, 128, 128, 255}, 4)) << "green, and half magenta over it";
  // Only the former second material stays, so SharedMaterial now gives that one, and no green lies
  // under it.
  line->SetSharedMaterials({line->SharedMaterials()[1]});
  line->SharedMaterial()->SetMainColor(Color(0, 1, 1, 1));
  EXPECT_THAT(At(NextPicture("route_material_swapped"), nearEnd), Near(kCyan));

  line->SetEnabled(false);
  EXPECT_THAT(At(NextPicture("route_disabled"), nearEnd), Near(floor, 30));
}

TEST_F(LinesAndLabels, AKoreanLabelStandsOverTheFloorInItsMaterial) {
  const Ref<SceneObject> pin = Place("pin");
  const Ref<WorldText> label = pin->GetComponentInChildren<WorldText>();
  ASSERT_TRUE(label);
  const Vec2 origin = OnScreen(label->GetTransform()->Position());

  const Ink centered = InkOf(NextPicture("label"), kYellow);
  ASSERT_GT(centered.count, 200);
  EXPECT_THAT(centered.Center(), Near(origin, 4.0f));
  EXPECT_GT(centered.Size().x, 2.5f * centered.Size().y) << "three syllables side by side";
  // The share of the box that is ink: solid rectangles would come near 1, and stray specks near 0.
  const float filled = static_cast<float>(centered.count) / (centered.Size().x * centered.Size().y);
  EXPECT_GT(filled, 0.15f);
  EXPECT_LT(filled, 0.7f) << "glyphs, not boxes";

  label->SetText("가나다");
  const Ink other = InkOf(NextPicture("label_changed"), kYellow);
  EXPECT_GT(std::abs(other.count - centered.count), centered.count / 10) << "each syllable is its own glyph";

  label->alignment = TextAnchor::LowerLeft;
  const Ink lowerLeft = InkOf(NextPicture("label_lower_left"), kYellow);
  // The anchor names the corner of the text that sits on the label's position. With LowerLeft the
  // ink starts at that x and lies above that y, as y grows upwards; it may begin a little higher,
  // because glyphs need not reach the bottom of their line.
  EXPECT_NEAR(lowerLeft.min.x, origin.x, 4);
  EXPECT_GT(lowerLeft.min.y, origin.y - 2);
  EXPECT_LT(lowerLeft.min.y, origin.y + centered.Size().y / 2);
  label->alignment = TextAnchor::UpperRight;
  const Ink upperRight = InkOf(NextPicture("label_upper_right"), kYellow);
  EXPECT_NEAR(upperRight.max.x, origin.x, 4);
  EXPECT_LT(upperRight.max.y, origin.y + 2);

  label->alignment = TextAnchor::MiddleCenter;
  label->fontSize = 0.2f;
  label->SetText("경복궁\n근정전");
  const Ink large = InkOf(NextPicture("label_large"), kYellow);
  // Three syllables in a line again, at twice the size, give twice the width. Two lines of twice
  // the height make 4, and the space between them brings it above 4.5.
  EXPECT_NEAR(large.Size().x / centered.Size().x, 2, 0.15f);
  EXPECT_GT(large.Size().y, 4.5f * centered.Size().y) << "two lines, each twice as high";
  EXPECT_THAT(large.Center(), Near(origin, 6.0f));

  const AssetRef<Material> blue = Material::Create("Transparent");
  blue->SetMainColor(Color(0, 0, 1, 1));
  // White leaves the material's colour untinted, so the ink should be as blue as the material.
  label->color = Color::White();
  label->SetSharedMaterial(blue);
  const Picture swapped = NextPicture("label_blue");
  EXPECT_EQ(InkOf(swapped, kYellow).count, 0);
  EXPECT_NEAR(InkOf(swapped, kBlue).count, large.count, large.count / 10);
}

TEST_F(LinesAndLabels, ALabelIsMadeAgainWhenTheAtlasStartsAfresh) {
  Place("pin");
  const Ink before = InkOf(NextPicture("label_before_afresh"), kYellow);
  ASSERT_GT(before.count, 200);

  GlyphAtlas& atlas = UiSystem::Get().atlas;
  const int generation = atlas.Generation();
  // New characters at the largest size use up the atlas until it starts a new generation. The
  // places that the label's mesh knew for its glyphs no longer hold then, so it has to be built
  // again before the next picture.
  for (char32_t character = U'一'; atlas.Generation() == generation; ++character) {
    atlas.Glyph(FontStyle::Normal, Font::kLargestPixelSize, character);
  }
  const Ink after = InkOf(NextPicture("label_after_afresh"), kYellow);
  // The same glyphs in the same place must give the same ink to the pixel. The check for 200
  // pixels above keeps two empty pictures from passing as equal.
  EXPECT_EQ(after.count, before.count);
  EXPECT_EQ(after.min, before.min);
  EXPECT_EQ(after.max, before.max);
}

}  // namespace
}  // namespace quorva::test
