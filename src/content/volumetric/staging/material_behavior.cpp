/*
 * Puts the node's material on the performer's renderer and passes a change of video on to
 * playback. A spawn assigns the material and fades in the one that the message carries;
 * Cb_ChangeAnimation fades that one out, assigns the node's material and sends Cb_VideoPlay with
 * the path. The record is kept after use, so later messages assign it again.
 */
#include "content/volumetric/staging/material_behavior.h"

#include "content/volumetric/staging/fades.h"
#include "content/volumetric/staging/staged_performer.h"
#include "core/bus/channels.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/tween/tween.h"

namespace quorva::volumetric {

using Bus = core::MessageCustomer_Base;
using core::C_QUORVA4D;

void Quorva4D_MaterialBehavior::SubscriptionBaseEventMessage(Bus& customer) {
  using Self = Quorva4D_MaterialBehavior;
  QuorvaARVOPBehavior::SubscriptionBaseEventMessage(customer);
  customer.Subscription_EventMessage(C_QUORVA4D::Cb_SpawnTweeingAnimation, this, &Self::OnSpawnTweeingAnimation);
  customer.Subscription_EventMessage(C_QUORVA4D::Cb_ChangeAnimation, this, &Self::OnChangeAnimation);
}

// Any object after the "Material" one takes the record away again: only a node whose last object is its material
// keeps it.
void Quorva4D_MaterialBehavior::ContentMainVOPConvert(const std::string&, const std::string&,
                                                      const AssetRef<core::IVOPDataProperty>& vop) {
  materialVOP = nullptr;
  if (vop && vop->VOPTag == "Material") materialVOP = vop->VOPData().Or<Shared<Quorva4D_Material_VOP>>();
}

bool Quorva4D_MaterialBehavior::SetMaterial(const Ref<QuorvaAR4DCustom>& performer) {
  const Ref<MeshRenderer> renderer = performer->GetMeshRender();
  if (!renderer) return false;
  renderer->SetSharedMaterial(materialVOP && materialVOP->material ? materialVOP->material : defaultMaterial);
  // The material is shared and may still carry tweens from earlier use, which would go on changing
  // it here.
  if (const AssetRef<Material> material = renderer->SharedMaterial()) KillTweens(material);
  return true;
}

void Quorva4D_MaterialBehavior::OnSpawnTweeingAnimation(Arguments args) {
  const Ref<QuorvaAR4DCustom> performer = args.Or<Ref<QuorvaAR4DCustom>>(1);
  if (!performer) return;
  SetMaterial(performer);
  // A performer found at index 1 proves that there are at least two arguments, so index 0 can be
  // read without a check.
  FadeAlphaInFromZero(args[0].Or<AssetRef<Material>>());
}

void Quorva4D_MaterialBehavior::OnChangeAnimation(Arguments args) {
  // The message holds the material to fade, the performer and the video's path; with fewer than
  // three arguments it is ignored.
  const Ref<QuorvaAR4DCustom> performer = args.size() < 3 ? nullptr : args[1].Or<Ref<QuorvaAR4DCustom>>();
  if (!performer) return;
  const std::string path = args[2].Or<std::string>();
  const Ref<MeshRenderer> renderer = performer->GetMeshRender();
  // Without a renderer or a material there is nothing to exchange, but Cb_VideoPlay is still sent,
  // with false, so that the change of video goes on.
  if (!renderer || !renderer->SharedMaterial()) return Bus::SendEventMessage(C_QUORVA4D::Cb_VideoPlay, false, path);
  FadeAlphaOut(args[0].Or<AssetRef<Material>>());
  SetMaterial(performer);
  Bus::SendEventMessage(C_QUORVA4D::Cb_VideoPlay, true, path);
}

}  // namespace quorva::volumetric
