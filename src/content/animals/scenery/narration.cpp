/*
 * Fades a caption in and out and, while it shows, moves it each frame to the screen point of its
 * target.
 */
#include "content/animals/scenery/narration.h"

#include "ar/session/ar_camera_manager.h"
#include "content/animals/speech/bubble.h"
#include "platform/base/log.h"
#include "platform/render/camera.h"

namespace quorva::animals {

void NarraionMentUIController::ShowMentUI(const std::string& ment, Vec3 offset) {
  testOffset = offset;
  isShowing = true;
  textUI->SetText(ment);
  // A fade-out still running would work against the new fade-in.
  KillTweens(canvasGroup);
  TweenAlpha(canvasGroup, 1, bubble::kFadeSeconds);
  LogError("ShowMentUI - {}", ment);
}

void NarraionMentUIController::HideMentUI() {
  const auto clear = [this] {
    // Cleared only once the fade has ended, so the caption keeps its text and follows its target
    // until then.
    isShowing = false;
    textUI->SetText("");
  };
  KillTweens(canvasGroup);
  bubble::FadeOut(canvasGroup).OnComplete({this, clear});
}

void NarraionMentUIController::LateUpdate() {
  if (!isShowing || !trackingTarget) return;
  Vec3 point = trackingTarget->Position();
  // The offset grows with the target: (0, 2, 0) at local scale 0.5 adds 1 along its own up axis.
  if (isTest) point += trackingTarget->TransformDirection(testOffset) * trackingTarget->LocalScale().x;
  canvasGroup->GetTransform()->SetPosition(ar::ARCameraManager::ARCamera()->WorldToScreenPoint(point));
}

}  // namespace quorva::animals
