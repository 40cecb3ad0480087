#pragma once

#include "ar/tracking/ar_core_plane_controller.h"
#include "ar/tracking/ar_foundation_plane_controller.h"
#include "ar/tracking/plane_manager.h"

/// Content that stands on the plane under a printed image, turned as the image is.
namespace quorva::ar {

/// Finds its place once an image has been fully tracked for a second.
class ARCoreImagePlaneController final : public ARCorePlaneController {
 public:
  /// An anchor on the image itself; none before one has been seen.
  Ref<SceneObject> CreateImageAnchor() const;

  Pose ImageTrackingPose;
  std::string TrackingImageName;

 private:
  Task TrackingStream() override;
  std::optional<bool> Look() override;
  bool IsFindSpawnPoint() override;

  Shared<AugmentedImage> trackingImage;
  std::vector<Shared<AugmentedImage>> updatedImages_;
  std::optional<float> trackedSeconds_;  ///< Counted from the search's first sight of an image.

  QUORVA_DESCRIBE(ARCoreImagePlaneController, ARCorePlaneController);
};

/// Finds its place as soon as an image is seen.
class ARFoundationImagePlaneController final : public ARFoundationPlaneController {
 public:
  Pose ImageTrackingPose;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnImagesChanged(const XrChanges<XrImage>& changes);

  Task TrackingStream() override;
  std::optional<bool> Look() override;
  bool IsFindSpawnPoint() override;

  Ref<XrImageManager> m_cARTrackingImg;
  bool isImageTracking = false;

  QUORVA_DESCRIBE(ARFoundationImagePlaneController, ARFoundationPlaneController);
};

/// The plane manager over an `ARCoreImagePlaneController`. It keeps a second anchor, on the image.
class QuorvaARImagePlaneManager final : public QuorvaARPlaneManager {
 public:
  /// Content that is being lined up with its site sets this, to have `PoseTest` shown on the main anchor.
  static inline bool IsActiveAnchorTest = false;

  Ref<SceneObject> GlobalAnchor() const { return m_GlobalAnchor; }
  Pose ImagePose() const { return ImageController()->ImageTrackingPose; }

 private:
  Ref<ARCoreImagePlaneController> ImageController() const { return ARController.As<ARCoreImagePlaneController>(); }

  Task TrackingTimeCheckStream() override;
  void Create_ArObject() override;
  void Destroy_CurrentAnchor() override;

  AssetRef<Template> PoseTest;
  Ref<SceneObject> m_GlobalAnchor;

  QUORVA_DESCRIBE(QuorvaARImagePlaneManager, QuorvaARPlaneManager, Fields(PoseTest));
};

}  // namespace quorva::ar
