/*
 * Picks a camera configuration by image size. The session is switched off and on to make it ask,
 * its chooser calls back with the supported list, and the answer is an index into that list. The
 * extremes are computed at the first callback and reused after that.
 */
#include "ar/session/camera_config.h"

#include "core/logging/dev_tool.h"

namespace quorva::ar {
namespace {

/// `sign` is 1 when looking for the largest, and -1 for the smallest.
bool Beats(const DeviceCameraConfig& one, const DeviceCameraConfig& best, int sign) {
  // Both sides must win: against 640x480, 1280x720 leads by (640, 240) and is larger, but 1280x480
  // leads by (640, 0) and is not.
  const Vec2i lead = (one.imageSize - best.imageSize) * sign;
  return (lead.x > 0 && lead.y > 0) || (lead == Vec2i(0) && one.maxFps > best.maxFps);
}

}  // namespace

ResolutionExtremes::ResolutionExtremes(std::span<const DeviceCameraConfig> configurations) {
  // Both indexes start at 0, so the first entry needs no comparison. An empty list leaves them at
  // 0.
  for (int i = 1; i < std::ssize(configurations); ++i) {
    if (Beats(configurations[i], configurations[highest], 1)) highest = i;
    if (Beats(configurations[i], configurations[lowest], -1)) lowest = i;
  }
}

void ChooseCameraConfigAnew(Ref<SessionComponent> session, SessionComponent::CameraConfigChooser chooser) {
  session->SetEnabled(false);
  // The chooser is put in place while the session is off, so that enabling it already finds the
  // new one.
  session->cameraConfigChooser = std::move(chooser);
  session->SetEnabled(true);
}

void CameraConfigManager::SetCameraConfig(ECameraConfigType type) {
  if (!getComponentObject) return core::DevTool::SystemErrorLog("CameraConfingManager", "cameraConfig is Null");
  // The type is stored before the session restarts because the chooser reads it. The first call
  // always passes, as nothing is stored yet.
  if (std::exchange(prevCameraConfigType, type) == type) return;
  const Ref<SessionComponent> session = getComponentObject->GetComponent<SessionComponent>();
  if (!session) return core::DevTool::SystemErrorLog("CameraConfig_Android", "m_ARSessionManager is null");
  ChooseCameraConfigAnew(session, {this, &CameraConfigManager::_ChooseCameraConfiguration});
}

int CameraConfigManager::_ChooseCameraConfiguration(std::span<const DeviceCameraConfig> supportedConfigurations) {
  if (!extremes_) extremes_.emplace(supportedConfigurations);
  // Only HighestResolution takes the largest; None and MiddleResolution both take the lowest.
  return prevCameraConfigType == ECameraConfigType::HighestResolution ? extremes_->highest : extremes_->lowest;
}

}  // namespace quorva::ar
