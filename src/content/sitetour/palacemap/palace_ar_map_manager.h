#pragma once

#include "content/sitetour/palacemap/map_records.h"
#include "core/behaviour/quorva_ar_vop_behavior.h"
#include "platform/ui/rect_transform.h"

namespace quorva::palacemap {

class ARMapContentsManager;
class ARPlaceManipulatorManager;

/// The palace map content: it files the package's records, asks for planes, stands the model on the anchor facing
/// the phone, and 4 s later shows the tabs, builds the pins and places the person marker. It resets the interface
/// when the anchor is given up, and when the user goes back to the start.
/// The map model is a copy under the anchor, replaced at once by the next landing.
class PalaceARMapManager final : public core::QuorvaARVOPBehavior {
 public:
  /// The last that woke; none once it is destroyed.
  static Ref<PalaceARMapManager> Instance() { return instance_; }
  static Ref<ARMapContentsManager> arMapContentsManager();

  void ArCoreSetting();
  void RecognizerSpawn(Arguments args);
  void OnDestroyAnchor(Arguments args);
  void ScreenInit(Arguments args);
  /// Back to waiting for a plane; the back button's way when no panel is open.
  void ContentInit();
  void ClosePalaceARMap();
  Task TabOn();

  AssetRef<Template> GeneratePrefab;
  Ref<ARPlaceManipulatorManager> manipulatorManager;
  Ref<SceneObject> tabs;
  Ref<RectTransform> tabsParent;
  Ref<SceneObject> currentARMapObject;
  bool bCreatedMap = false;
  bool bCanDefalut = false;
  bool isContentSetting = false;

 private:
  void Awake() override;
  void SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) override;
  void ContentReady(const std::string& nodeType, const std::string& nodeId) override;
  void ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                             const AssetRef<core::IVOPDataProperty>& vop) override;
  void ContentStart(const std::string& nodeType, const std::string& nodeId, const std::string& metaInfo) override;
  void ARObjectDestory(const std::string& nodeId) override;

  /// A set-up routine that is still waiting runs its remaining steps now.
  void FinishWaitingSetUp();
  /// The set-up's steps after its wait.
  void FinishSetUp();
  void FaceCamera(Ref<Transform> model) const;
  void PlaceMarker();

  TaskHandle InitStream;
  bool dataReady_ = false;  ///< A content-ready event has made the records.
  static inline Ref<PalaceARMapManager> instance_;

  QUORVA_DESCRIBE(PalaceARMapManager, QuorvaARVOPBehavior, Fields(manipulatorManager, tabs, tabsParent),
                  Methods(ContentInit, ClosePalaceARMap));
};

/// Orbits its object about its parent, which follows `Player`, under one finger.
class PalaceARMapTouchMovement final : public Behaviour {
 public:
  Ref<Transform> Player;
  bool isCanRotate = true;

 private:
  void Start() override;
  void Update() override;

  Vec2 FirstPoint{};
  Vec2 SecondPoint{};
  float xAngle = 0;
  float yAngle = 50;
  float xAngleTemp = 0;
  float yAngleTemp = 0;

  QUORVA_DESCRIBE(PalaceARMapTouchMovement, Behaviour, Fields(Player, isCanRotate));
};

}  // namespace quorva::palacemap
