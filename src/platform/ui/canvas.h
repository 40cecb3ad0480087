#pragma once

#include <cstdint>
#include <memory>

#include "platform/render/camera.h"
#include "platform/render/drawable.h"
#include "platform/ui/rect_transform.h"

namespace quorva {

class CanvasContent;

/// `ScreenSpaceOverlay` is drawn over all cameras, and its world space is the screen's pixels. `ScreenSpaceCamera`
/// fills the view of `worldCamera`, which alone draws it; without a camera it is an overlay. `WorldSpace` is an
/// object like any other.
QUORVA_ENUM(RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace);

/// Lays out and draws the graphics under it, parents first, and lets them receive pointer events.
/// A screen-space canvas drives its own rectangle, as it is enabled and in every frame.
///
/// A canvas under another is part of that one: it can only hide its objects, or give them another sorting order.
class Canvas final : public Drawable {
 public:
  Canvas();
  ~Canvas() override;

  Ref<RectTransform> GetRectTransform() const { return Owner()->GetOrAddComponent<RectTransform>(); }
  /// The outermost canvas above it, or itself.
  Ref<Canvas> RootCanvas() const;
  bool IsOverlay() const;
  /// The camera through which screen points reach it; none for an overlay.
  Ref<Camera> EventCamera() const;
  /// That of the screen, or of its camera's target.
  Vec2 PixelSize() const;

  /// Scales and lays out now, for code that must measure the result before the frame's end.
  void ForceUpdate();

  /// For the event system.
  CanvasContent& Content() { return *content_; }

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;
  float planeDistance = 100;  ///< In front of the camera.
  int sortingOrder = 0;       ///< Higher is drawn later, and hit first.
  bool overrideSorting = false;
  bool receivesEvents = true;
  float scaleFactor = 1;  ///< Pixels for each unit; in world space, only the sharpness of text and corners.
  float referencePixelsPerUnit = 100;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Submit(Camera& camera, DrawList& calls) override;
  void SubmitOverlay(DrawList& calls) override;

  bool IsRoot() const { return RootCanvas() == this; }
  void FitView();
  void FaceCamera(RectTransform& rect) const;

  std::unique_ptr<CanvasContent> content_;
  /// The root as found at `rootVersion_` of the scene's hierarchy; searched for again once that has changed.
  mutable Ref<Canvas> root_;
  mutable std::uint64_t rootVersion_ = 0;

  QUORVA_DESCRIBE(Canvas, Drawable,
                  Fields(renderMode, worldCamera, planeDistance, sortingOrder, overrideSorting, receivesEvents,
                         scaleFactor, referencePixelsPerUnit));
};

}  // namespace quorva
