/*
 * Keeps an animated model in step with a volumetric video. `Quorva4D_FBXBehavior` stores the
 * node's template in `ContentMainVOPConvert` and makes the model from it in `OnSpawn`; the model's
 * own `Quorva4D_FbxSync` then finds the player above it, notes each frame number it reports and
 * poses the animator from it in `Update`.
 */
#include "content/volumetric/house/fbx_sync.h"

#include <cmath>

#include "content/volumetric/staging/staged_performer.h"
#include "core/bus/channels.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"

namespace quorva::volumetric {
namespace {

constexpr float kVideoFramesPerSecond = 30;
constexpr const char* kTake = "Take 001";

}  // namespace

void Quorva4D_FbxSync::Awake() {
  // The search goes through the parents, so the model must already hang under the player when it
  // wakes; `OnSpawn` instantiates it straight under the holder for that.
  if (!volumetricVideo) volumetricVideo = GetComponentInParent<Quorva4D_Player>();
}

void Quorva4D_FbxSync::Start() {
  if (!animator) animator = GetComponent<Animator>();
  // The model stands still between the poses that the video's frames give it.
  if (animator) animator->speed = 0;
  if (volumetricVideo) volumetricVideo->OnUpdateFrameInfoNotify.Connect(this, &Quorva4D_FbxSync::OnFrame);
  if (lengthFromAnimator && animator && animator->Controller()) {
    const auto clips = animator->Controller()->Clips();
    // A first clip of 4 s gives a length of 120 frames. Without a clip the authored length stays.
    if (!clips.empty() && clips.front()) length = clips.front()->Length() * kVideoFramesPerSecond;
  }
}

void Quorva4D_FbxSync::OnFrame(Ref<Quorva4D_Player>, FrameInfo frame) { currentFrame = frame.frameId; }

void Quorva4D_FbxSync::Update() {
  // Frame 60 of 120 poses the model at 0.5 of the state. The length test also keeps the division
  // from meeting 0.
  if (animator && length > 0) animator->PlayFrom(kTake, static_cast<float>(currentFrame) / length);
  if (volumetricVideo) volumetricVideo->SetClockScale(std::abs(playbackSpeed));
}

void Quorva4D_FBXBehavior::SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) {
  QuorvaARVOPBehavior::SubscriptionBaseEventMessage(customer);
  customer.Subscription_EventMessage(core::C_QUORVA4D::Cb_Spawn, this, &Quorva4D_FBXBehavior::OnSpawn);
}

void Quorva4D_FBXBehavior::ContentReady(const std::string&, const std::string&) {
  if (fbxParent) Destroy(fbxParent);
  fbxParent = nullptr;
  fbxSync = nullptr;
  fbxPrefab = nullptr;
}

void Quorva4D_FBXBehavior::ContentMainVOPConvert(const std::string& nodeType, const std::string&,
                                                 const AssetRef<core::IVOPDataProperty>& vop) {
  if (vop && nodeType.starts_with("4DP") && vop->VOPTag == "SyncFBX")
    fbxPrefab = vop->VOPData().Or<AssetRef<Template>>();
}

void Quorva4D_FBXBehavior::OnSpawn(Arguments args) {
  currentPerformer = args.Or<Ref<QuorvaAR4DCustom>>(0);
  if (!currentPerformer || !fbxPrefab) return;
  // Reached only with a performer and a template, so a spawn that lacks either leaves the earlier
  // model in place.
  if (fbxParent) Destroy(fbxParent);
  fbxParent = SceneObject::Create("FBXParent", currentPerformer->GetTransform());
  const Ref<Transform> holder = fbxParent->GetTransform();
  holder->SetLocalPosition(Vec3(0));
  holder->SetLocalEulerAngles(Vec3(0));
  holder->SetLocalScale(Vec3(1000));
  fbxSync = Instantiate(fbxPrefab, holder)->GetComponent<Quorva4D_FbxSync>();
}

}  // namespace quorva::volumetric
