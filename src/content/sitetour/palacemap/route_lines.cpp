/*
 * Cuts a polyline to the stretch between two fractions of its length and animates that stretch to
 * draw a course. LineRendererSample starts a drawing by setting the controller's StartFill to 1
 * and tweening it to 0, then watches the same field to learn when to raise the course panel. The
 * tween writes only the field, so the renderer follows it through the controller's Update, which
 * redraws while UpdateRealtime is set. PositionReset and LineRenderer_control stand apart from
 * this and share no state with it.
 */
#include "content/sitetour/palacemap/route_lines.h"

#include "content/sitetour/palacemap/contents_manager.h"
#include "content/sitetour/palacemap/map_points.h"
#include "content/sitetour/palacemap/map_widgets.h"
#include "platform/input/input.h"
#include "platform/scene/show.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_image.h"

namespace quorva::palacemap {

// The shown part of a polyline.

float LineRendererController::GetLineLength(std::span<const Vec3> points) {
  float length = 0;
  for (std::size_t i = 1; i < points.size(); ++i) length += Distance(points[i], points[i - 1]);
  return length;
}

void LineRendererController::GetPositionsFromFill(std::span<const Vec3> pts, float amt, float start, bool relative,
                                                  std::vector<Vec3>& out) {
  // Cleared before the early returns, so that a caller reusing the vector never sees points of an
  // earlier cut.
  out.clear();
  const int n = static_cast<int>(pts.size());
  if (n < 2) return;
  const float s = Clamp01(start);
  // With start 0.25 and amt 0.5, a relative cut ends at 0.75 of the length and an absolute one at
  // 0.5.
  const float e = relative ? Clamp01(start + amt) : Clamp01(amt);
  const float total = GetLineLength(pts);
  const auto along = [&](int from, float into, float length) {
    // Two equal neighbouring points make a segment of no length; its first point is taken instead
    // of dividing by zero.
    return length > 0 ? pts[from] + (pts[from + 1] - pts[from]) * (into / length) : pts[from];
  };

  // From here on j is the index of the next vertex to reach and c the length of the line up to
  // vertex j - 1. The value n means that no start has been found yet.
  int j = n;
  float c = 0;
  if (s == 0) {
    out.push_back(pts[0]);
    j = 1;
  } else {
    float d = 0;
    for (int i = 0; i + 1 < n; ++i) {
      const float l = Distance(pts[i + 1], pts[i]);
      // For points at x = 0, 4 and 10 and s = 0.5, the start lies 5 along. The first segment ends
      // at 4, so the second holds it, 1 into its 6, which gives x = 5 with j = 2 and c = 4.
      if (s * total <= d + l) {
        out.push_back(along(i, s * total - d, l));
        j = i + 1;
        c = d;
        break;
      }
      d += l;
    }
    if (j == n) return;  // no segment holds the start
  }
  // Whole segments add their end vertex until the one that holds the end, which adds a point
  // inside it. A start and an end both at 1 give the last point twice, so a drawing begins as a
  // line of no length.
  while (true) {
    const float l = Distance(pts[j], pts[j - 1]);
    if (e * total > c + l) {
      out.push_back(pts[j]);
      c += l;
      if (++j == n) return;
    } else {
      out.push_back(along(j - 1, e * total - c, l));
      return;
    }
  }
}

std::vector<Vec3> LineRendererController::GetPositionsFromFill(std::span<const Vec3> pts, float amt, float start,
                                                               bool relative) {
  std::vector<Vec3> out;
  GetPositionsFromFill(pts, amt, start, relative, out);
  return out;
}

// Authored Points win over the renderer's own. The renderer's positions have to be copied before
// the first Redraw, which replaces them with the shown part only.
void LineRendererController::Awake() {
  if (!Line) Line = GetComponent<LineRenderer>();
  if (!lineRenderer) lineRenderer = Line;
  if (Points.empty() && Line) Points = Line->GetPositions();
}

void LineRendererController::Update() {
  if (UpdateRealtime && Line) Redraw();
}

void LineRendererController::SetPositions(std::vector<Vec3> points, bool updateRenderer) {
  Points = std::move(points);
  if (updateRenderer) Redraw();
}

void LineRendererController::SetStartFill(float amt) {
  StartFill = amt;
  Redraw();
}

void LineRendererController::SetFill(float amt) {
  Fill = amt;
  Redraw();
}

void LineRendererController::Redraw() {
  if (!Line) return;
  // The cut is always made from the full Points, never from what the renderer holds, so the fill
  // can shrink and grow again without losing vertices.
  GetPositionsFromFill(Points, Fill, StartFill, FillIsRelative, shown_);
  Line->positions.assign(shown_.begin(), shown_.end());
  if (shown_.empty()) return;  // the ends stay where they were
  // PointBase and PointTip read the renderer, so the new positions must be in it by now.
  if (TransformBase) TransformBase->SetPosition(PointBase());
  if (TransformTip) TransformTip->SetPosition(PointTip());
}

Vec3 LineRendererController::ToWorld(Vec3 point) const {
  return !Line || Line->useWorldSpace ? point : Line->GetTransform()->TransformPoint(point);
}

// Falls back from the first shown point to the first of Points, and then to this object's own
// position. PointTip falls back to this result, so both ends coincide when nothing is shown.
Vec3 LineRendererController::PointBase() const {
  if (Line && Line->PositionCount() > 0) return ToWorld(Line->GetPosition(0));
  return Points.empty() ? GetTransform()->Position() : ToWorld(Points.front());
}

Vec3 LineRendererController::PointTip() const {
  if (!Line || Line->PositionCount() == 0) return PointBase();
  return ToWorld(Line->GetPosition(Line->PositionCount() - 1));
}

void LineRendererController::ChangeLineMaterial(bool bOn) {
  // An empty list leaves the current materials in place.
  const std::vector<AssetRef<Material>>& materials = bOn ? onMaterial : offMaterial;
  if (lineRenderer && !materials.empty()) lineRenderer->SetSharedMaterials(materials);
}

void LineRendererController::ResetLineRenderer() {
  if (!lineRenderer) return;
  if (!lineRenderer->Enabled()) lineRenderer->SetEnabled(true);
  lineRenderer->widthMultiplier = 0.03f;
}

// Drawing a course.

void LineRendererSample::Awake() {
  if (!lrc) lrc = GetComponent<LineRendererController>();
}

void LineRendererSample::Start() {
  if (const Ref<ARMapContentsManager> contents = ARMapContentsManager::Instance()) {
    content_coursePinMove = contents->coursePinMove;
  }
}

void LineRendererSample::OnStartDrawLine(int _count) {
  // Each number draws once for as long as it stays in tabNumber; nothing in this class takes one
  // out.
  if (std::ranges::find(tabNumber, _count) != tabNumber.end() || !lrc) return;
  bDrawEnd = false;
  // Set before Update looks again, so that a 0 left by an earlier drawing is not taken for the end
  // of this one.
  lrc->StartFill = 1;
  RestartAllTweens();
  // The tween holds its own reference, so a later change of lrc does not redirect a running
  // drawing.
  const Ref<LineRendererController> line = lrc;
  TweenValue(
      line, [line] { return line->StartFill; }, [line](float fill) { line->StartFill = fill; }, 0.0f, drawDuration)
      .SetEase(easing);
  startTime = static_cast<float>(Time::Now());
  tabNumber.push_back(_count);
  if (tabNumber.size() == 1 && content_coursePinMove) content_coursePinMove->Owner()->SetActive(false);
}

void LineRendererSample::Update() {
  // bDrawEnd begins as true, which keeps this idle until OnStartDrawLine clears it. It is set
  // again at the end, so the panel is raised once per drawing.
  if (bDrawEnd || !content_coursePinMove || content_coursePinMove->isUp) return;
  if (tabNumber.size() != 1 || !lrc || lrc->StartFill != 0) return;
  content_coursePinMove->isUp = false;
  content_coursePinMove->Owner()->SetActive(true);
  if (const Ref<PalaceARMapPointManager> points = PalaceARMapPointManager::Instance()) {
    points->bCourseDrawStart = false;
  }
  content_coursePinMove->UpPanel();
  if (content_coursePinMove->parent) {
    if (const Ref<UiImage> image = content_coursePinMove->parent->GetComponent<UiImage>()) {
      image->color = Color(1, 1, 1, 1);
    }
  }
  bDrawEnd = true;
}

// Small helpers.

void PositionReset::Start() { v3 = GetComponent<RectTransform>(); }

void PositionReset::Init() {
  if (!v3) v3 = GetComponent<RectTransform>();
  // Only x survives: (120, 340, 0) becomes (120, 0, 0).
  if (v3) v3->SetLocalPosition({v3->LocalPosition().x, 0, 0});
}

void LineRenderer_control::Start() {
  if (!lineStart) return;
  startPoint = lineStart->GetTransform()->Position();
  lineRenderer = lineStart->GetComponent<LineRenderer>();
  if (lineRenderer) {
    // The points set here and in Update are world positions. Point 1 stays at the start, read
    // once, while point 0 travels to the target.
    lineRenderer->useWorldSpace = true;
    if (lineRenderer->PositionCount() < 2) lineRenderer->SetPositionCount(2);
    lineRenderer->SetPosition(1, startPoint);
  }
  SetShown(lineTargetHead, true);
}

void LineRenderer_control::Update() {
  if (!lineStart || !lineTarget) return;
  targetPoint = lineTarget->GetTransform()->Position();
  if (Input::GetActionButtonUp()) {
    timer = 0;
    lineStart->SetActive(true);
  }
  // The timer begins at 0, so the first shot runs without a release of the button. After arrival
  // this block is skipped and moveToTarget keeps its value, which leaves the hit shown until the
  // next release.
  if (timer < reachTime) {
    SetShown(lineTargetHead, true);
    SetShown(lineHitEffect, false);
    // Counts the current frame in: with reachTime 1, timer 0.98 and a frame of 0.05 this is 1.03,
    // which the clamp below turns into exactly the target, and the hit appears in the same frame.
    moveToTarget = (timer + Time::Delta()) / reachTime;
    timer += Time::Delta();
  }
  const Vec3 at = Lerp(startPoint, targetPoint, Clamp01(moveToTarget));
  if (lineRenderer && lineRenderer->PositionCount() > 0) lineRenderer->SetPosition(0, at);
  if (lineTargetHead) {
    lineTargetHead->GetTransform()->SetPosition(at);
    // With both points equal there is no direction to face, so the head keeps its rotation.
    if (Distance(targetPoint, startPoint) > 0) lineTargetHead->GetTransform()->SetForward(targetPoint - startPoint);
  }
  if (moveToTarget >= 1) {
    SetShown(lineTargetHead, false);
    if (lineHitEffect) {
      lineHitEffect->SetActive(true);
      lineHitEffect->GetTransform()->SetPosition(at);
    }
  }
}

}  // namespace quorva::palacemap
