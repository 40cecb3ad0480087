/*
 * Turns bus requests into plane searches and keeps the main anchor that they yield. A start
 * request drops the old anchor and sets the controller searching; Spawn_ARObject then makes the
 * new anchor, fills it and announces it. Subclasses extend Create_ArObject and
 * Destroy_CurrentAnchor to keep more beside it. An anchor can outlive its manager by passing to
 * the global anchor manager, from which a later manager picks it up in Awake.
 */
#include "ar/tracking/plane_manager.h"

#include "core/bus/channels.h"

namespace quorva::ar {

using Bus = core::MessageCustomer_Base;
using enum core::C_ARPlaneTracking;

Ref<SceneObject> QuorvaARPlaneManager::Anchor() {
  return Bus::SendUniqueEventMessage<Ref<SceneObject>>(Req_U_MainAnchor);
}

bool QuorvaARPlaneManager::IsAnchorTracking() { return Bus::SendUniqueEventMessage<bool>(Req_U_AnchorTrackingStatus); }

void QuorvaARPlaneManager::Awake() {
  Subscribe();
  if (ARFoundation_Controller) ARFoundation_Controller->SetActive(false);
  ARCore_PlaneController->SetActive(true);
  ARController = ARCore_PlaneController->GetComponent<IPlaneTrackingController>();
  ARController->Set_ARPlaneMgr(this);
  if (useGlobalAnchor) {
    MainAnchor = Bus::SendUniqueEventMessage<Ref<SceneObject>>(Req_U_GlobalMainAnchor);
    TrackingStatusMgr->Start_TrackingStatusCheck();
  }
}

void QuorvaARPlaneManager::Subscribe() {
  using Self = QuorvaARPlaneManager;
  msgCustomer.Init("QuorvaARPlane", 1);
  msgCustomer.Subscription_EventMessage(Req_StartPlaneTracking, this, &Self::Start_PlaneTracking);
  msgCustomer.Subscription_EventMessage(Req_StopPlaneTracking, this, &Self::Stop_PlaneTracking);
  msgCustomer.Subscription_EventMessage(Req_PlaneGeneratorClear, this, &Self::PlaneGeneratorClear);
  // Destroy_CurrentAnchor is virtual, so a subclass's override answers this request.
  msgCustomer.Subscription_EventMessage(Req_AnchorDestory, this, &Self::Destroy_CurrentAnchor);
  msgCustomer.Subscription_EventMessage(Req_AnchorChange, this, &Self::Set_AnchorChange);
  msgCustomer.Subscription_UniqueEventMessage(Req_U_CreateAnchorByARHit, this, &Self::Create_AnchorByARHit);
  msgCustomer.Subscription_UniqueEventMessage(Req_U_MainAnchor, this, &Self::Get_MainAnchor);
  msgCustomer.Subscription_UniqueEventMessage(Req_U_HitPose, this, &Self::Get_CurrentHitPose);
  msgCustomer.Subscription_UniqueEventMessage(Req_U_AnchorTrackingStatus, this, &Self::GetAnchorTrackingStatus);
}

void QuorvaARPlaneManager::OnDestroy() {
  // Goes first, so that no request reaches the manager while it is being taken down.
  msgCustomer.Dispose();
  EndTimeCheck();
  if (ARController) PlaneGeneratorClear();
  if (!dontDestroyAnchor || !MainAnchor) return Destroy_CurrentAnchor();
  // The anchor sits under this object and would go with it, so it is detached before being handed
  // over; SetGlobalAnchor gives it a new parent.
  MainAnchor->GetTransform()->SetParent(nullptr);
  Bus::SendEventMessage(Cb_SetGlobalAnchor, MainAnchor);
}

void QuorvaARPlaneManager::Start_PlaneTracking(Arguments args) {
  Destroy_CurrentAnchor();
  ARController->TrackingStreamStart();
  // Reset before the time check starts, so that a new search does not inherit the time of the last
  // one.
  m_trackingTime = 0;
  TrackingTimeCheck_internal(args.Flag(0));
  TrackingStatusMgr->Start_TrackingStatusCheck();
}

void QuorvaARPlaneManager::Stop_PlaneTracking(Arguments args) {
  EndTimeCheck();
  ARController->TrackingStreamStop();
  // With no argument the status check stops. With one, its value decides, and true is the fallback
  // if it holds no bool.
  const bool keepStatusCheck = !args.empty() && args[0].Or(true);
  if (!keepStatusCheck) TrackingStatusMgr->Stop_TrackingStatusCheck();
}

void QuorvaARPlaneManager::Spawn_ARObject() {
  // Create_ArObject overwrites the anchor members, so the old objects must be destroyed while they
  // can still be reached.
  Destroy_CurrentAnchor();
  // A subclass finishes its changes to the anchor in this call, before the prefab is placed and
  // listeners are told.
  Create_ArObject();
  if (arObject_Prefab) Instantiate(arObject_Prefab, MainAnchor->GetTransform());
  Bus::SendEventMessage(Cb_AnchorCreated, MainAnchor->GetTransform());
  EventLog("ARPlane Anchor Created");
  TrackingStatusMgr->Start_TrackingStatusCheck();
}

void QuorvaARPlaneManager::Create_ArObject() {
  MainAnchor = ARController->Create_NewAnchor_InternalPose();
  MainAnchor->GetTransform()->SetParent(GetTransform());
}

void QuorvaARPlaneManager::Destroy_CurrentAnchor() {
  if (!MainAnchor) return;
  Destroy(std::exchange(MainAnchor, nullptr));
  EventLog("ARPlane Anchor Destroy");
}

void QuorvaARPlaneManager::Set_AnchorChange(Arguments args) {
  // Needs an argument. Only the main anchor is replaced: Destroy_CurrentAnchor is not called, so
  // whatever a subclass keeps beside it stays.
  Destroy(std::exchange(MainAnchor, args[0].Or<Ref<SceneObject>>()));
  ARController->Set_AnchorChange();
}

Ref<SceneObject> QuorvaARPlaneManager::Create_AnchorByARHit(Arguments args) {
  return ARController->Create_NewAnchor_ExternalPose(args[0], args[1].As<Pose>());
}

void QuorvaAR_GlobalAnchorManager::Awake() {
  using Self = QuorvaAR_GlobalAnchorManager;
  msgCustomer.Subscription_EventMessage(Cb_SetGlobalAnchor, this, &Self::SetGlobalAnchor);
  msgCustomer.Subscription_EventMessage(Cb_ClearGlobalAnchor, this, &Self::ClearGlobalAnchor);
  msgCustomer.Subscription_UniqueEventMessage(Req_U_GlobalMainAnchor, this, &Self::GetMainGlobalAnchor);
}

void QuorvaAR_GlobalAnchorManager::SetGlobalAnchor(Arguments args) {
  if (args.empty()) return;
  // A null object only drops the reference, whereas ClearGlobalAnchor destroys the anchor.
  mainGlobalAnchor = args[0].Or<Ref<SceneObject>>();
  if (mainGlobalAnchor) mainGlobalAnchor->GetTransform()->SetParent(GetTransform());
}

}  // namespace quorva::ar
