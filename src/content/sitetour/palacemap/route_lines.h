#pragma once

#include <span>
#include <vector>

#include "platform/render/line_renderer.h"
#include "platform/tween/ease.h"
#include "platform/ui/rect_transform.h"

/// The route lines and the list reset of the map. None makes anything: each refers to lines and markers authored with
/// the map, or found under it.
namespace quorva::palacemap {

class ARMapTabsContentsMove;

/// Shows the part of a polyline between two fractions of its length.
class LineRendererController final : public Behaviour {
 public:
  void SetPositions(std::vector<Vec3> points, bool updateRenderer);
  void SetStartFill(float amt);
  void SetFill(float amt);
  /// World positions of the first and the last shown point.
  Vec3 PointBase() const;
  Vec3 PointTip() const;
  void ChangeLineMaterial(bool bOn);
  void ResetLineRenderer();
  void Redraw();

  /// The part from `start` to `amt` (or to `start + amt` when relative), both clamped to [0, 1], written into
  /// `out`, which keeps its storage. Fewer than two points, or a cut that no segment holds, give nothing.
  static void GetPositionsFromFill(std::span<const Vec3> pts, float amt, float start, bool relative,
                                   std::vector<Vec3>& out);
  static std::vector<Vec3> GetPositionsFromFill(std::span<const Vec3> pts, float amt, float start, bool relative);
  static float GetLineLength(std::span<const Vec3> points);
  static std::vector<Vec3> GetAllPositions(const LineRenderer& line) { return line.GetPositions(); }

  Ref<LineRenderer> Line;
  std::vector<Vec3> Points;
  float StartFill = 0;
  float Fill = 1;
  bool FillIsRelative = false;
  bool UpdateRealtime = false;
  Ref<Transform> TransformBase;
  Ref<Transform> TransformTip;
  Ref<LineRenderer> lineRenderer;
  std::vector<AssetRef<Material>> onMaterial;
  std::vector<AssetRef<Material>> offMaterial;

 private:
  void Awake() override;
  void Update() override;
  Vec3 ToWorld(Vec3 point) const;

  std::vector<Vec3> shown_;  ///< Kept between redraws, so that a redraw does not allocate.

  QUORVA_DESCRIBE(LineRendererController, Behaviour,
                  Fields(Line, Points, StartFill, Fill, FillIsRelative, UpdateRealtime, TransformBase, TransformTip,
                         lineRenderer, onMaterial, offMaterial),
                  Methods(SetStartFill, SetFill, ChangeLineMaterial, ResetLineRenderer, Redraw));
};

/// Draws a course's route backwards from its end over `drawDuration`, and raises the course panel once the first
/// drawing of an opening of the course tab has finished.
class LineRendererSample final : public Behaviour {
 public:
  void OnStartDrawLine(int _count);

  Ref<LineRendererController> lrc;
  Ease easing = Ease::InOutQuad;
  float drawDuration = 1;
  float startTime = 0;
  std::vector<int> tabNumber;
  bool bDrawEnd = true;
  Ref<ARMapTabsContentsMove> content_coursePinMove;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;

  QUORVA_DESCRIBE(LineRendererSample, Behaviour, Fields(lrc, easing, drawDuration), Methods(OnStartDrawLine));
};

/// Puts a scrolled list back at its top.
class PositionReset final : public Behaviour {
 public:
  void Init();

 private:
  void Start() override;

  Ref<RectTransform> v3;

  QUORVA_DESCRIBE(PositionReset, Behaviour, Methods(Init));
};

/// A line that shoots from one object to another each time the action button is released, with a head and a hit.
class LineRenderer_control final : public Behaviour {
 public:
  Ref<SceneObject> lineStart;
  Ref<SceneObject> lineTarget;
  Ref<SceneObject> lineTargetHead;
  Ref<SceneObject> lineHitEffect;
  float reachTime = 1;

 private:
  void Start() override;
  void Update() override;

  Ref<LineRenderer> lineRenderer;
  Vec3 startPoint{};
  Vec3 targetPoint{};
  float timer = 0;
  float moveToTarget = 0;

  QUORVA_DESCRIBE(LineRenderer_control, Behaviour,
                  Fields(lineStart, lineTarget, lineTargetHead, lineHitEffect, reachTime));
};

}  // namespace quorva::palacemap
