/*
 * Gives rendering tests a session on a 180 by 320 screen, with helpers that spawn shapes and read
 * pixels. A test typically calls Track, spawns what it needs, then takes NextPicture and looks at
 * points from OnScreen.
 */
#pragma once

#include "ar/rendering/register_types.h"
#include "ar/session/ar_camera_manager.h"
#include "platform/base/screen.h"
#include "tests/support/pixels/pixels.h"
#include "tests/support/session/session_test.h"

namespace quorva::ar {

inline constexpr const char* kFront =
    R"({"ARCameraType": "GoogleARCore_Front", "CameraDirection": "FrontFacing", "AugmentedFaceMode": "Mesh"})";

/// A small screen, in an empty room.
class ViewTest : public test::SessionTest {
 protected:
  ViewTest() {
    RegisterRenderingTypes();
    Screen::SetSize(180, 320);
    ChangePhone(R"({"room": {"furnished": false}})");
  }

  void Track(std::string_view settings = "{}") {
    Restart(settings);
    // Tracking needs a moment after a restart; the session tests wait the same 0.3 seconds before
    // they expect it.
    StepSeconds(0.3f);
  }

  /// One of the built-in meshes, with these fields of a material.
  Ref<SceneObject> SpawnShape(std::string_view mesh, Vec3 position, float size, std::string_view material) {
    const Ref<SceneObject> shape = Spawn(fmt::format(
        R"({{"components": [{{"$type": "MeshFilter", "mesh": "builtin/{}"}},
                            {{"$type": "MeshRenderer", "materials": [{}]}}]}})",
        mesh, material));
    shape->GetTransform()->SetPosition(position);
    shape->GetTransform()->SetLocalScale(Vec3(size));
    return shape;
  }

  Ref<SceneObject> SpawnRedCube(Vec3 position, float size) {
    return SpawnShape("cube", position, size, R"({"shader": "shaders/Unlit", "colors": {"_Color": "#FF0000"}})");
  }

  test::Picture NextPicture() {
    // The step draws whatever changed since the last picture. Each call therefore moves time on by
    // a frame, which matters to effects that fade.
    Step();
    return test::Picture::OfScreen();
  }

  // Needs a current AR camera and uses its pose at the time of the call, so points have to be
  // worked out again after the phone moves.
  static Vec2 OnScreen(Vec3 world) { return ARCameraManager::ARCamera()->WorldToScreenPoint(world); }
};

}  // namespace quorva::ar
