#pragma once

#include "ar/tracking/indicator_viewer.h"

namespace quorva::ar {

/// The root of an indicator's template. Its marks point up.
class IndicatorPanel final : public Component {
 public:
  Ref<Transform> OnScreen;
  Ref<Transform> OffScreen;
  Ref<Transform> CustomOffScreenRotateArrow;  ///< If set, it turns in place of the whole mark.

  QUORVA_DESCRIBE(IndicatorPanel, Component, Fields(OnScreen, OffScreen, CustomOffScreenRotateArrow));
};

/// Has the AR camera's `IndicatorViewer` point at its object.
class IndicatorTarget final : public Behaviour {
 public:
  /// Decides which mark shows, and where; the viewer calls it.
  void UpdateIndicator();

  AssetRef<Template> CustomIndicatorPanel;
  Vec2 onScreenOffset;
  /// Show that mark even while `Indicators` has its kind switched off.
  bool ForceOnScreen = false;
  bool ForceOffScreen = false;

 private:
  struct Mark {
    /// Moves `presence` on, and gives the object the look that it has at that point of its transition.
    void Present(Transform& object, Transitions enter, Transitions leave, float step);

    bool shown = false;
    float presence = 0;  ///< From 0, hidden, to 1.
    Vec2 position;
    float angle = 0;
    float scale = 1;
  };

  void Start() override;
  void OnEnable() override { Indicators::Get().Targets.push_back(this); }
  void OnDisable() override;
  void LateUpdate() override;
  void OnDestroy() override;

  bool IsOnScreen(Vec3 screenPoint) const;
  void PlaceAtEdge(Vec3 screenPoint);

  Ref<IndicatorViewer> viewer;
  Ref<IndicatorPanel> IPanel;
  Mark onScreen_;
  Mark offScreen_;

  QUORVA_DESCRIBE(IndicatorTarget, Behaviour,
                  Fields(CustomIndicatorPanel, onScreenOffset, ForceOnScreen, ForceOffScreen));
};

}  // namespace quorva::ar
