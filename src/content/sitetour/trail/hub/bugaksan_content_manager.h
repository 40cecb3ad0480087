#pragma once

#include <string>
#include <vector>

#include "core/behaviour/quorva_ar_vop_behavior.h"

namespace quorva::ar {
class ARCoreImagePlaneController;
class ArUIController;
}  // namespace quorva::ar

namespace quorva::trail {

class BugakMapContent;

/// The trail's main node. It hands the host the pictures and sounds of the host's own trail screens, shows the
/// map of the mountain in place of the camera picture, and switches to the camera and back while the host looks
/// for the trail's signs. Finishing the hub gives the camera back; that works even after the hub has gone.
/// The maps are siblings of this object, at its parent, and it destroys them with itself.
class BugaksanContentManager final : public core::QuorvaARVOPBehavior {
 public:
  Ref<ar::ARCoreImagePlaneController> arcore;
  Ref<ar::ArUIController> arUIController;
  Ref<BugakMapContent> mapContent;

  std::vector<std::string> stampOnTexPaths;
  std::vector<std::string> stampOffTexPaths;
  std::vector<std::string> tutoTexPaths_kr;
  std::vector<std::string> tutoTexPaths_en;
  std::vector<std::string> uiSoundPaths;

 private:
  void Start() override;
  void OnDestroy() override;
  void SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) override;
  void ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                             const AssetRef<core::IVOPDataProperty>& vop) override;
  void ContentStart(const std::string& nodeType, const std::string& nodeId, const std::string& metaInfo) override;

  void SortFile(const std::string& path);
  void OnImageTrackingSuccess();
  void StartImageTracking();
  void StopImageTracking();

  std::vector<Ref<SceneObject>> maps_;  ///< Each one that it made, to go with it.

  QUORVA_DESCRIBE(BugaksanContentManager, core::QuorvaARVOPBehavior, Fields(arcore, arUIController));
};

/// What finishing the hub does: the camera picture back, the map's intro and place forgotten, the music gone.
void FinishHub();

}  // namespace quorva::trail
