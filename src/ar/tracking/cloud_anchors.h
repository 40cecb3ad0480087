#pragma once

#include <string>
#include <vector>

#include "ar/tracking/guided_search.h"
#include "ar/tracking/plane_visuals.h"
#include "platform/base/ordered_map.h"

/// Content that stands at anchors which were hosted earlier, and are known by their ids.
namespace quorva::ar {

class QuorvaARCloudAnchorManager;

/// Asks for each requested id until it resolves, and then sends Cb_AnchorCreated (id, DeviceAnchor).
class ARCoreCloudAnchorController final : public SearchController {
 public:
  void Set_ARCloudAncMgr(Ref<QuorvaARCloudAnchorManager> manager) { arCldAncManager = manager; }
  void AddCloudAnchor(const std::vector<std::string>& ids);
  void RemoveCloudAnchor(const std::vector<std::string>& ids);

  std::vector<Ref<SceneObject>> Get_Anchors() const;
  Ref<SceneObject> Get_AnchorForId(std::string_view id) const;
  void PlaneGeneratorClear() { ClearPlaneVisuals(planeGenerator); }

 private:
  Ref<GuidedSearchManager> Manager() const override;
  std::optional<bool> Look() override;
  Task Resolve(std::string id);

  Ref<QuorvaARCloudAnchorManager> arCldAncManager;
  Ref<DetectedPlaneGenerator_QuorvaAR> planeGenerator;
  std::vector<std::string> resolveAnchorIdList;  ///< Those not yet resolved.
  OrderedMap<std::string, TaskHandle> resolvingIds;
  OrderedMap<std::string, Ref<SceneObject>> currentCloudAnchors;

  QUORVA_DESCRIBE(ARCoreCloudAnchorController, SearchController,
                  Fields(arCldAncManager, planeGenerator, resolveAnchorIdList));
};

/// Holds the place of a status watch in cloud-anchor scenes; their anchors are not watched.
class QuorvaAR_CloudAnchorTrackingStatCheck final : public Component {
  QUORVA_DESCRIBE(QuorvaAR_CloudAnchorTrackingStatCheck, Component);
};

/// Stands in for the plane manager on `C_ARPlaneTracking`, and sends Cb_CloudAnchorAllCreated when all ids are
/// resolved:
///
///     Req_U_CloudAnchors -> objects, Req_U_CloudAnchorForId (id) -> object, Req_U_AnchorTrackingStatus (id) -> bool
class QuorvaARCloudAnchorManager final : public GuidedSearchManager {
 public:
  /// Asks over the bus.
  static std::vector<Ref<SceneObject>> CloudAnchors();

  /// What Req_AnchorDestory destroys; the content fills it.
  std::vector<Ref<SceneObject>> ResolvedAnchors;

 private:
  void Awake() override;
  void OnDestroy() override;

  void Start_PlaneTracking(Arguments args) override;
  void Stop_PlaneTracking();
  void Spawn_ARObject() override;
  void PlaneGeneratorClear() { ARController->PlaneGeneratorClear(); }
  void Destroy_CurrentAnchors();

  Ref<SceneObject> Create_AnchorByARHit(Arguments args);
  std::vector<Ref<SceneObject>> Get_CloudAnchors() { return ARController->Get_Anchors(); }
  Ref<SceneObject> Get_CloudAnchorForId(Arguments args);
  bool GetAnchorTrackingStatus(Arguments args);

  Ref<SceneObject> CloudAnchorController;
  Ref<QuorvaAR_CloudAnchorTrackingStatCheck> trackingStatusMgr;
  Ref<ARCoreCloudAnchorController> ARController;

  QUORVA_DESCRIBE(QuorvaARCloudAnchorManager, GuidedSearchManager, Fields(CloudAnchorController, trackingStatusMgr));
};

}  // namespace quorva::ar
