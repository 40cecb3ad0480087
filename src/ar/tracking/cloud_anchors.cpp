/*
 * Resolves hosted anchors by id and answers the plane-tracking bus on their behalf. Requested ids
 * wait in `resolveAnchorIdList`; each look starts a task for those that have none running, and a
 * resolved id ends up in `currentCloudAnchors`. Once the list is empty the search reports success
 * through the guide, and the manager's watch on the guide then announces that all are created.
 * `ResolvedAnchors` is a separate list, which the controller neither fills nor reads.
 */
#include "ar/tracking/cloud_anchors.h"

#include <algorithm>

#include "core/bus/channels.h"
#include "platform/base/log.h"

namespace quorva::ar {

using Bus = core::MessageCustomer_Base;
using enum core::C_ARPlaneTracking;

Ref<GuidedSearchManager> ARCoreCloudAnchorController::Manager() const { return arCldAncManager; }

void ARCoreCloudAnchorController::AddCloudAnchor(const std::vector<std::string>& ids) {
  for (const std::string& id : ids) {
    // An id that is resolved or already waiting is skipped, so asking for the same one twice
    // leaves a single entry.
    const bool known = currentCloudAnchors.Contains(id) || std::ranges::count(resolveAnchorIdList, id) > 0;
    if (!known) resolveAnchorIdList.push_back(id);
  }
}

void ARCoreCloudAnchorController::RemoveCloudAnchor(const std::vector<std::string>& ids) {
  for (const std::string& id : ids) {
    // The object is looked up through the map, so it must be destroyed before its entry is
    // removed.
    Destroy(Get_AnchorForId(id));
    currentCloudAnchors.Remove(id);
    std::erase(resolveAnchorIdList, id);
  }
}

std::vector<Ref<SceneObject>> ARCoreCloudAnchorController::Get_Anchors() const {
  std::vector<Ref<SceneObject>> anchors;
  for (const auto& [id, anchor] : currentCloudAnchors) anchors.push_back(anchor);
  return anchors;
}

Ref<SceneObject> ARCoreCloudAnchorController::Get_AnchorForId(std::string_view id) const {
  const Ref<SceneObject>* const anchor = currentCloudAnchors.Find(id);
  return anchor ? *anchor : nullptr;
}

std::optional<bool> ARCoreCloudAnchorController::Look() {
  // `Resolve` fills only the map; a resolved id leaves the list here, at the next look, and is not
  // asked for again.
  std::erase_if(resolveAnchorIdList, [&](const std::string& id) { return currentCloudAnchors.Contains(id); });
  for (const std::string& id : resolveAnchorIdList) {
    // A failed task simply ends, so the next look starts another for the same id. One that is
    // still running is left to finish.
    if (!resolvingIds[id].IsRunning()) resolvingIds[id] = StartTask(Resolve(id));
  }
  // Two ids with one resolved give false; the second makes it true. With no ids requested it is
  // true at the first look.
  return resolveAnchorIdList.empty();
}

// `id` is taken by value because the task outlasts the loop that starts it, and the list's own
// string may be erased while the task waits.
Task ARCoreCloudAnchorController::Resolve(std::string id) {
  const CloudAnchorResult result = co_await Session::ResolveCloudAnchor(id);
  if (result.response != CloudServiceResponse::Success) {
    co_return LogInfo("Faild to resolve cloud anchor {0} for {1}", id, EnumName(result.response));
  }
  LogInfo("Succeed to resolve cloud anchor: {0}", id);
  // The message carries the anchor itself; the map gets its object only afterwards, so a lookup by
  // id at this point finds nothing.
  Bus::SendEventMessage(Cb_AnchorCreated, id, result.anchor);
  currentCloudAnchors[id] = result.anchor->Owner();
}

std::vector<Ref<SceneObject>> QuorvaARCloudAnchorManager::CloudAnchors() {
  return Bus::SendUniqueEventMessage<std::vector<Ref<SceneObject>>>(Req_U_CloudAnchors);
}

void QuorvaARCloudAnchorManager::Awake() {
  using Self = QuorvaARCloudAnchorManager;
  // Set before the subscriptions, since most of the handlers use the controller without checking
  // it.
  ARController = CloudAnchorController->GetComponent<ARCoreCloudAnchorController>();
  msgCustomer.Init("QuorvaARCloudAnchor", 1);
  msgCustomer.Subscription_EventMessage(Req_StartPlaneTracking, this, &Self::Start_PlaneTracking);
  msgCustomer.Subscription_EventMessage(Req_StopPlaneTracking, this, &Self::Stop_PlaneTracking);
  msgCustomer.Subscription_EventMessage(Req_PlaneGeneratorClear, this, &Self::PlaneGeneratorClear);
  msgCustomer.Subscription_EventMessage(Req_AnchorDestory, this, &Self::Destroy_CurrentAnchors);
  msgCustomer.Subscription_UniqueEventMessage(Req_U_CreateAnchorByARHit, this, &Self::Create_AnchorByARHit);
  msgCustomer.Subscription_UniqueEventMessage(Req_U_CloudAnchors, this, &Self::Get_CloudAnchors);
  msgCustomer.Subscription_UniqueEventMessage(Req_U_CloudAnchorForId, this, &Self::Get_CloudAnchorForId);
  msgCustomer.Subscription_UniqueEventMessage(Req_U_AnchorTrackingStatus, this, &Self::GetAnchorTrackingStatus);
}

void QuorvaARCloudAnchorManager::OnDestroy() {
  // Unsubscribes first, so that no request reaches a manager that is being taken down.
  msgCustomer.Dispose();
  EndTimeCheck();
  // The controller sits on another object, which may be gone already.
  if (ARController) PlaneGeneratorClear();
  Destroy_CurrentAnchors();
}

void QuorvaARCloudAnchorManager::Start_PlaneTracking(Arguments args) {
  // One resolved anchor is enough to refuse a start, even while other ids still wait.
  if (!Get_CloudAnchors().empty()) return EventLog("Anchor Already exists!! Please Destory the Anchor first.");
  ARController->TrackingStreamStart();
  TrackingTimeCheck_internal(args.Flag(0));
}

void QuorvaARCloudAnchorManager::Stop_PlaneTracking() {
  EndTimeCheck();
  ARController->TrackingStreamStop();
}

void QuorvaARCloudAnchorManager::Spawn_ARObject() { Bus::SendEventMessage(Cb_CloudAnchorAllCreated); }

void QuorvaARCloudAnchorManager::Destroy_CurrentAnchors() {
  // The member is emptied before anything is destroyed, so the loop runs over its own list and a
  // second call finds nothing left to destroy.
  for (const Ref<SceneObject> anchor : std::exchange(ResolvedAnchors, {})) Destroy(anchor);
  EventLog("ARPlane Anchor Destroy");
}

Ref<SceneObject> QuorvaARCloudAnchorManager::Create_AnchorByARHit(Arguments args) {
  // The arguments are the hit and then the pose. The pose places the anchor; the hit only supplies
  // the trackable to attach it to.
  return Session::CreateAnchor(args[1].As<Pose>(), args[0].As<TrackableHit>().trackable)->Owner();
}

Ref<SceneObject> QuorvaARCloudAnchorManager::Get_CloudAnchorForId(Arguments args) {
  return args.empty() ? nullptr : ARController->Get_AnchorForId(args[0].Or<std::string_view>());
}

bool QuorvaARCloudAnchorManager::GetAnchorTrackingStatus(Arguments args) {
  // No tracking state is asked for: an anchor counts as tracked while its object is resolved and
  // active.
  const Ref<SceneObject> anchor = ARController ? Get_CloudAnchorForId(args) : nullptr;
  return anchor && anchor->ActiveSelf();
}

}  // namespace quorva::ar
