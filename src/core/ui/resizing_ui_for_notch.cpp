/*
 * Stores the host's reported sizes in a scene system and turns them into pixels, screen fractions,
 * anchors and lifts for the UI. Setters and readers share that one record, and each reader looks
 * it up anew, so a later report takes effect at the next call.
 */
#include "core/ui/resizing_ui_for_notch.h"

#include "core/logging/dev_tool.h"
#include "platform/base/screen.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"

namespace quorva::core::ResizingUIForNotch {
namespace {

constexpr std::string_view kCategory = "ResizingUIForNotch";

struct HostReport final : SceneSystem {
  Rect SafeArea;
  int m_NativeBottomUILength = 0;
  int m_NativeTopUILength = 0;
};

HostReport& Report() { return Scene::Current().System<HostReport>(); }

// With 192 pixels reported on a screen 1920 high and a margin of 0.055, the result is 0.155. The
// fallback is returned as it is, without the margin.
float Ratio(int pixels, float margin, float fallback) {
  if (pixels != 0) return static_cast<float>(pixels) / static_cast<float>(Screen::Height()) + margin;
  DevTool::SystemErrorLog(kCategory, "SafeArea is null or zero");
  return fallback;
}

}  // namespace

void SetScreenSafeAreaSize(Vec2 areaSize) { Report().SafeArea = Rect::FromMinMax({}, areaSize); }
void SetNativeBottomUIpx(int pixels) { Report().m_NativeBottomUILength = pixels; }
void SetNativeTopUIpx(int pixels) { Report().m_NativeTopUILength = pixels; }

int NativeBottomUIpx() {
  const int reported = Report().m_NativeBottomUILength;
  // A reported 100 gives 145; with no report, a screen 1480 high gives 548. The multiplication
  // must come first, since 274 / 740 is 0 in integers.
  return reported != 0 ? TruncateToInt(reported + 45.0) : Screen::Height() * 274 / 740;
}

int ReportedBottomUIpx() { return Report().m_NativeBottomUILength != 0 ? NativeBottomUIpx() : 0; }

int NativeTopUIpx() { return Report().m_NativeTopUILength; }
float NativeBottomRatio() { return Ratio(Report().m_NativeBottomUILength, 0.055f, 0.4f); }
float NativeTopRatio() { return Ratio(Report().m_NativeTopUILength, 0, 0.2f); }

void ApplySafeArea(Ref<RectTransform> panel) {
  const Rect area = Report().SafeArea;
  if (area.Size() == Vec2(0)) return DevTool::SystemErrorLog(kCategory, "SafeArea value is null");

  const Vec2 screen(Screen::Width(), Screen::Height());
  LogError("safeArea - {}", ToString(area.Size()));
  LogError("anchor Min - {}", ToString(area.Min()));
  LogError("anchorMax- {}", ToString(area.Max()));
  LogError("anchorMin 2- {}", ToString(area.Min() / screen));
  LogError("anchorMax 2- {}", ToString(area.Max() / screen));
  // Anchors are fractions of the parent, so pixels are divided by the screen's size.
  panel->SetAnchors(area.Min() / screen, area.Max() / screen);
}

float KeepAboveNativeBottomUI(Ref<RectTransform> control) {
  const Ref<Canvas> canvas = control->GetComponentInParent<Canvas>();
  if (!canvas) return 0;
  // Brings the layout up to date before the control's extent is measured.
  canvas->ForceUpdate();
  const float lowest = control->ScreenExtent(canvas->EventCamera())[0].y;
  // Pixels become canvas units through the scale factor: a bar of 145, a lower edge at 100 and a
  // factor of 1.5 give a lift of 30.
  const float lift = (static_cast<float>(NativeBottomUIpx()) - lowest) / canvas->scaleFactor;
  // Written as a negation so that a NaN lift also leaves the control in place.
  if (!(lift > 0)) return 0;
  control->SetAnchoredPosition(control->AnchoredPosition() + Vec2(0, lift));
  return lift;
}

}  // namespace quorva::core::ResizingUIForNotch
