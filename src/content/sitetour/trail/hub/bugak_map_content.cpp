/*
 * Flies the camera over the map once and afterwards restores its last place. `Init` chooses by
 * `hasPlayedIntro`: either it rewinds the path, and the host's ready call later runs `StartIntro`,
 * or it jumps to the path's end and selects the last location from the completion listener.
 */
#include "content/sitetour/trail/hub/bugak_map_content.h"

#include "content/sitetour/trail/bridge/bugaksan_manager.h"
#include "content/sitetour/trail/hub/map_location_manager.h"
#include "core/logging/dev_tool.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/scene/show.h"
#include "platform/tween/tween.h"
#include "shell/resources/content_sound_manager.h"

namespace quorva::trail {
namespace {

constexpr const char* kMapMusic = "MAP";

// A camera at the origin has no direction to look in, so it is left as it is.
void FaceOrigin(Ref<Transform> camera) {
  if (camera && camera->Position() != Vec3()) camera->LookAt(Vec3());
}

}  // namespace

void BugakMapContent::Start() {
  // Comes before `Init`, which may select a location through this manager.
  if (mapLocationManager) mapLocationManager->Init(cam);
  Init();
  BugaksanManager::Instance()->SetMapIntroReadyAction({this, [this] {
                                                         StartIntro();
                                                         PlayMusic();
                                                       }});
}

void BugakMapContent::PlayMusic() {
  if (shell::ContentSoundManager::Instance) shell::ContentSoundManager::Instance->PlayBGM(kMapMusic);
}

void BugakMapContent::Init() {
  if (hasPlayedIntro) {
    FaceOrigin(cam);
    if (!camPath) return;
    // Set before `Complete`, so that this listener, not the intro's, handles that completion and
    // the host is not told again.
    camPath->ReplaceCompletionListeners({this, [this] {
                                           if (mapLocationManager) mapLocationManager->SelectLastLocation();
                                           PlayMusic();
                                         }});
    camPath->Complete();
    return;
  }
  if (camPath) camPath->Rewind();
  if (!cam) return;
  KillTweens(cam);
  cam->SetLocalPosition(Vec3());
  FaceOrigin(cam);
}

void BugakMapContent::StartIntro() {
  LogInfo("StartIntro");
  if (!camPath) return;
  isIntroPlaying = true;
  camPath->Play();
  // Replacing keeps a single listener, so an intro started again midway does not report its end
  // twice.
  camPath->ReplaceCompletionListeners({this, [this] {
                                         isIntroPlaying = false;
                                         hasPlayedIntro = true;
                                         BugaksanManager::Instance()->OnMapIntroComplete();
                                       }});
}

void BugakMapContent::FixedUpdate() {
  // The path moves the camera's parent, so the aim has to be renewed throughout the flight.
  if (isIntroPlaying) FaceOrigin(cam);
}

void BugakMapContent::Update() {
  // A test key; in the window Q also lowers the simulated phone.
  if (Input::GetKeyDown(Key::Q)) BugaksanManager::Instance()->OnMapIntroReady();
}

void BugakMapContent::ShowMap() {
  SetShown(content, true);
  Init();
}

void BugakMapContent::HideMap() { SetShown(content, false); }

}  // namespace quorva::trail
