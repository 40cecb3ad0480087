/*
 * Hides an object's renderers and canvases at start, then lets a once-a-second task test the
 * camera's view of it and switch them when the answer changes. Start gathers the components and
 * the camera before it launches that task; disabling stops the task and enabling launches it
 * again. The test goes through viewport, distance and finally the angle to the marker that
 * SetForwardVector places.
 */
#include "positioning/client/content/ar_object.h"

#include "platform/base/log.h"
#include "positioning/client/configs.h"

namespace quorva::positioning {

void ArObject::Start() {
  mMainCamera = Camera::Main();
  mRenderers = Owner()->GetComponentsInChildren<Renderer>();
  mCanvas = Owner()->GetComponentsInChildren<Canvas>();
  // Everything is hidden to agree with isVisible, which begins false, so the first positive look
  // is a change and calls Show.
  for (const Ref<Renderer>& renderer : mRenderers) {
    renderer->SetEnabled(false);
    LogInfo(">> renderer check : {}", false);
  }
  for (const Ref<Canvas>& canvas : mCanvas) canvas->SetEnabled(false);
  started_ = true;
  check_ = StartTask(CheckVisibleAsync());
  LogInfo(">> ArObject Start!");
}

void ArObject::OnEnable() {
  // Until Start has run there is nothing gathered to switch, so the first launch is left to it;
  // the IsRunning test prevents a second loop beside a live one.
  if (started_ && mMainCamera && !check_.IsRunning()) check_ = StartTask(CheckVisibleAsync());
}

void ArObject::OnDisable() { check_.Stop(); }

void ArObject::OnDestroy() {
  check_.Stop();
  if (mForwardObject) Destroy(mForwardObject);
  LogInfo(">> ArObject OnDestroy!");
}

void ArObject::Show(bool visible) {
  const Ref<Transform> parent = GetTransform()->Parent();
  const std::string parentName = parent ? parent->Name() : "";
  for (const Ref<Renderer>& renderer : mRenderers) {
    if (!renderer) continue;
    renderer->SetEnabled(visible);
    LogInfo(">> CheckVisibleAsync obj : {}/{}", parentName, visible);
  }
  for (const Ref<Canvas>& canvas : mCanvas) {
    if (!canvas) continue;
    canvas->SetEnabled(visible);
    LogInfo(">> CheckVisibleAsync canvas : {}/{}", parentName, visible);
  }
}

Task ArObject::CheckVisibleAsync() {
  while (true) {
    const bool looking = IsCameraLookingAt();
    if (looking != isVisible) Show(looking);
    isVisible = looking;
    co_await Seconds(1);
  }
}

void ArObject::SetForwardVector(Vec3 direction) {
  if (mForwardObject) Destroy(mForwardObject);
  mForwardObject = SceneObject::Create("Forward", GetTransform());
  // The marker stands one unit along the direction in local axes, so its world position follows
  // the object's rotation and gives the current facing.
  mForwardObject->GetTransform()->SetLocalPosition(Normalized(direction));
  mForwardObject->GetTransform()->SetLocalRotation(Quat());
}

bool ArObject::IsCameraLookingAt() {
  if (!mMainCamera) return false;
  const Vec3 position = GetTransform()->Position();
  const Vec3 view = mMainCamera->WorldToViewportPoint(position);
  // The z test rejects points behind the camera, whose x and y alone could pass. Written as a
  // negated conjunction, it also rejects NaN.
  if (!(view.x > 0 && view.x < 1 && view.y > 0 && view.y < 1 && view.z > 0)) {
    LogInfo(">> ar obj error camera view : {}/{}/{}/{}", Name(), view.z, view.x, view.y);
    return false;
  }
  const Vec3 camera = mMainCamera->GetTransform()->Position();
  if (Distance(position, camera) > Configs::arObjectDistance) {
    LogInfo(">> ar obj error distance : {}", Name());
    return false;
  }
  if (!mForwardObject) {
    LogInfo(">> ar obj error mForwardObject : {}", Name());
    // Without a marker there is no facing to compare, so being in view and in range is enough.
    return true;
  }
  // Dropping y compares headings only; a camera held higher or lower than the object does not
  // change the angle.
  const auto flat = [](Vec3 v) { return Vec3(v.x, 0, v.z); };
  const Vec3 toCamera = flat(camera - position);
  const Vec3 facing = flat(mForwardObject->GetTransform()->Position() - position);
  float angle = Angle(toCamera, facing);
  LogInfo(">> IsCameraLookingAt angle : {}", angle);
  // An angle of 170 becomes min(170, 10) = 10, while 90, seen edge-on, stays 90 and is the largest
  // possible result.
  angle = std::min(angle, std::abs(180 - angle));  // From behind counts as from in front.
  LogInfo(">> ar obj ok : {}/{}/{}", angle, Configs::arObjectAngle, Name());
  return angle < Configs::arObjectAngle;
}

}  // namespace quorva::positioning
