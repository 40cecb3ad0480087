#include "ar/tracking/plane_preview_object.h"

#include "core/bus/channels.h"
#include "platform/render/mesh_renderer.h"
#include "platform/tween/shortcuts.h"

namespace quorva::ar {
namespace {

using Bus = core::MessageCustomer_Base;
using core::C_ARPlaneSpawn;

constexpr float kFadeSeconds = 1;

}  // namespace

void QuorvaAR_ARPlanePreviewObj::SubscriptionBaseEventMessage(Bus& customer) {
  using Self = QuorvaAR_ARPlanePreviewObj;
  QuorvaARVOPBehavior::SubscriptionBaseEventMessage(customer);
  customer.Subscription_EventMessage(core::C_Native::Cb_QELDownloadProgress, this, &Self::DownloadVFX);
  customer.Subscription_EventMessage(C_ARPlaneSpawn::Req_PreviewObjectDestroy, this, &Self::PreviewObjectDestory);
}

void QuorvaAR_ARPlanePreviewObj::ContentReady(const std::string&, const std::string&) {
  // Otherwise content that brings no preview would start with that of the content before it. A
  // preview already spawned is left alone here.
  previewObj_Prefab = nullptr;
  previewObject_NodeID.clear();
}

void QuorvaAR_ARPlanePreviewObj::ContentPreviewVOPConvert(const std::string&, const std::string&,
                                                          const AssetRef<core::IVOPDataProperty>& vop) {
  if (vop->VOPTag == "PreviewGameObject") previewObj_Prefab = vop->VOPData().Or<AssetRef<Template>>();
}

void QuorvaAR_ARPlanePreviewObj::ContentStart(const std::string&, const std::string& nodeId, const std::string&) {
  if (!previewObj_Prefab) return;
  // Clears the previous preview and its material, so at most one is held at a time.
  Retire();
  Bus::ImmediateSendEventMessage(core::C_ContentEvent::Cb_ContentObjectDestroy, nodeId);

  spawnedPreviewObj = Instantiate(previewObj_Prefab, GetTransform()->WorldPose(), GetTransform());
  spawnedPreviewObj->SetActive(false);
  previewObject_NodeID = nodeId;
  // Other previews get no material, so they ignore download progress and are removed without a
  // fade.
  if (spawnedPreviewObj->Name().find("4DP") != std::string::npos) TakeVolumetricMaterial();

  Bus::ImmediateSendEventMessage(C_ARPlaneSpawn::Req_ManipulatorCreate, spawnedPreviewObj);
  Bus::ImmediateSendEventMessage(C_ARPlaneSpawn::Cb_ARSpawn, spawnedPreviewObj);
}

void QuorvaAR_ARPlanePreviewObj::TakeVolumetricMaterial() {
  const Ref<MeshRenderer> renderer = spawnedPreviewObj->GetComponent<MeshRenderer>();
  previewObject_Material = renderer ? renderer->OwnMaterial() : nullptr;
  if (!previewObject_Material) return core::DevTool::SystemErrorLog(BehaviorType().name, "material is null");
  previewObject_Material->SetFloat("_Alpha", 0);
  previewObject_Material->SetFloat("_Progress", 0);
}

void QuorvaAR_ARPlanePreviewObj::DownloadVFX(Arguments args) {
  if (!previewObject_Material || args[0].Or<std::string_view>() != previewObject_NodeID) return;
  // A value of 0.4 is passed on, but 1 or more is not, so the material keeps its last value below
  // 1. A missing number counts as 1.
  if (const float progress = args[1].Or(1.0f); progress < 1) previewObject_Material->SetFloat("_Progress", progress);
}

void QuorvaAR_ARPlanePreviewObj::PreviewObjectDestory(Arguments args) {
  const Action onGone = args.Or<Action>(0);
  // With nothing to fade, the caller is answered at once.
  if (!spawnedPreviewObj || !previewObject_Material) {
    Retire();
    return onGone();
  }
  const auto finish = [this, onGone, fading = spawnedPreviewObj] {
    // ContentStart may have replaced the preview during the fade. The captured reference is to the
    // one that was fading, so when that is gone its successor is not retired by mistake.
    if (!fading) return;
    Retire();
    onGone();
  };
  TweenFloat(previewObject_Material, "_Alpha", 1, kFadeSeconds).OnComplete({this, finish});
}

void QuorvaAR_ARPlanePreviewObj::Retire() {
  // Dropped first, so that later progress messages find no material to write to.
  previewObject_Material = nullptr;
  const Ref<SceneObject> preview = std::exchange(spawnedPreviewObj, nullptr);
  if (!preview) return;
  // Read and sent before the object is destroyed; x stands for all three axes.
  const float scale = preview->GetTransform()->LocalScale().x;
  Bus::ImmediateSendEventMessage(C_ARPlaneSpawn::Req_SetPreviewObjectScaleInfo, "", scale);
  Destroy(preview);
}

}  // namespace quorva::ar
