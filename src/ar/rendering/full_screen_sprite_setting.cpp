/*
 * Drives the sprite manager from a test interface, and keeps its layout in a JSON file. Waking
 * hands the manager a camera and an action, which then runs in each frame in place of the
 * manager's own. Saving and loading work on the manager's list directly and share one path.
 */
#include "ar/rendering/full_screen_sprite_setting.h"

#include "core/logging/dev_tool.h"
#include "platform/reflect/type_builder.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

namespace quorva::ar {
namespace {

using core::DevTool::SystemErrorLog;
using core::DevTool::SystemLog;
using Setting = FullScreenSpriteManager_Setting_ForEditor;

constexpr std::string_view kCategory = "FullScreenSpriteManager_Setting_ForEditor";

}  // namespace

void Setting::Awake() {
  if (!FindManager()) return;
  SystemLog(kCategory, "testEditorCameraResolutionMode: {}", EnumName(testEditorCameraResolutionMode));
  // This must happen before the manager starts, which otherwise takes the AR camera and its own
  // action.
  fullScreenSpriteMgr->cam = mainCamera;
  fullScreenSpriteMgr->ScreenResolutionCallBack = {this, &Setting::UpdateSprites};
}

// Looks the manager up by its object's name once and keeps it; a failed search is logged and
// repeated at the next call.
bool Setting::FindManager() {
  if (fullScreenSpriteMgr) return true;
  if (const Ref<SceneObject> holder = SceneObject::Find("BackGroundManager")) {
    fullScreenSpriteMgr = holder->GetComponent<FullScreenSpriteManager>();
  }
  if (!fullScreenSpriteMgr) SystemErrorLog(kCategory, "backgroundManager not found!!");
  return static_cast<bool>(fullScreenSpriteMgr);
}

void Setting::UpdateSprites() {
  // Bands are given as shares of the canvas: 300 on a canvas 2000 high is 0.15.
  const float height = uiCanvas->Size().y;
  fullScreenSpriteMgr->UpdateSprites(testEditorCameraResolutionMode, bottomDIm->Size().y / height,
                                     topDIm->Size().y / height);
}

void Setting::TestEditFunc() {
  if (!FindManager()) return;
  testEditorUI->SetActive(testEditorCameraResolutionMode == core::CameraResolutionMode::Square);
  UpdateSprites();
  SystemLog(kCategory, "TestFunc");
}

std::filesystem::path Setting::SettingPath() const {
  // Both pieces may be authored in a downloaded package.
  const std::string relative = fmt::format("{}/{}.json", fixPath, StickerName);
  // Checked on the joined text, since either piece could lead out of the folder. Saving and
  // loading both pass through here.
  if (!IsSafeRelativePath(relative)) Fail("\"{}\" lies outside the data folder", relative);
  return PersistentDataPath() / relative;
}

void Setting::SaveSpriteSetting() {
  if (!FindManager()) return;
  // A copy, so that clearing the quads below leaves those on screen alone.
  ScreenObjectInfos saved{fullScreenSpriteMgr->screenObjectInfoList};
  // Quads are objects of the running scene and mean nothing in a file; loading takes them from the
  // current list.
  for (ScreenObjectInfo& info : saved.screenObjectInfoList) info.quadObject = nullptr;
  // The path is built inside the block, so that a rejected name is logged like a failed write.
  try {
    const std::filesystem::path path = SettingPath();
    WriteFile(path, ToJson(saved).Dump(2));
    SystemLog(kCategory, "Data Save Success!! Path: {}", path.string());
  } catch (const Error& error) {
    SystemErrorLog(kCategory, error.what());
  }
}

void Setting::LoadSpriteSetting() {
  if (!FindManager()) return;
  const std::filesystem::path path = SettingPath();
  if (!exists(path)) return SystemErrorLog(kCategory, "json file not found!! path: {}", path.string());

  auto loaded = FromJson<ScreenObjectInfos>(Json::Parse(ReadTextFile(path)), path.string()).screenObjectInfoList;
  std::vector<ScreenObjectInfo>& current = fullScreenSpriteMgr->screenObjectInfoList;
  // Both checks come before the current list is touched, so a file that does not fit leaves the
  // layout as it was.
  if (loaded.empty()) return SystemErrorLog(kCategory, "Loaded Data is null");
  if (loaded.size() != current.size()) return SystemErrorLog(kCategory, "Loaded Data Count != current Data Count");

  // Entries are paired by index alone: the third in the file gets the third quad. Reordering the
  // list after saving would give quads each other's places.
  for (std::size_t i = 0; i < loaded.size(); ++i) loaded[i].quadObject = current[i].quadObject;
  // The next layout pass applies the new values; nothing is moved here.
  current = std::move(loaded);
  SystemLog(kCategory, "Data Load Success!! Path: {}", path.string());
}

}  // namespace quorva::ar
