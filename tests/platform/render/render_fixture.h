#pragma once

#include <fmt/core.h>

#include "platform/base/screen.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/register_types.h"
#include "platform/render/texture_2d.h"
#include "tests/support/near.h"
#include "tests/support/pixels/pixels.h"
#include "tests/support/scene/scene_test.h"

namespace quorva::test {

/// A 64 x 64 screen, and a camera at z = -5 that sees x and y from -1 to 1 on black.
class RenderTest : public SceneTest {
 protected:
  static constexpr int kSide = 64;

  RenderTest() {
    RegisterRenderTypes();
    Screen::SetSize(kSide, kSide);
    camera = Spawn(R"({"name": "Camera", "tag": "MainCamera", "position": [0, 0, -5],
                       "components": [{"$type": "Camera", "orthographic": true, "orthographicSize": 1}]})")
                 ->GetComponent<Camera>();
  }

  /// A unit quad that faces the camera. `material` is the rest of its JSON.
  Ref<MeshRenderer> Quad(Vec3 position, Color color, std::string_view shader = "Unlit",
                         std::string_view material = "") {
    const Ref<MeshRenderer> renderer = Spawn(fmt::format(R"({{"components": [
        {{"$type": "MeshFilter", "mesh": "builtin/quad"}},
        {{"$type": "MeshRenderer", "materials": [{{{}"shader": "shaders/{}"}}]}}]}})",
                                                         material.empty() ? "" : fmt::format("{}, ", material), shader))
                                           ->GetComponent<MeshRenderer>();
    renderer->GetTransform()->SetPosition(position);
    renderer->SharedMaterial()->SetMainColor(color);
    return renderer;
  }

  /// Red at the top left, green at the top right, blue at the bottom left and white at the bottom right.
  static Image Corners() {
    Image image(16, 16);
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) image.At(x, y) = y < 8 ? (x < 8 ? kRed : kGreen) : (x < 8 ? kBlue : kWhite);
    }
    return image;
  }

  /// Samples the centre of each quarter of a centred square, `side` being its fraction of the picture.
  static void ExpectCorners(const Picture& picture, float side = 1) {
    const float low = 0.5f - side / 4;
    const float high = 0.5f + side / 4;
    EXPECT_THAT(picture.AtFraction(low, high), Near(kRed));
    EXPECT_THAT(picture.AtFraction(high, high), Near(kGreen));
    EXPECT_THAT(picture.AtFraction(low, low), Near(kBlue));
    EXPECT_THAT(picture.AtFraction(high, low), Near(kWhite));
  }

  /// Runs a frame.
  Picture Draw() {
    Step();
    return Picture::OfScreen();
  }

  Pixel At(const Picture& picture, Vec3 world) { return picture.At(Vec2(camera->WorldToScreenPoint(world))); }

  Ref<Camera> camera;
};

constexpr Color kPureRed{1, 0, 0, 1};
constexpr Color kPureGreen{0, 1, 0, 1};
constexpr Color kPureBlue{0, 0, 1, 1};

}  // namespace quorva::test
