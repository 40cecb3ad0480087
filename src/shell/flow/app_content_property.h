#pragma once

#include <string>
#include <vector>

#include "ar/session/ar_session_config_property.h"
#include "core/capture/photography_config.h"
#include "platform/assets/template.h"

/// Data assets, shared through `AssetRef` by whoever reads them.
namespace quorva::shell {

/// A set of camera directions.
QUORVA_ENUM(EARCameraDirFlag, None, FrontFacing, BackFacing, Both);

/// One row of the content table: what a type of content needs of the AR session and of photographing.
class AppContentProperty final : public Asset {
 public:
  const std::string& ContentType() const { return m_ContentKey; }
  bool Supports(ar::EDeviceCameraDir direction) const;

  /// Both log an error and give none if there is no such entry.
  AssetRef<ar::ARSessionConfigProperty> BaseARSessionConfig() const;
  AssetRef<ar::ARSessionConfigProperty> GetARSessionConfig(ar::EDeviceCameraDir direction) const;

  std::string m_ContentKey;  ///< The node type that the host sends.
  EARCameraDirFlag CameraDir = EARCameraDirFlag::None;
  Shared<core::PhotographyConfig> PhotographyConfig = MakeShared<core::PhotographyConfig>();
  std::vector<AssetRef<ar::ARSessionConfigProperty>>
      m_ARSettingData;  ///< One for each direction; the first is the base.

  QUORVA_DESCRIBE(AppContentProperty, Asset, Fields(m_ContentKey, CameraDir, PhotographyConfig, m_ARSettingData));
};

/// A content's template. It is the resource "content/<key>_android".
class AppContentAssetBundle final : public Asset {
 public:
  const std::string& Tag() const { return m_Tag; }

  /// Instantiates the template, under its own name; false if there is none.
  bool Load_MainContent(Ref<Transform> parent) const;

  AssetRef<Template> m_MainContent;  ///< With a `ContentEventWarpper` on its root.
  std::string m_Tag;

  QUORVA_DESCRIBE(AppContentAssetBundle, Asset, Fields(m_MainContent, m_Tag));
};

}  // namespace quorva::shell
