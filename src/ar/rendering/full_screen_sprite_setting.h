#pragma once

#include <filesystem>
#include <string>

#include "ar/rendering/full_screen_sprite_manager.h"
#include "platform/ui/rect_transform.h"

namespace quorva::ar {

/// A saved layout.
struct ScreenObjectInfos {
  std::vector<ScreenObjectInfo> screenObjectInfoList;

  QUORVA_DESCRIBE(ScreenObjectInfos, void, Fields(screenObjectInfoList));
};

/// For authoring: runs a `FullScreenSpriteManager` on a plain camera and a mock capture area, and keeps its layout in
/// the data folder as `fixPath`/`StickerName`.json.
class FullScreenSpriteManager_Setting_ForEditor final : public Behaviour {
 public:
  void SaveSpriteSetting();
  /// Into a list of the same length, whose quads stay.
  void LoadSpriteSetting();
  /// Shows the chosen mode at once.
  void TestEditFunc();

  std::string fixPath = "DevResource/#01_QuorvaAR2.0/#07_QuorvaFaceMask";
  std::string StickerName = "None";
  core::CameraResolutionMode testEditorCameraResolutionMode = core::CameraResolutionMode::FullScreen;

 private:
  void Awake() override;
  bool FindManager();
  void UpdateSprites();
  std::filesystem::path SettingPath() const;

  Ref<FullScreenSpriteManager> fullScreenSpriteMgr;  ///< Without one, that of "BackGroundManager".
  Ref<Camera> mainCamera;
  Ref<SceneObject> testEditorUI;
  Ref<RectTransform> uiCanvas;
  Ref<RectTransform> bottomDIm;
  Ref<RectTransform> topDIm;

  QUORVA_DESCRIBE(FullScreenSpriteManager_Setting_ForEditor, Behaviour,
                  Fields(fixPath, StickerName, fullScreenSpriteMgr, mainCamera, testEditorCameraResolutionMode,
                         testEditorUI, uiCanvas, bottomDIm, topDIm),
                  Methods(SaveSpriteSetting, LoadSpriteSetting, TestEditFunc));
};

}  // namespace quorva::ar
