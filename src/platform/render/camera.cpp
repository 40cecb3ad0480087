/*
 * Draws one camera's view of the scene, from gathering draw calls to applying image effects.
 * `Render` has `Collect` build a sorted queue, which `Draw` then plays into the target between the
 * command buffers, and the effects finally rework that target in place. Listeners and drawables
 * are called along the way, so `rendering_` bars a nested render of the same camera. Enabling and
 * disabling keep the render system's list up to date, from which `Main` and `All` read.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <tuple>

#include "platform/render/drawable.h"
#include "platform/render/gl_worker.h"
#include "platform/render/graphics.h"
#include "platform/render/lighting.h"
#include "platform/render/render_system.h"
#include "platform/render/skybox.h"
#include "platform/render/view.h"

namespace quorva {
namespace {

/// Where a call goes in the drawing order, worked out once for each call: its material's queue can take a look-up of a
/// property by name.
struct SortKey {
  bool opaque;
  std::tuple<int, int, float> order;  ///< Sorting order, queue and depth: opaque calls nearest first, others farthest.
};

SortKey KeyOf(const DrawCall& call, const Mat4& worldToCamera) {
  const float z = TransformPoint(worldToCamera, call.center).z;
  // The view runs along -z, so this is the distance in front. A NaN would break the ordering that
  // the sort needs, so a depth that is not finite counts as 0.
  const float away = std::isfinite(z) ? -z : 0;
  const int queue = call.material->DrawnQueue(call.overrides.get());
  if (queue <= kLastOpaqueQueue) return {true, {0, queue, away}};
  // Negating the distance turns the order round: calls 5 and 20 away get -5 and -20, so the
  // farther one is drawn first. The sorting order counts only here; opaque calls get 0 in its
  // place.
  return {false, {call.sortingOrder, queue, -away}};
}

/// Opaque calls go nearest first, so that hidden fragments are never shaded. Calls equal in all keep their order.
size_t Sort(DrawList& calls, const Mat4& worldToCamera) {
  std::vector<std::pair<SortKey, size_t>> keys;
  keys.reserve(calls.size());
  // Sorting small keys with indices leaves the calls where they are until each is moved once, into
  // its final place.
  for (size_t i = 0; i < calls.size(); ++i) keys.emplace_back(KeyOf(calls[i], worldToCamera), i);
  std::ranges::stable_sort(keys, [](const auto& a, const auto& b) {
    if (a.first.opaque != b.first.opaque) return a.first.opaque;
    return a.first.order < b.first.order;
  });
  DrawList sorted;
  sorted.reserve(calls.size());
  for (const auto& key : keys) sorted.push_back(std::move(calls[key.second]));
  calls = std::move(sorted);
  return static_cast<size_t>(std::ranges::count_if(keys, [](const auto& key) { return key.first.opaque; }));
}

}  // namespace

Ref<Camera> Camera::Main() {
  for (const Ref<Camera> camera : RenderSystem::Get().cameras.Snapshot()) {
    if (camera->Owner()->Tag() == "MainCamera") return camera;
  }
  return nullptr;
}

std::vector<Ref<Camera>> Camera::All() {
  std::vector<Ref<Camera>> cameras = RenderSystem::Get().cameras.Snapshot();
  std::ranges::stable_sort(cameras, {}, [](Ref<Camera> camera) { return camera->depth; });
  return cameras;
}

void Camera::Render() {
  // A refused nested call throws before `finish` exists, so it does not clear the flag of the
  // render that is still running.
  if (std::exchange(rendering_, true)) Fail("a camera cannot render from within its own render");
  // Drawn outside the frame's drawing as well, for a photo: the GL worker's writes wait for all of it.
  const GlWorker::Drawing drawing;
  // The culling state is read before any listener runs and put back on every way out, including
  // the early return and exceptions.
  const ScopeExit finish([this, inverted = Graphics::InvertCulling()] {
    rendering_ = false;
    Graphics::SetInvertCulling(inverted);
  });

  CallEnabled<CameraListener>(*this, [](CameraListener& listener) { listener.OnPreRender(); });
  const Queue queue = Collect();
  // Code run while collecting may have destroyed the camera; its queue is then unsorted and must
  // not be drawn.
  if (!IsAlive()) return;
  const AssetRef<RenderTexture> target = targetTexture ? targetTexture : Graphics::ScreenTarget();
  Draw(queue, target);
  CallEnabled<CameraListener>(*this, [](CameraListener& listener) { listener.OnPostRender(); });
  ApplyImageEffects(target);
  RenderSystem::Get().cameraRendered.Emit(Ref<Camera>(this));
}

void Camera::AddCommandBuffer(CameraEvent event, std::shared_ptr<const CommandBuffer> buffer) {
  if (!buffer) Fail("there is no command buffer to add");
  commandBuffers_.emplace_back(event, std::move(buffer));
}

void Camera::RemoveCommandBuffer(CameraEvent event, const std::shared_ptr<const CommandBuffer>& buffer) {
  // Erases every matching pair, so a buffer added twice for this event goes entirely, while its
  // entries for other events stay.
  std::erase(commandBuffers_, std::pair(event, buffer));
}

void Camera::OnEnable() { RenderSystem::Get().cameras.Add(this); }

void Camera::OnDisable() { RenderSystem::Get().cameras.Remove(this); }

Camera::Queue Camera::Collect() {
  const auto forEachInMask = [this](const auto& action) {
    RenderSystem::Get().drawables.ForEach([&](Drawable& drawable) {
      if (IsAlive() && cullingMask.Contains(drawable.Owner()->Layer())) action(drawable);
    });
  };
  Queue queue;
  DrawList& calls = queue.calls;
  // All drawables prepare before the first one submits, so what one submits can rely on the
  // preparation of the others.
  forEachInMask([&](Drawable& drawable) { drawable.Prepare(*this); });
  forEachInMask([&](Drawable& drawable) { drawable.Submit(*this, calls); });
  // Must come before sorting, which reads each call's material.
  std::erase_if(calls, [](const DrawCall& call) { return !call.mesh || !call.material; });
  if (IsAlive()) queue.opaqueCount = Sort(calls, WorldToCameraMatrix());
  return queue;
}

void Camera::Clear(View& view, RenderTexture& target) {
  if (clearFlags == ClearFlags::Nothing) return;
  if (clearFlags == ClearFlags::Depth) return target.Surface().ClearDepth();
  target.Clear(backgroundColor);

  const Ref<Skybox> skybox = GetComponent<Skybox>();
  if (clearFlags == ClearFlags::Skybox && skybox && skybox->Enabled()) view.Cover(skybox->Backdrop(*this));
}

void Camera::Draw(const Queue& queue, const AssetRef<RenderTexture>& target) {
  View view(target, WorldToCameraMatrix(), ProjectionMatrix());
  Lighting::Get().Apply(view, GetTransform()->Position());
  Clear(view, *target);

  const std::span<const DrawCall> calls = queue.calls;
  RunCommandBuffers(CameraEvent::BeforeOpaque, target);
  for (const DrawCall& call : calls.first(queue.opaqueCount)) view.Draw(call);
  // Taken between the two groups, so the texture holds no transparent depth and is ready for the
  // `AfterOpaque` buffers and the transparent calls.
  if (rendersDepthTexture) PublishDepth(*target);
  RunCommandBuffers(CameraEvent::AfterOpaque, target);
  for (const DrawCall& call : calls.subspan(queue.opaqueCount)) view.Draw(call);
  RunCommandBuffers(CameraEvent::AfterTransparent, target);
}

void Camera::RunCommandBuffers(CameraEvent event, const AssetRef<RenderTexture>& target) const {
  for (const auto& entry : commandBuffers_) {
    if (entry.first == event) Guarded("A command buffer", [&] { entry.second->Execute(target); });
  }
}

void Camera::PublishDepth(RenderTexture& target) {
  if (!depthTexture_) depthTexture_ = MakeAsset<DepthTexture>();
  depthTexture_->CopyFrom(target);
  const Mat4 unproject = glm::inverse(ProjectionMatrix());
  Shader::Globals().SetTexture("_CameraDepthTexture", depthTexture_);
  // These four turn a clip depth d back into camera-space z, as (x d + y) / (z d + w). With a
  // perspective from 1 to 3 they are 0, -1, -1/3 and 2/3, so d = -1 gives -1 and d = 1 gives -3.
  Shader::Globals().SetVector("uDepthParams", {unproject[2][2], unproject[3][2], unproject[2][3], unproject[3][3]});
}

void Camera::ApplyImageEffects(const AssetRef<RenderTexture>& target) {
  CallEnabled<ImageEffect>(*this, [&](ImageEffect& effect) {
    const AssetRef<RenderTexture> result =
        RenderTexture::GetTemporary(target->Width(), target->Height(), target->Format());
    const uint64_t untouched = result->Surface().Revision();
    effect.OnRenderImage(target, result);
    // The swap makes this effect's output the next one's input. An effect that drew nothing leaves
    // the revision alone, and the picture before it is kept.
    if (result->Surface().Revision() != untouched) target->Surface().SwapColorWith(result->Surface());
  });
}

}  // namespace quorva
