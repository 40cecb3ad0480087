/*
 * Keeps a draggable object inside margins worked out from its parent's size and the capture mode.
 * A mode, read in Start or brought by a bus message, recomputes the margins, puts the object back
 * at its remembered world position and clamps it; a drag moves it and ends in the same clamp. That
 * clamp also renews the remembered position, which is how the two paths stay in step.
 */
#include "capture/ui/touch_drag_position.h"

#include "core/capture/resolution_controller.h"
#include "core/ui/resizing_ui_for_notch.h"
#include "core/ui/resolution_detect_manager.h"

namespace quorva::capture {
namespace {

using core::CameraResolutionMode;

}  // namespace

void TouchDragPosition::Start() {
  // Must be recorded before SetMargin, which moves the object to this position.
  prevPosVec = GetTransform()->Position();
  if (const auto controller = core::IPhotographingResolutionController::OfRig) {
    SetMargin(controller->CurrentResolutionMode());
  }
}

void TouchDragPosition::OnEnable() {
  if (msgCustomer) return;
  msgCustomer.emplace("TouchDragPosition", 0);
  msgCustomer->Subscription_EventMessage(
      core::C_Photography::Cb_EndResolutionChange, this,
      static_cast<void (TouchDragPosition::*)(Arguments)>(&TouchDragPosition::SetMargin));
}

void TouchDragPosition::SetMargin(Arguments args) {
  if (!args.empty()) SetMargin(args[0].Or<CameraResolutionMode>());
}

void TouchDragPosition::SetMargin(CameraResolutionMode mode) {
  const Ref<Transform> parent = GetTransform()->Parent();
  const Ref<RectTransform> area = parent ? parent.As<RectTransform>() : nullptr;
  const Vec2 size = area ? area->Size() : Vec2(0);
  const int halfWidth = static_cast<int>(size.x * 0.5f);
  const int halfHeight = static_cast<int>(size.y * 0.5f);
  marginLeft = -halfWidth;
  marginRight = halfWidth;
  marginTop = halfHeight;
  int lift = 0;
  if (mode == CameraResolutionMode::FullScreen) {
    const int bar = core::ResizingUIForNotch::NativeBottomUIpx();
    lift = core::ResolutionDetectManager::isFoldOpen ? bar - static_cast<int>(bar * 0.2f) : bar;
  }
  // For a parent 1920 high in full screen with a bar of 100: half is 960, so the base is -768,
  // raised to -668, or to -688 with the fold open, where the bar counts as 80.
  marginBottom = static_cast<int>(-halfHeight * 0.8f) + lift;
  GetTransform()->SetPosition(prevPosVec);
  SetPositiontoMargin();
}

void TouchDragPosition::SetPositiontoMargin() {
  const Ref<Transform> transform = GetTransform();
  Vec3 local = transform->LocalPosition();
  const float x = std::clamp(local.x, static_cast<float>(marginLeft), static_cast<float>(marginRight));
  const float y = std::clamp(local.y, static_cast<float>(marginBottom), static_cast<float>(marginTop));
  if (x != local.x || y != local.y) local.z = 0;
  transform->SetLocalPosition({x, y, local.z});
  prevPosVec = transform->Position();
}

void TouchDragPosition::OnBeginDrag(const PointerEvent& event) {
  // Held for the whole drag so that the object doesn't jump to the pointer: local x 10 grabbed at
  // 300 gives -290, and a pointer at 310 then gives 20.
  offset = Vec2(GetTransform()->LocalPosition()) - event.position;
}

void TouchDragPosition::OnDrag(const PointerEvent& event) {
  if (!isDraggable) return;
  const Vec2 local = event.position + offset;
  GetTransform()->SetLocalPosition({local.x, local.y, GetTransform()->LocalPosition().z});
  SetPositiontoMargin();
}

}  // namespace quorva::capture
