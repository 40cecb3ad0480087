#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/sitetour/palacemap/map_records.h"
#include "core/behaviour/quorva_ar_behavior.h"
#include "platform/base/ordered_map.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/world_text.h"

namespace quorva::palacemap {

class GPS;
class LineRendererController;
class PalaceARMapPersonPos;
class PalaceARMapSpritePoint;

using PinAction = std::function<void(const std::string&)>;

/// A pin on the map. It turns to the camera at every physics step; a label that would be seen too steeply tilts
/// by 30 degrees instead. Its first child holds the label, its second is what it aims at the camera.
class PalaceARMapPoint : public Behaviour {
 public:
  virtual void Init() {}
  virtual void Setup(PinAction _action) { action = std::move(_action); }
  virtual void SelectFunc();
  virtual void UnSelectFunc() {}
  virtual void DefaultFunc() {}
  /// Puts `_target` at the pin's height and turns the pin toward it.
  void LookAtCamera(Ref<Transform> _target);

  const PinAction& Action() const { return action; }

  PalaceARMapType type = PalaceARMapType::PhotoZone;
  std::string pointName;  ///< Its key in the registry of its kind.

 protected:
  void Start() override;
  void FixedUpdate() override;

  PinAction action;
  Ref<Transform> _target;
  Ref<Transform> childTextPos;
  Ref<Transform> childAnchorPos;

  QUORVA_DESCRIBE(PalaceARMapPoint, Behaviour, Fields(type, pointName), Methods(LookAtCamera));
};

/// A pin with an icon whose texture and label material change with its state, and that grows in and out.
class PalaceARMapSpritePoint final : public PalaceARMapPoint {
 public:
  void Setup(PinAction _action) override;
  void SelectFunc() override;
  void UnSelectFunc() override;
  void DefaultFunc() override;
  void UnSelectScale();
  void DelayAppearancePinAnimation();
  /// Springs the figure beside the pin up, when it has one.
  void AppearanceAnimation();
  void SelectSpriteChange(const AssetRef<Texture>& _sprite);

  Ref<MeshRenderer> selectIcon;
  AssetRef<Texture> defaultSprite;
  AssetRef<Texture> selectSprite;
  AssetRef<Texture> unSelectSprite;
  Vec3 pinScale{1};
  Ref<WorldText> fontTMP;
  std::vector<AssetRef<Material>> fontMaterials;  ///< [0] while selected, [1] otherwise.
  Vec3 animScale{0};
  Ref<SceneObject> animPos;

 private:
  void SetLabelMaterial(std::size_t index);
  void ChangeRouteMaterial(bool on);

  QUORVA_DESCRIBE(PalaceARMapSpritePoint, PalaceARMapPoint,
                  Fields(selectIcon, defaultSprite, selectSprite, unSelectSprite, pinScale, fontTMP, fontMaterials,
                         animScale, animPos),
                  Methods(UnSelectScale, DelayAppearancePinAnimation, AppearanceAnimation));
};

/// The pins of one kind, by name, in the order in which they came.
class PalcePointManager final : public Behaviour {
 public:
  void Add(Ref<SceneObject> _parent, PalaceARMapType _type);
  void AddAction(const PinAction& _action);
  void SetStateDefault();
  void SetStateUnSelect();
  void SelectPointWithName(const std::string& _name, const std::function<void()>& onSelected = {});
  void ARMapPinAppearance();
  void ARMapAnimalAppearance();

  OrderedMap<std::string, Ref<PalaceARMapPoint>> pointDic;

 private:
  template <class F>
  void ForEachPin(F f) const;

  QUORVA_DESCRIBE(PalcePointManager, Behaviour);
};

/// The map's pins of all kinds, which it shows by kind and selects by tap; it also answers the host's back button
/// and tells the host which of its bars to show. It belongs inside the map model: while no map is placed,
/// `Instance` is none.
class PalaceARMapPointManager final : public core::QuorvaARBehavior {
 public:
  static Ref<PalaceARMapPointManager> Instance() { return instance_; }
  static Ref<Camera> ARCamera();

  void SetupAction(PalaceARMapType _type, const PinAction& _action);
  /// Registers a pin that the contents manager has built; a second pin of a name that its kind knows is refused.
  void SetupAction(Ref<SceneObject> pin, PalaceARMapType _type, const PinAction& _action);
  void SelectPoint(int _pos);
  void SelectPointWithName(PalaceARMapType _tpye, const std::string& _name);
  void SelectPointWithPoint(Ref<PalaceARMapPoint> _point);
  void NativeUIUpdate();
  void ARMapUIInit();
  bool ContentBackButtonEvent(Arguments args);

  /// Empties the registry of one kind, for the pins of that kind that are about to be built anew.
  void ClearRegistry(PalaceARMapType _type);
  Ref<PalcePointManager> Registry(PalaceARMapType _type) const;

  Ref<PalcePointManager> palcePointManager;
  int beforePos = -1;
  std::vector<Ref<SceneObject>> pointParentList;
  std::array<Ref<PalcePointManager>, 4> dic;
  Ref<LineRendererController> drawLine;
  Ref<SceneObject> playerIcon;
  Ref<GPS> gps;
  Ref<PalaceARMapPersonPos> palaceARMapPersonPos;
  bool bCheckFloor = false;
  bool bCourseDrawStart = false;
  Ref<PalaceARMapPoint> checkARMapPoint;
  Ref<PalaceARMapPoint> prevARMapPoint;

 private:
  void Awake() override;
  /// A second instance, which is on its way out, stays off the bus.
  void OnEnable() override {
    if (instance_ == Ref<PalaceARMapPointManager>(this)) QuorvaARBehavior::OnEnable();
  }
  void OnDestroy() override;
  void Update() override;
  void SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) override;

  bool OnRelease(Vec2 pointer);
  void OnPress(Vec2 pointer);
  Ref<PalaceARMapPoint> PinUnder(Vec2 pointer, bool& hitSomething) const;
  bool PanelsUp() const;

  static inline Ref<PalaceARMapPointManager> instance_;

  QUORVA_DESCRIBE(PalaceARMapPointManager, QuorvaARBehavior,
                  Fields(pointParentList, drawLine, playerIcon, gps, palaceARMapPersonPos),
                  Methods(NativeUIUpdate, ARMapUIInit));
};

/// A page dot: its `selected` image fades and stretches in when its page is in view.
class PaginationItem : public Behaviour {
 public:
  void On();
  void Off();

  Ref<UiImage> selected;

 private:
  QUORVA_DESCRIBE(PaginationItem, Behaviour, Fields(selected), Methods(On, Off));
};

}  // namespace quorva::palacemap
