#pragma once

#include "platform/ui/rect_transform.h"

/// What the host has reported of the screen's safe area and of its own bars over the view, in pixels.
/// A height of 0 counts as not reported. All of it is forgotten with the scene.
namespace quorva::core::ResizingUIForNotch {

void SetScreenSafeAreaSize(Vec2 areaSize);
void SetNativeBottomUIpx(int pixels);
void SetNativeTopUIpx(int pixels);

/// With a margin of 45; unreported, 37% of the screen.
int NativeBottomUIpx();
int NativeTopUIpx();
/// `NativeBottomUIpx` once the host has reported its height, and 0 before: what its controls really hide of the view.
int ReportedBottomUIpx();

/// Fractions of the screen's height, the first with a margin of 0.055. Unreported, they log and give 0.4 and 0.2.
float NativeBottomRatio();
float NativeTopRatio();

/// Anchors the panel to the safe area; without one, that is logged and nothing changes.
void ApplySafeArea(Ref<RectTransform> panel);
inline void SetUIForNotch(Ref<RectTransform> panel) { ApplySafeArea(panel); }

/// Raises a control of a flat canvas until its lower edge is clear of the host's bottom UI (`NativeBottomUIpx`), and
/// returns by how much, in the canvas's units; one that is clear already stays.
float KeepAboveNativeBottomUI(Ref<RectTransform> control);

}  // namespace quorva::core::ResizingUIForNotch
