/*
 * Looks for a printed image, casts a ray down through it and takes the plane that is hit as the
 * place for content. TrackingStream begins a search with fresh state; Look gives nothing while no
 * image is in sight, and otherwise whether a place was found. The ARCore controller polls the
 * session for images, while the ARFoundation one hears of them by an event. The manager then turns
 * the main anchor as the image is and adds an anchor on the image.
 */
#include "ar/tracking/image_targets.h"

#include <algorithm>

#include "core/logging/dev_tool.h"
#include "platform/base/clock.h"
#include "platform/device/frame.h"

namespace quorva::ar {
namespace {

using core::DevTool::SystemLog;

constexpr std::string_view kManagerCategory = "QuorvaARImagePlaneManager";
constexpr float kFullTrackingSeconds = 1;

// ARCore can keep an image in the tracking state while it only knows its last pose, so the method
// is checked too.
bool IsFullyTracked(const Shared<AugmentedImage>& image) {
  return image->IsTracking() && image->trackingMethod == ImageTrackingMethod::FullTracking;
}

/// From a metre over the image, down through it.
Ray RayThrough(const Pose& image) { return {image.position + image.Up(), -image.Up()}; }

Task Logged(Task search) {
  SystemLog("ArMultiTracking", "Tracking start");
  co_await search;
  SystemLog("ArMultiTracking", "Tracking end");
}

}  // namespace

Task ARCoreImagePlaneController::TrackingStream() {
  trackedSeconds_.reset();
  return Logged(SearchController::TrackingStream());
}

std::optional<bool> ARCoreImagePlaneController::Look() {
  // Time counts only while the image is still fully tracked, even if it is not among this round's
  // updates; a loss pauses the count without resetting it. With looks 0.25 s apart it reads 0.25,
  // 0.5, 0.75 and 1, so the fourth can succeed. Once trackedSeconds_ is set, trackingImage is too.
  if (trackedSeconds_ && IsFullyTracked(trackingImage)) *trackedSeconds_ += Time::Delta();
  Session::GetTrackables(updatedImages_, TrackableQuery::Updated);
  const auto image = std::ranges::find_if(updatedImages_, IsFullyTracked);
  if (image == updatedImages_.end()) return std::nullopt;
  trackingImage = *image;
  ImageTrackingPose = trackingImage->centerPose;
  TrackingImageName = trackingImage->name;
  if (!trackedSeconds_) trackedSeconds_ = Time::Delta();
  return IsFindSpawnPoint();
}

bool ARCoreImagePlaneController::IsFindSpawnPoint() {
  m_refRot = ImageTrackingPose.rotation;
  // The hit is taken before the time is checked, so it is kept up to date during the first second
  // as well.
  return TakeHit(Frame::Raycast(RayThrough(ImageTrackingPose))) && trackedSeconds_ >= kFullTrackingSeconds;
}

Ref<SceneObject> ARCoreImagePlaneController::CreateImageAnchor() const {
  return trackingImage ? Session::CreateAnchor(ImageTrackingPose, trackingImage)->Owner() : nullptr;
}

void ARFoundationImagePlaneController::OnEnable() {
  m_cARTrackingImg = arCameraCtrl().ARTrackingImg;
  m_cARTrackingImg->changed.Connect(this, &ARFoundationImagePlaneController::OnImagesChanged);
}

void ARFoundationImagePlaneController::OnDisable() {
  if (m_cARTrackingImg) m_cARTrackingImg->changed.Disconnect(this, &ARFoundationImagePlaneController::OnImagesChanged);
}

void ARFoundationImagePlaneController::OnImagesChanged(const XrChanges<XrImage>& changes) {
  for (const auto* images : {&changes.added, &changes.updated}) {
    for (const Ref<XrImage> image : *images) {
      // The last image visited decides the flag, updated ones after added ones; an untracked image
      // leaves the pose as it was.
      isImageTracking = image->State() != XrTrackingState::None;
      if (!isImageTracking) continue;
      ImageTrackingPose = image->GetTransform()->WorldPose();
      m_refRot = ImageTrackingPose.rotation;
    }
  }
}

Task ARFoundationImagePlaneController::TrackingStream() {
  isImageTracking = false;
  return Logged(SearchController::TrackingStream());
}

std::optional<bool> ARFoundationImagePlaneController::Look() {
  return isImageTracking ? std::optional(IsFindSpawnPoint()) : std::nullopt;
}

bool ARFoundationImagePlaneController::IsFindSpawnPoint() {
  return arCameraCtrl().ARRaycastMgr->Raycast(RayThrough(ImageTrackingPose), hitResults, HitFlags::AnyPlane) &&
         TakeNearestHit();
}

Task QuorvaARImagePlaneManager::TrackingTimeCheckStream() {
  SystemLog(kManagerCategory, "TrackingTimeCheck start");
  co_await QuorvaARPlaneManager::TrackingTimeCheckStream();
  SystemLog(kManagerCategory, "TrackingTimeCheck end");
}

void QuorvaARImagePlaneManager::Create_ArObject() {
  // The base makes MainAnchor, which the lines below turn and use as a parent, so it goes first.
  QuorvaARPlaneManager::Create_ArObject();
  MainAnchor->GetTransform()->SetRotation(ImagePose().rotation);
  m_GlobalAnchor = ImageController()->CreateImageAnchor();
  if (m_GlobalAnchor) m_GlobalAnchor->GetTransform()->SetParent(GetTransform());
  if (PoseTest && IsActiveAnchorTest) {
    Instantiate(PoseTest, MainAnchor->GetTransform()->WorldPose(), MainAnchor->GetTransform());
  }
}

void QuorvaARImagePlaneManager::Destroy_CurrentAnchor() {
  QuorvaARPlaneManager::Destroy_CurrentAnchor();
  if (!m_GlobalAnchor) return;
  Destroy(std::exchange(m_GlobalAnchor, nullptr));
  SystemLog(kManagerCategory, "Destroy Global Anchor");
}

}  // namespace quorva::ar
