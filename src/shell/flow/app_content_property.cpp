/*
 * Answers what a content type needs of the camera and the AR session, and puts a content's
 * template into the scene. Missing data is logged and reported as null or false, so callers have
 * to check the result.
 */
#include "shell/flow/app_content_property.h"

#include "core/logging/dev_tool.h"
#include "shell/flow/content_event_warpper.h"

namespace quorva::shell {

bool AppContentProperty::Supports(ar::EDeviceCameraDir direction) const {
  // Any direction other than `FrontFacing` is tested against the `BackFacing` flag.
  const bool front = direction == ar::EDeviceCameraDir::FrontFacing;
  return (static_cast<int>(CameraDir) &
          static_cast<int>(front ? EARCameraDirFlag::FrontFacing : EARCameraDirFlag::BackFacing)) != 0;
}

AssetRef<ar::ARSessionConfigProperty> AppContentProperty::BaseARSessionConfig() const {
  if (!m_ARSettingData.empty() && m_ARSettingData.front()) return m_ARSettingData.front();
  core::DevTool::SystemErrorLog(m_ContentKey, "Base AR SessionConfig is null");
  return nullptr;
}

AssetRef<ar::ARSessionConfigProperty> AppContentProperty::GetARSessionConfig(ar::EDeviceCameraDir direction) const {
  // Null entries are skipped, and the first match wins if a direction occurs twice.
  for (const auto& settings : m_ARSettingData) {
    if (settings && settings->CameraDirection == direction) return settings;
  }
  core::DevTool::SystemErrorLog(m_ContentKey, "Not found target ARSession - {}", EnumName(direction));
  return nullptr;
}

bool AppContentAssetBundle::Load_MainContent(Ref<Transform> parent) const {
  // The root must carry the component whose `Awake` opens the content's event channel, so a
  // template without it is refused before anything is copied.
  if (!m_MainContent || !m_MainContent->Root()->GetComponent<ContentEventWarpper>()) {
    core::DevTool::SystemErrorLog("ContentAssetBundle", "Tag: {} / ContentObject is null", m_Tag);
    return false;
  }
  m_MainContent->Root()->CopyDormant()->Enter(parent);
  LogInfo(">> Object Instantiate : {}", m_MainContent->Root()->Name());
  return true;
}

}  // namespace quorva::shell
