/*
 * Carries a change of video through the performer's animator, driven by bus messages. A spawn
 * hands the animation record over at once and plays "FadeOut"; a change of object plays "FadeIn"
 * first, then hands the record over and sends Cb_ChangeAnimation with the arguments it was given.
 * The steps share animationVOP: conversion fills it, HandOver spends it, and OnVideoPlay takes its
 * absence to mean that no hand-over is waiting.
 */
#include "content/volumetric/staging/animation_behavior.h"

#include "content/volumetric/staging/staged_performer.h"
#include "core/bus/channels.h"
#include "platform/animation/animator.h"

namespace quorva::volumetric {

using Bus = core::MessageCustomer_Base;
using core::C_QUORVA4D;

namespace {

// A missing argument gives null, which the handlers take as a message to ignore.
Ref<QuorvaAR4DCustom> PerformerAt(Arguments args, std::size_t index) {
  return index < args.size() ? args[index].Or<Ref<QuorvaAR4DCustom>>() : nullptr;
}

}  // namespace

void Quorva4D_AnimationBehavior::SubscriptionBaseEventMessage(Bus& customer) {
  using Self = Quorva4D_AnimationBehavior;
  QuorvaARVOPBehavior::SubscriptionBaseEventMessage(customer);
  customer.Subscription_EventMessage(C_QUORVA4D::Cb_SpawnTweeingAnimation, this, &Self::OnSpawnTweeingAnimation);
  customer.Subscription_EventMessage(C_QUORVA4D::Cb_Change4DObject, this, &Self::OnChange4DObject);
  customer.Subscription_EventMessage(C_QUORVA4D::Cb_VideoPlay, this, &Self::OnVideoPlay);
  customer.Subscription_EventMessage(C_QUORVA4D::Req_SetAnimationFadeIn, this, &Self::OnSetAnimationFadeIn);
}

void Quorva4D_AnimationBehavior::ContentMainVOPConvert(const std::string&, const std::string&,
                                                       const AssetRef<core::IVOPDataProperty>& vop) {
  // Objects with other tags leave the record alone, so it survives whatever follows it in the
  // node; of several "Animation" objects the last one counts.
  if (vop && vop->VOPTag == "Animation") animationVOP = vop->VOPData().Or<Shared<Quorva4D_Animation_VOP>>();
}

void Quorva4D_AnimationBehavior::ARObjectDestory(const std::string&) {
  animationVOP = nullptr;
  animator = nullptr;
}

void Quorva4D_AnimationBehavior::HandOver(const Ref<QuorvaAR4DCustom>& performer) {
  // Falling back to the default replaces the controller of the video before when the new one
  // brings none.
  if (animator)
    animator->SetController(animationVOP && animationVOP->aniamtor ? animationVOP->aniamtor : DefaultAniamtor);
  if (performer) performer->InitializeAnimation(animationVOP);
  animationVOP = nullptr;
}

void Quorva4D_AnimationBehavior::OnSpawnTweeingAnimation(Arguments args) {
  const Ref<QuorvaAR4DCustom> performer = PerformerAt(args, 1);
  if (!performer) return;
  animator = performer->GetAnimator();
  HandOver(performer);
  if (animator) animator->Play("FadeOut");
}

void Quorva4D_AnimationBehavior::OnChange4DObject(Arguments args) {
  const Ref<QuorvaAR4DCustom> performer = PerformerAt(args, 1);
  if (!performer) return;
  if (!animator) animator = performer->GetAnimator();
  // A second change during a fade stops the first, whose completion and Cb_ChangeAnimation then
  // never run, so only the latest change goes on.
  if (fadeTask.IsRunning()) {
    fadeTask.Stop();
    animationVOP = nullptr;
  }
  // The arguments are copied because the fade runs on after this handler has returned.
  Fade("FadeIn", Action(this, [this, performer] { HandOver(performer); }),
       std::vector<Value>(args.begin(), args.end()));
}

void Quorva4D_AnimationBehavior::OnVideoPlay(Arguments) {
  if (!animationVOP && animator) animator->Play("FadeOut");
}

void Quorva4D_AnimationBehavior::OnSetAnimationFadeIn(Arguments args) {
  const Ref<QuorvaAR4DCustom> performer = PerformerAt(args, 0);
  if (!performer) return;
  animator = performer->GetAnimator();
  if (animator) animator->PlayFrom("FadeOut", 0);
}

void Quorva4D_AnimationBehavior::Fade(const std::string& state, Action completion, std::vector<Value> followUp) {
  if (!animator) return;
  // On an inactive object there is no fade to wait for: the state is set at its end, time 1, and
  // the completion and the message follow within this call.
  if (animator->Owner()->ActiveInHierarchy()) {
    fadeTask = StartTask(FadeStream(state, std::move(completion), std::move(followUp)));
    return;
  }
  animator->PlayFrom(state, 1);
  completion();
  Bus::SendEventMessage(C_QUORVA4D::Cb_ChangeAnimation, Arguments(followUp));
}

// The parameters are taken by value so that they live in the coroutine's frame across its waits.
Task Quorva4D_AnimationBehavior::FadeStream(std::string state, Action completion, std::vector<Value> followUp) {
  const Ref<Animator> fading = animator;
  fading->PlayFrom(state, 0);
  // Waits until the state is current; otherwise the time read next could belong to the state
  // before, and a finished one would end the fade at once.
  co_await Until([fading, &state] { return !fading || fading->CurrentState().name == state; });
  co_await Until([fading] { return !fading || fading->CurrentState().normalizedTime >= 1; });
  // If the animator is destroyed during the fade, nothing is handed over and no message is sent.
  if (!fading) co_return;
  // The hand-over comes before the message: the material behaviour answers that with Cb_VideoPlay,
  // and OnVideoPlay starts "FadeOut" only when the record has been cleared.
  completion();
  Bus::SendEventMessage(C_QUORVA4D::Cb_ChangeAnimation, Arguments(followUp));
}

}  // namespace quorva::volumetric
