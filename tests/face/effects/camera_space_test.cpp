/*
 * Checks the components that place objects by the AR camera: quads that fill or fit the view,
 * points held at a place on the screen, a follower, and a helper that moves a part into the
 * capture rig. Objects are spawned from JSON, and the tests then read the parent and the local
 * transform that the components gave them. Parts that leave their authored parent for the camera
 * or the root must still end with their mask. The platform is shared state that one test changes
 * and the fixture puts back.
 */
#include "face/effects/camera_space.h"

#include "capture/register_types.h"
#include "capture/rig/photographing_manager.h"
#include "face/effects/register_types.h"
#include "platform/host/application.h"
#include "platform/scene/instantiate.h"
#include "tests/support/near.h"
#include "tests/support/session/session_test.h"

namespace quorva::face {
namespace {

using test::Near;

class CameraSpace : public test::SessionTest {
 protected:
  CameraSpace() {
    RegisterEffectTypes();
    ChangePhone(R"({"face": {"present": false}})");
    EXPECT_EQ(Restart(R"({"ARCameraType": "GoogleARCore_Front", "CameraDirection": "FrontFacing"})"), "");
    // Taken after the restart, so that it is the camera of the session under test.
    camera = ar::ARCameraManager::ARCamera();
  }

  // Puts the platform back even when a check has failed, so that a mirrored view does not reach a
  // later test.
  ~CameraSpace() override { Application::Current().platform = RuntimePlatform::LinuxPlayer; }

  /// The view's width and height at a distance.
  Vec2 ViewAt(float distance) {
    // The field of view is vertical, so the width is the height times the aspect. With 60 degrees
    // and an aspect of 0.5, a distance of 0.15 gives a height of about 0.173 and a width of about
    // 0.087.
    return Vec2(2 * distance * std::tan(glm::radians(camera->fieldOfView / 2))) * Vec2(camera->Aspect(), 1);
  }

  Ref<Camera> camera;
};

TEST_F(CameraSpace, QuadsCoverTheViewAndPointsKeepTheirPlaceHoweverTheCameraTurns) {
  // The expected depths rest on these planes: 0.15 is 0.05 beyond the near one, and Middle's 0.4
  // is 0.1 plus its ZOffset of 0.3.
  camera->nearClipPlane = 0.1f;
  camera->farClipPlane = 20;
  Spawn(R"({"children": [
      {"name": "Near", "components": [{"$type": "FullScreenQuad"}]},
      {"name": "Far", "components": [{"$type": "FullScreenQuad", "type": "FAR", "offset": 3}]},
      {"name": "Fit", "components": [{"$type": "ScreenFitQuad", "rect": [0.5, 0.5, 1, 1], "matchMode": "Mix"}]},
      {"name": "Corner", "components": [{"$type": "ScreenFitQuad", "rect": [0, 0, 0.2, 0.1], "pivot": [1, 0]}]},
      {"name": "Middle", "components": [{"$type": "SetScreenPosition", "Position": [0.5, 0.5], "ZOffset": 0.3}]}]})");
  camera->GetTransform()->SetRotation(Euler(10, 30, 0));
  Step(2);
  EXPECT_EQ(Get("Near")->Parent(), camera->GetTransform());
  EXPECT_THAT(Get("Near")->LocalPosition(), Near(Vec3(0, 0, 0.15f)));
  EXPECT_THAT(Get("Far")->LocalPosition(), Near(Vec3(0, 0, 20), 1e-3f)) << "the offset is only for the near plane";
  EXPECT_THAT(Vec2(Get("Near")->LocalScale()), Near(ViewAt(0.15f) * 1.1f));
  EXPECT_THAT(Get("Fit")->LocalPosition(), Near(Vec3(0, 0, 0.15f)));
  EXPECT_THAT(Vec2(Get("Fit")->LocalScale()), Near(ViewAt(0.15f)));
  EXPECT_THAT(Get("Fit")->Forward(), Near(Vec3(0, 0, -1), 1e-4f)) << "turned once, in the world";
  // LocalPosition is the quad's centre, so half its size is added to the view's corner: 0.1 and
  // 0.05 of this width. The vertical half uses the width as well, not the view's height.
  const float width = ViewAt(0.15f).x;
  // Pivot (1, 0) puts the quad's left bottom corner on the view's; it spans 0.2 by 0.1 of the view's width. (A
  // phone's mirror image puts that corner at the right.)
  EXPECT_THAT(Get("Corner")->LocalPosition(),
              Near(Vec3(-width / 2 + 0.1f * width, -ViewAt(0.15f).y / 2 + 0.05f * width, 0.15f)));
  EXPECT_THAT(Get("Middle")->LocalPosition(), Near(Vec3(0, 0, 0.4f)));
  camera->GetTransform()->SetRotation(Euler(-20, 70, 5));
  Step();
  EXPECT_THAT(Get("Middle")->LocalPosition(), Near(Vec3(0, 0, 0.4f), 1e-4f));
  EXPECT_GT(Get("Fit")->LocalScale().x, 0);
  Application::Current().platform = RuntimePlatform::Android;
  Step();
  EXPECT_LT(Get("Fit")->LocalScale().x, 0) << "mirrored on a phone";
  EXPECT_THAT(Get("Fit")->LocalPosition(), Near(Vec3(0, 0, 0.15f)));
}

TEST_F(CameraSpace, WhatLeavesTheMasksHierarchyDiesWithTheMask) {
  AddResource("mask.json",
              R"({"name": "Mask", "components": [{"$type": "ChildObjectLifeCycleController", "isUseDisable": true}],
      "children": [{"name": "Frame", "components": [{"$type": "ScreenFitQuad"}]},
                   {"name": "Tail", "position": [0, 0, 1], "components": [{"$type": "FallowTarget", "target": "Mask"}]},
                   {"name": "Stays"}]})");
  const AssetRef<Template> mask = Resources::Require<Template>("mask");
  // Reset acts on the template's controller before the copy is made; the worn copy gets no such
  // call, yet it is the copy whose parts must die.
  mask->Root()->GetComponent<ChildObjectLifeCycleController>()->Reset();
  const Ref<SceneObject> worn = Instantiate(mask);
  Step();
  EXPECT_EQ(Get("Frame")->Parent(), camera->GetTransform());
  EXPECT_FALSE(Get("Tail")->Parent()) << "at the root";
  // Tail stood at (0, 0, 1) with the mask at the origin, so it keeps that distance and lands at
  // (1, 0, 1).
  worn->GetTransform()->SetPosition({1, 0, 0});
  Step();
  EXPECT_THAT(Get("Tail")->Position(), Near(Vec3(1, 0, 1)));
  // Frame is no longer a child of the mask, so its own active flag has to be cleared by the
  // controller, and at once, without a step.
  worn->SetActive(false);
  EXPECT_FALSE(Named("Frame")->ActiveSelf());
  Destroy(worn);
  Step();
  // Named throws when no object has the name, which is how the test sees that a part is gone.
  EXPECT_THROW(Named("Frame"), Error);
  EXPECT_THROW(Named("Tail"), Error);
}

TEST_F(CameraSpace, APartCanMoveIntoTheCaptureRig) {
  capture::RegisterTypes();
  // The rig is spawned first because the helper below looks for its parent in it.
  Spawn(R"({"template": "capture/photographing_rig"})");
  Spawn(
      R"({"name": "Paws", "components": [{"$type": "PhotographingParentHelper", "parent": "StickerCamera", "worldPositionStays": true}]})");
  EXPECT_EQ(Get("Paws")->Parent(), capture::PhotographingManager::Instance->mainCamera()->GetTransform());
  TakeErrors();
}

}  // namespace
}  // namespace quorva::face
