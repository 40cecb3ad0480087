/*
 * Summons a giant on the floor's anchor and plays its video in segments that taps call up. Package
 * objects fill one record, a content start spawns at once or waits for an anchor, and the spawn
 * runs an intro effect before it builds the giant. Taps draw motions from a shuffled queue while
 * the video is idle, and a task watches how near the camera comes, hiding the giant and offering a
 * new summons when it is too close. ContentsInit stops all this activity but leaves the giant's
 * object; CurrentGiantARDestory calls it first and then removes the object.
 */
#include "content/volumetric/giant/giant_ar_manager.h"

#include "ar/session/ar_camera_manager.h"
#include "ar/tracking/giant_spawn_distance.h"
#include "ar/tracking/plane_manager.h"
#include "content/volumetric/giant/giant_ar_ui.h"
#include "content/volumetric/giant/hq_ar_property.h"
#include "core/behaviour/memory_release_controller.h"
#include "core/behaviour/singleton.h"
#include "core/bus/native_channel.h"
#include "core/logging/dev_tool.h"
#include "platform/assets/resources.h"
#include "platform/input/input.h"

namespace quorva::giant {
namespace {

using Bus = core::MessageCustomer_Base;
using core::C_ARPlaneTracking;
using core::C_Native;
using core::DevTool::SystemErrorLog;
using core::DevTool::SystemLog;

constexpr std::string_view kCategory = "GiantAR";
// The same numbers choose the text to show: 0 on arrival, 1 when idle, and 2 to 6 for the motion
// of that number.
constexpr int kArrival = 0, kIdle = 1, kFirstTapMotion = 2, kLastTapMotion = 6;

}  // namespace

void GiantARManager::Awake() {
  // A second instance leaves here, before it could replace the distance callback of the first.
  if (!core::ClaimInstance(Instance, this)) return;
  m_cUIManager = GetComponent<GiantARUIManager>();
  ar::GiantSpawnDistance = Callback<std::optional<float>()>(this, &GiantARManager::GiantSpawnDistance);
}

void GiantARManager::OnDestroy() {
  core::ReleaseInstance(Instance, this);
  Resources::UnloadUnused();
  core::MemoryReleaseController::ReferenceRelease(this);
}

void GiantARManager::SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) {
  QuorvaARVOPBehavior::SubscriptionBaseEventMessage(customer);
  customer.Subscription_EventMessage(C_ARPlaneTracking::Cb_AnchorCreated, this, &GiantARManager::GiantAnimalSpawn);
  // Losing the anchor only resets the activity; the giant's object is not destroyed on this path.
  customer.Subscription_EventMessage(C_ARPlaneTracking::Cb_ARStatusAnchorDestroy, this, &GiantARManager::ContentsInit);
  // The giant's own mute follows the switch too: one set while the sound was off would otherwise silence it for good.
  customer.Subscription_EventMessage(C_Native::Cb_ContentSoundOn, this, &GiantARManager::FollowSoundSwitch);
  customer.Subscription_EventMessage(C_Native::Cb_ContentSoundOff, this, &GiantARManager::FollowSoundSwitch);
}

void GiantARManager::FollowSoundSwitch() {
  if (m_HQARProperty) m_HQARProperty->SetMuteFromListener();
}

// What the record says.

std::optional<std::string> GiantARManager::GiantARId() const {
  if (!m_GiantVOPData.MotionFrameInfo) return std::nullopt;
  return m_GiantVOPData.MotionFrameInfo->GiantArId();
}

// Each generated getter answers nullopt until a "Frame" object has been read, so the caller picks
// the fallback, such as the scale of 1 used when spawning.
#define QUORVA_GIANT_FIGURE(Name, Getter)                     \
  std::optional<float> GiantARManager::Name() const {         \
    if (!m_GiantVOPData.MotionFrameInfo) return std::nullopt; \
    return m_GiantVOPData.MotionFrameInfo->Getter();          \
  }
QUORVA_GIANT_FIGURE(GiantSpawnDistance, SpawnDistance)
QUORVA_GIANT_FIGURE(GiantMaxDistance, MaxDistance)
QUORVA_GIANT_FIGURE(GiantMinDistance, MinDistance)
QUORVA_GIANT_FIGURE(GiantDefaultScale, GiantDefaultScale)
QUORVA_GIANT_FIGURE(GiantMaxScale, GiantMaxScale)
#undef QUORVA_GIANT_FIGURE

// The content's sequence.

void GiantARManager::ContentReady(const std::string&, const std::string&) { m_GiantVOPData = {}; }

void GiantARManager::ContentMainVOPConvert(const std::string&, const std::string&,
                                           const AssetRef<core::IVOPDataProperty>& vop) {
  if (!vop) return SystemErrorLog("GiantARManager", "IVOPs is null");
  SystemLog(kCategory, "VOP TAG: {}", vop->VOPTag);
  const Value payload = vop->VOPData();
  if (vop->VOPTag == "Video") m_GiantVOPData.Path = payload.Is<std::string>() ? payload.As<std::string>() : "";
  if (vop->VOPTag == "Persona") m_GiantVOPData.GiantPersonas = payload.Or<std::vector<GiantARPersona>>();
  if (vop->VOPTag == "Frame") {
    // Emptied first, so a payload of another type leaves no figures rather than those of an
    // earlier object.
    m_GiantVOPData.MotionFrameInfo.reset();
    if (payload.Is<GiantARMotionFrameInfo>()) m_GiantVOPData.MotionFrameInfo = payload.As<GiantARMotionFrameInfo>();
  }
}

void GiantARManager::ContentStart(const std::string&, const std::string&, const std::string&) {
  const Ref<SceneObject> anchor = ar::QuorvaARPlaneManager::Anchor();
  if (!anchor) return Bus::SendEventMessage(C_ARPlaneTracking::Req_StartPlaneTracking);
  anchor->SetActive(true);
  // An anchor that already exists sends no new message, so its transform is packed as argument 0,
  // where GiantAnimalSpawn looks for it.
  const std::array<Value, 1> args{Value(anchor->GetTransform())};
  GiantAnimalSpawn(Arguments(args));
}

void GiantARManager::ARObjectDestory(const std::string&) { CurrentGiantARDestory(); }

// Spawning.

void GiantARManager::GiantAnimalSpawn(Arguments args) {
  const Ref<Transform> anchor = args.Or<Ref<Transform>>(0);
  ContentsSpawn_internal(anchor);
}

void GiantARManager::ContentsSpawn_internal(Ref<Transform> anchor) {
  Bus::SendEventMessage(C_Native::Cb_OnContentActivate);
  Bus::SendEventMessage(core::C_ContentEvent::Req_CommonSpawnARSetting);
  PersonaMentSetting_internal();
  // The intro effect may call this long after the function has returned, so the anchor is captured
  // by value.
  const Action appear(this, [this, anchor] {
    // A motion request would only find no giant and cover the first popup with a "500".
    if (Start_GiantArVideo_internal(anchor)) VideoChange_internal();
  });
  if (IntroEffect_) {
    IntroEffect_->Start_VideoEffect(anchor, appear);
  } else {
    appear();
  }
  // The watch does not wait for the intro; its task holds still by itself until there is a giant
  // to measure.
  DistanceCheckStart_internal();
}

void GiantARManager::ShowError(const std::string& code, std::string_view log) {
  LogError("{}", log);
  // The error is logged even when there is no popup to show it. Where there is one, its button
  // leads to OnClose.
  if (m_cUIManager && m_cUIManager->c_GiantARPopup) {
    m_cUIManager->c_GiantARPopup->Enable_ErrorPopupMessage(code, Action(this, &GiantARManager::OnClose));
  }
}

bool GiantARManager::Start_GiantArVideo_internal(Ref<Transform> _spawnPoint) {
  if (!ar::QuorvaARPlaneManager::Anchor()) {
    ShowError("100", "[GiantAR] anchor is null");
    return false;
  }
  if (m_HQARProperty) Destroy(std::exchange(m_HQARProperty, nullptr));
  CurrentARObject = Prefab_Object ? Instantiate(Prefab_Object, _spawnPoint) : nullptr;
  if (!CurrentARObject) {
    ShowError("200", "[GiantAR] arContents is null");
    return false;
  }
  const float scale = GiantDefaultScale().value_or(1);
  CurrentARObject->GetTransform()->SetLocalScale(Vec3(scale));

  // Inactive children are searched too, so the template may keep the video's object switched off.
  const Ref<HQARProperty> video = CurrentARObject->GetComponentInChildren<HQARProperty>(Inactive::Include);
  if (!video) {
    ShowError("500", "[GiantAR] HQARProperty is null");
    return false;
  }
  video->GiantAnimal_ID = GiantARId().value_or("");
  m_HQARProperty = video;

  if (Manipulator_Prefab) {
    CurrentManipulatorMgr =
        Instantiate(Manipulator_Prefab, CurrentARObject->GetTransform())->GetComponent<ar::ManipulationModeManager>();
  }
  if (CurrentManipulatorMgr) {
    CurrentManipulatorMgr->Set_ManipulatorTarget(CurrentARObject);
    // This lock holds until the video reports its end through onFinishedPlaying below.
    CurrentManipulatorMgr->Add_SelectiveLock(ar::EManipulatorType::T);
    CurrentManipulatorMgr->Set_ScaleManipulator(GiantMaxScale().value_or(1), 1.0f);
  }

  const std::optional<std::vector<float>> marks =
      m_GiantVOPData.MotionFrameInfo ? m_GiantVOPData.MotionFrameInfo->Fractions() : std::nullopt;
  if (!marks) {
    // With fewer than two marks, or a last one of 0, no segment has an end: the video cannot be cut.
    ShowError("501", "[GiantAR] HQARProperty Video Error");
    return false;
  }
  video->timeSeek.insert(video->timeSeek.end(), marks->begin(), marks->end());

  // The handlers are set before First_ani starts the video, so an early error or idle report
  // already finds them.
  video->onError = Action(this, [this] { ShowError("501", "[GiantAR] HQARProperty Video Error"); });
  video->Idle_Act = Action(this, [this] {
    if (m_cUIManager) m_cUIManager->Show_MentMessage(kIdle);
  });
  video->onFinishedPlaying = Action(this, [this] {
    if (CurrentManipulatorMgr) CurrentManipulatorMgr->Remove_SelectiveLock(ar::EManipulatorType::T);
  });
  video->First_ani(Action(this, [this] {
    if (m_cUIManager) m_cUIManager->Show_MentMessage(kArrival);
  }));
  return true;
}

void GiantARManager::PersonaMentSetting_internal() {
  // A queue that still holds motions is kept, persona included. A new round starts only when it is
  // empty: each of 2 to 6 once in random order, say 4, 2, 6, 3, 5, so a motion can follow itself
  // only where two rounds meet.
  if (!m_qGiantMotion.empty()) return;
  if (m_cUIManager) m_cUIManager->Set_CurrentPersona();
  std::vector<int> motions;
  for (int motion = kFirstTapMotion; motion <= kLastTapMotion; ++motion) motions.push_back(motion);
  for (const int motion : core::DevTool::ShuffleList(motions)) m_qGiantMotion.push_back(motion);
}

void GiantARManager::VideoChange_internal() {
  if (!m_HQARProperty) return ShowError("500", "[GiantAR] HQARprop is null");
  // A request made while the video is not idle is dropped, not saved for later, and takes nothing
  // from the queue.
  if (!m_HQARProperty->isIdle) return;
  if (m_cUIManager) m_cUIManager->Hide_MentMessage();
  // Refills an empty queue, without which front() below would have no element to return.
  PersonaMentSetting_internal();
  const int motion = m_qGiantMotion.front();
  m_qGiantMotion.pop_front();
  // The motion is captured so that the text shown later belongs to the motion that was played.
  m_HQARProperty->VideoTotal_Play(motion, Action(this, [this, motion] {
                                    if (m_cUIManager) m_cUIManager->Show_MentMessage(motion);
                                  }));
}

// Taps.

void GiantARManager::Update() { TapRule(); }

void GiantARManager::TapRule() {
  if (!CurrentARObject || !ar::QuorvaARPlaneManager::Anchor() || !m_HQARProperty) return;
  // The press decides and the release acts: a tap that begins on a UI element is ignored even if
  // the finger leaves it before lifting. The answer is kept across the frames in between.
  if (Input::GetMouseButtonDown()) bTouchCheck = !core::DevTool::IsPointerOverUIObject(Input::MousePosition());
  if (Input::GetMouseButtonUp() && bTouchCheck) VideoChange_internal();
}

// Distance.

void GiantARManager::DistanceCheckStart_internal() {
  // The older task is stopped so that two watches never run side by side. The flag must be set
  // before the new one starts, as the task gives up when it finds it false.
  m_DistancePointer.Stop();
  isDistanceCheck = true;
  m_DistancePointer = StartTask(PlayerDistanceCheckStream());
}

Task GiantARManager::PlayerDistanceCheckStream() {
  co_await EndOfFrame();
  if (m_SmokeEffect) m_SmokeEffect->SetActive(false);
  if (!isDistanceCheck) co_return;
  while (isDistanceCheck) {
    // Waiting at the top means that the continue below also passes through it; otherwise a missing
    // camera or record would keep the loop spinning within one frame.
    co_await NextFrame();
    co_await Until([this] { return static_cast<bool>(CurrentARObject); });
    const Ref<Camera> camera = ar::ARCameraManager::ARCamera();
    if (!camera || !m_GiantVOPData.MotionFrameInfo) continue;
    const Vec3 eye = camera->GetTransform()->Position();
    const Vec3 giant = CurrentARObject->GetTransform()->Position();
    // The eye is taken at the giant's height, so only the distance along the floor counts: an eye
    // at (0, 1.6, 0) and a giant at (3, 0, 4) are 5 apart.
    const float distance = Distance(Vec3(eye.x, giant.y, eye.z), giant);
    const GiantARMotionFrameInfo& frame = *m_GiantVOPData.MotionFrameInfo;
    // With a least distance of 2 and a greatest of 5, the warning is for 2.5 up to and including
    // 5, exactly 2 already counts as too close, and 6 brings nothing.
    if (distance > frame.MinDistance() && distance <= frame.MaxDistance() && !IsTostOn && m_cUIManager) {
      m_cUIManager->Show_WarningMessage(frame.GiantArId());
    }
    if (distance <= frame.MinDistance()) TooClose();
  }
}

void GiantARManager::TooClose() {
  if (m_cUIManager) {
    m_cUIManager->Hide_MentMessage();
    if (m_cUIManager->c_WarningMessage) m_cUIManager->c_WarningMessage->Stop_Message();
    if (m_cUIManager->c_GiantARPopup) {
      // Each look-up may ask the host or log a missing text, so they are made one after the other.
      std::string message = core::GlobalText("giantar_too_close");
      std::string button = core::GlobalText("giantar_summon_again");
      m_cUIManager->c_GiantARPopup->Enable_CustomPopupMessage(std::move(message), std::move(button),
                                                              Action(this, &GiantARManager::Resummon));
    }
  }
  if (const Ref<SceneObject> anchor = ar::QuorvaARPlaneManager::Anchor()) {
    if (m_SmokeEffect) {
      m_SmokeEffect->GetTransform()->SetPosition(anchor->GetTransform()->Position());
      m_SmokeEffect->SetActive(true);
    }
    // The giant is only hidden here. It is destroyed when the popup's button calls Resummon.
    if (CurrentARObject) CurrentARObject->SetActive(false);
    if (m_HQARProperty) m_HQARProperty->CloseAllVideo();
  }
  // Ends the watch after this pass, so the popup is not raised again on each frame while the
  // camera stays near.
  isDistanceCheck = false;
}

void GiantARManager::Resummon() {
  // The teardown finishes by asking for tracking to stop, so the request to start it must come
  // afterwards.
  CurrentGiantARDestory();
  Bus::SendEventMessage(C_ARPlaneTracking::Req_StartPlaneTracking);
}

// Resets.

void GiantARManager::ContentsInit() {
  if (m_HQARProperty) {
    // The handlers are taken off the video because it may live on after this reset, and a late
    // report would bring back a text or an error popup.
    m_HQARProperty->onError = nullptr;
    m_HQARProperty->onFinishedPlaying = nullptr;
    m_HQARProperty->onReadyToPlay = nullptr;
    m_HQARProperty->Idle_Act = nullptr;
    m_HQARProperty->FirstFrameReady = nullptr;
  }
  if (m_cUIManager && m_cUIManager->c_GiantARPopup) m_cUIManager->c_GiantARPopup->Disable_PopupMessage();
  if (IntroEffect_) IntroEffect_->Stop_VideoEffect();
  isDistanceCheck = false;
  // Clearing the flag alone would not end a task that is waiting for a giant to appear, since it
  // reads the flag only between waits.
  m_DistancePointer.Stop();
  if (m_cUIManager) {
    m_cUIManager->Hide_MentMessage();
    if (m_cUIManager->c_WarningMessage) m_cUIManager->c_WarningMessage->Stop_Message();
  }
  IsTostOn = false;
  // An empty queue also makes the next spawn choose a persona again, because
  // PersonaMentSetting_internal does so only then.
  m_qGiantMotion.clear();
  Bus::SendEventMessage(C_Native::Cb_OnContentDeactivate);
  SystemLog(kCategory, "Content Init");
}

void GiantARManager::CurrentGiantARDestory() {
  // This comes first because it unhooks the handlers through m_HQARProperty, which is cleared
  // below.
  ContentsInit();
  if (CurrentARObject) {
    CurrentARObject->SetActive(false);
    Destroy(std::exchange(CurrentARObject, nullptr));
  }
  // The field holds a component, so its owner is destroyed to remove the whole manipulator object.
  if (CurrentManipulatorMgr) Destroy(std::exchange(CurrentManipulatorMgr, nullptr)->Owner());
  m_HQARProperty = nullptr;
  Bus::SendEventMessage(C_ARPlaneTracking::Req_StopPlaneTracking);
}

}  // namespace quorva::giant
