#pragma once

#include "platform/scene/behaviour.h"
#include "platform/tween/path_tween.h"

namespace quorva::trail {

class MapLocationManager;

/// The 3D map of the mountain. Once a run, when the host is ready, the camera flies the intro path over it; after
/// that a map that is shown again puts the camera at the last place at once.
/// It refers to the map's parts, authored with it; whether the intro has played is kept for the process, until
/// the hub is finished.
class BugakMapContent final : public Behaviour {
 public:
  /// True once any map has flown its intro, until the hub is finished.
  static inline bool hasPlayedIntro = false;

  void Init();
  void StartIntro();
  void ShowMap();
  void HideMap();

  Ref<SceneObject> content;  ///< What is shown and hidden.
  Ref<PathTween> camPath;    ///< Moves the camera's parent along the intro.
  Ref<Transform> cam;
  Ref<MapLocationManager> mapLocationManager;
  bool isIntroPlaying = false;

 private:
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void PlayMusic();

  QUORVA_DESCRIBE(BugakMapContent, Behaviour, Fields(content, camPath, cam, mapLocationManager),
                  Methods(StartIntro, ShowMap, HideMap));
};

}  // namespace quorva::trail
