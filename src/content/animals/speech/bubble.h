#pragma once

#include <string>
#include <vector>

#include "platform/base/random.h"
#include "platform/tween/shortcuts.h"
#include "platform/ui/canvas_group.h"

/// What the two kinds of speech bubble share.
namespace quorva::animals::bubble {

constexpr float kFadeSeconds = 0.5f;

/// Empty if there are none.
inline std::string PickLine(const std::vector<std::string>& lines) {
  return lines.empty() ? "" : lines[Random::Range(0, static_cast<int>(lines.size()))];
}

/// A clickable bubble catches pointers once it is fully there.
inline void FadeIn(Ref<CanvasGroup> group, bool clickable) {
  group->interactable = clickable;
  KillTweens(group);
  TweenAlpha(group, 1, kFadeSeconds).OnComplete([group, clickable] { group->blocksRaycasts = clickable; });
}

inline Tween FadeOut(Ref<CanvasGroup> group) {
  group->interactable = false;
  return TweenAlpha(group, 0, kFadeSeconds);
}

}  // namespace quorva::animals::bubble
