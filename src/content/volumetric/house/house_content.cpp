/*
 * Places a house in the room and puts a performer into what was placed. `Quorva4D_House_Manager`
 * keeps the package's template, instantiates it when the content starts and announces it on the
 * bus; `Quorva4D_House_VideoController` listens for that same spawn message and hangs its
 * performer under the announced object. The two share no pointer, only the message.
 */
#include "content/volumetric/house/house_content.h"

#include "ar/manipulation/manipulator_type.h"
#include "content/volumetric/staging/staged_performer.h"
#include "core/bus/channels.h"
#include "platform/base/log.h"

namespace quorva::volumetric {

using Bus = core::MessageCustomer_Base;
using core::C_ARPlaneSpawn;

void Quorva4D_House_Manager::ContentMainVOPConvert(const std::string&, const std::string&,
                                                   const AssetRef<core::IVOPDataProperty>& vop) {
  if (vop && vop->VOPTag == "GameObject") housePrefab = vop->VOPData().Or<AssetRef<Template>>();
}

void Quorva4D_House_Manager::ContentStart(const std::string& nodeType, const std::string&, const std::string&) {
  // The template must have arrived through `ContentMainVOPConvert` by now; without it nothing is
  // placed and no message goes out.
  if (nodeType != "4DS-VID" || !housePrefab) return;
  currentHouse = Instantiate(housePrefab, GetTransform());
  Bus::SendEventMessage(C_ARPlaneSpawn::Cb_ARSpawn, currentHouse, true);
  Bus::ImmediateSendEventMessage(C_ARPlaneSpawn::Req_ManipulatorCreate, currentHouse);
  // The lock is asked for after the manipulators have been requested, and for type S alone.
  Bus::ImmediateSendEventMessage(C_ARPlaneSpawn::Req_ManipulatorLock, true, ar::EManipulatorType::S);
}

void Quorva4D_House_VideoController::SubscriptionBaseEventMessage(Bus& customer) {
  QuorvaARVOPBehavior::SubscriptionBaseEventMessage(customer);
  customer.Subscription_EventMessage(C_ARPlaneSpawn::Cb_ARSpawn, this, &Quorva4D_House_VideoController::OnSpawn);
}

void Quorva4D_House_VideoController::ContentMainVOPConvert(const std::string&, const std::string&,
                                                           const AssetRef<core::IVOPDataProperty>& vop) {
  if (!vop || (vop->VOPTag != "Video" && vop->VOPTag != "VideoPose")) return;
}

void Quorva4D_House_VideoController::OnSpawn(Arguments args) {
  const Ref<SceneObject> spawned = args.Or<Ref<SceneObject>>(0);
  if (!spawned || !video_Prefab) return;
  currentVideo = Instantiate(video_Prefab, spawned->GetTransform())->GetComponent<QuorvaAR4DCustom>();
  if (!currentVideo) return LogError("the house's performer template carries no performer");
  const Ref<Transform> transform = currentVideo->GetTransform();
  // The authored pose is relative to the placed object, hence the local setters, and it is set
  // before the video opens.
  transform->SetLocalPosition(loadedPoseData.position);
  transform->SetLocalEulerAngles(loadedPoseData.eulerAngles);
  transform->SetLocalScale(loadedPoseData.localScale);
  currentVideo->Open(currentVideoPath);
}

}  // namespace quorva::volumetric
