/*
 * Collects a video template and a video path, in either order, and turns the pair into one live
 * instance under this object. Objects come either one by one, followed by ContentStart, or as a
 * whole list through Load_Content; both routes store them with Take and finish in Start. The
 * instance's own ARVideoController then makes itself known to ARVideoManager, and the sound
 * handlers reach the current video there, not through `currContentObj`.
 */
#include "content/face/video/ar_video_content_manager.h"

#include "content/face/video/ar_video_manager.h"
#include "core/bus/channels.h"
#include "core/logging/dev_tool.h"
#include "platform/base/log.h"
#include "platform/scene/instantiate.h"
#include "shell/bridge/native_event_warpper.h"

namespace quorva::content::face {
namespace {

using namespace core::Channel;

// Asked anew at each message, since the manager's controller changes with the video and is null
// once the current one has gone.
Ref<ARVideoController> CurrentVideo() {
  const Ref<ARVideoManager> manager = ARVideoManager::Instance();
  return manager ? manager->Controller() : nullptr;
}

}  // namespace

void ARVideoContentManager::SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) {
  QuorvaARVOPBehavior::SubscriptionBaseEventMessage(customer);
  customer.Subscription_EventMessage(C_Native::Cb_ContentSoundOn, this, &ARVideoContentManager::SoundOn);
  customer.Subscription_EventMessage(C_Native::Cb_ContentSoundOff, this, &ARVideoContentManager::SoundOff);
}

void ARVideoContentManager::ContentMainVOPConvert(const std::string&, const std::string&,
                                                  const AssetRef<core::IVOPDataProperty>& vop) {
  if (!vop) return core::DevTool::SystemErrorLog("ARVideo", "vopDatas is null");
  Take(vop);
}

void ARVideoContentManager::Take(const AssetRef<core::IVOPDataProperty>& vop) {
  const Value payload = vop->VOPData();
  if (vop->VOPTag == "Video") {
    videoPath = payload.Or<std::string>();
  } else {
    obj = payload.Or<AssetRef<Template>>();
  }
}

void ARVideoContentManager::ContentStart(const std::string&, const std::string& nodeId, const std::string&) {
  Start(nodeId);
}

void ARVideoContentManager::Load_Content(const std::string&, const std::string& nodeId,
                                         const std::vector<AssetRef<core::IVOPDataProperty>>& vopDatas) {
  if (vopDatas.empty()) return core::DevTool::SystemErrorLog("ARVideo", "vopDatas is null");
  for (const AssetRef<core::IVOPDataProperty>& vop : vopDatas) {
    if (vop) Take(vop);
  }
  Start(nodeId);
}

void ARVideoContentManager::Start(const std::string& nodeId) {
  if (obj) {
    // The path goes into the template before it is copied: the copy's controller starts to prepare
    // the video as it wakes, so a path set afterwards would come too late.
    if (const Ref<VideoPlayer> player = obj->Root()->GetComponent<VideoPlayer>()) player->url = videoPath;
    ContentDic.try_emplace(nodeId, obj);
    CreateContent(nodeId);
  } else {
    LogError("ARVideo/fail Load_Content, obj == null {}", nodeId);
  }
  // Cleared after a failure too, so that the next node cannot start with a template or path left
  // over from this one.
  obj = nullptr;
  videoPath.clear();
}

void ARVideoContentManager::CreateContent(const std::string& nodeId) {
  // The old controller lets go at the frame's end; the new video is prepared only in a later frame.
  if (currContentObj) Destroy(currContentObj);
  currContentObj = Instantiate(ContentDic.at(nodeId), GetTransform());
}

void ARVideoContentManager::ARObjectDestory(const std::string&) {
  if (currContentObj) Destroy(currContentObj);
  currContentObj = nullptr;
  ContentDic.clear();
}

void ARVideoContentManager::OnDestroy() {
  if (currContentObj) Destroy(currContentObj);
  ContentDic.clear();
}

void ARVideoContentManager::SoundOn() {
  const Ref<ARVideoController> video = CurrentVideo();
  const Ref<ARVideoManager> manager = ARVideoManager::Instance();
  // A non-null `video` was found through this same manager, so the manager needs no test of its
  // own.
  if (video && video->Player() && manager->IsVisibleOutCamera()) video->Player()->Play();
}

void ARVideoContentManager::SoundOff() {
  if (const Ref<ARVideoController> video = CurrentVideo(); video && video->Player()) video->Player()->Pause();
}

}  // namespace quorva::content::face
