#pragma once

#include <string>
#include <vector>

#include "platform/render/sprite_renderer.h"
#include "platform/scene/behaviour.h"

/// The places, zoom and labels of the mountain's 3D map. Each component refers only to parts authored in the map;
/// the last selected place is kept for the process, until the hub is finished.
namespace quorva::trail {

/// A place on the map: its marker, where the camera goes to show it, and its label in two languages.
struct MapLocationUnit {
  std::string type;  ///< What the host selects it by.
  Ref<SceneObject> obj;
  Vec3 camPos{};  ///< The camera's local position while it is selected.
  Ref<SpriteRenderer> text_k;
  Ref<SpriteRenderer> text_e;
  Ref<SpriteRenderer> line;

  /// The label of the host's language, chosen and shown on first use; the other is hidden.
  Ref<SpriteRenderer> Text();

  QUORVA_DESCRIBE(MapLocationUnit, void, Fields(type, obj, camPos, text_k, text_e, line));

 private:
  Ref<SpriteRenderer> text;
};

/// The map's places. The one that the host selects grows and shows its label; the camera flies to it.
class MapLocationManager final : public Behaviour {
 public:
  /// The type selected last in this run, or empty.
  static inline std::string lastSelectedLocationType;

  /// Takes the camera and the host's selections, and shows every place as not selected.
  void Init(Ref<Transform> camera);
  /// With `ani` over half a second, and the camera's flight over one; else at once. An unknown type does nothing.
  void SelectLocation(const std::string& type, bool ani);
  void SelectLastLocation();

  std::vector<MapLocationUnit> locationList;
  Ref<Transform> cam;
  Vec3 normalTextScale{0, 0, 0};
  Vec3 focusTextScale{60, 60, 60};
  float normalTextAlpha = 0;
  float focusTextAlpha = 1;

 private:
  QUORVA_DESCRIBE(MapLocationManager, Behaviour,
                  Fields(locationList, cam, normalTextScale, focusTextScale, normalTextAlpha, focusTextAlpha),
                  Methods(SelectLastLocation));
};

/// Two fingers zoom the map camera: moving apart narrows its view, within 30 … 60 degrees. It reads the fingers once a
/// frame, so that a movement counts once however many physics steps the frame has.
class MapPinchZoom final : public Behaviour {
 public:
  Ref<Camera> cam;
  float zoomSpeed = 0.2f;  ///< Degrees per pixel of change in the fingers' distance.

 private:
  void Start() override;
  void OnDestroy() override;
  void Update() override;

  bool multiTouch = false;
  bool started_ = false;

  QUORVA_DESCRIBE(MapPinchZoom, Behaviour, Fields(cam, zoomSpeed));
};

/// Keeps a label turned to the camera.
class LocationTextBillboard final : public Behaviour {
 public:
  Ref<Transform> targetCam;  ///< The main camera, or any, unless set.

 private:
  void Start() override;
  void FixedUpdate() override;

  QUORVA_DESCRIBE(LocationTextBillboard, Behaviour, Fields(targetCam));
};

}  // namespace quorva::trail
