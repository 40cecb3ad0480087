/*
 * Folds and unfolds a row of shape options by tweening their position, colour and visibility.
 * `Init` caches the children and sets the opening state; after that `ToggleRatio` picks the
 * direction from `isOpen` and flips it. Folding and unfolding both read `aspectRatioSetting`, so
 * an option has to be selected before the row moves.
 */
#include "capture/ui/aspect_ratio_manager.h"

#include "capture/ui/activation.h"
#include "platform/tween/shortcuts.h"

namespace quorva::capture {
namespace {

constexpr float kSeconds = 0.15f;
constexpr int kBackground = 0;

// The object is activated at the start, as an inactive one would not show the fade; `FadeOut`
// deactivates only at the end for the same reason.
void FadeIn(Ref<Graphic> image, float duration) { TweenAlpha(image, 1, duration).OnStart(Activation(image, true)); }

void FadeOut(Ref<Graphic> image, float duration) {
  TweenAlpha(image, 0, duration).OnComplete(Activation(image, false));
}

}  // namespace

void AspectRatioManager::Init() {
  if (std::exchange(isInit, true)) return;
  Childs = GetTransform()->Children();
  // Passing the fields through their own setter turns an authored `FoldScreen` into `FullScreen`
  // before `Select` reads it.
  SetDefaultSetting(defaultObjectIndex, defaultFolding);
  // `ToggleRatio` inverts this flag, so it starts as the opposite of the wanted state: with
  // `defaultFolding` true it begins open, and the toggle folds the row and leaves it false.
  isOpen = defaultFolding;
  Select(defaultObjectIndex);
  ToggleRatio(0);
  DisableSetting();
}

void AspectRatioManager::ToggleRatio(float duration) {
  CheckChildActivation(kSeconds);
  isOpen ? Fold(duration) : Unfold(duration);
  isOpen = !isOpen;
}

void AspectRatioManager::Fold(float duration) {
  for (int option = 1; option <= objectCount; ++option) {
    TweenAnchoredPositionX(RectOf(option), 0, duration);
    if (option == aspectRatioSetting) {
      TweenColor(ImageOf(option), Color::White(), duration);
    } else {
      FadeOut(ImageOf(option), duration);
    }
  }
  FadeOut(ImageOf(kBackground), duration);
  TweenScaleX(RectOf(kBackground), 0, duration);
}

void AspectRatioManager::Unfold(float duration) {
  if (objectCount < 2) Fail("a ratio selector needs at least two options");
  // With `basePosition` 100 and three options the spacing is 200 / 2 = 100, which puts them at
  // -100, 0 and 100. A single option would divide by zero, hence the check above.
  const float spacing = basePosition * 2 / static_cast<float>(objectCount - 1);
  for (int option = 1; option <= objectCount; ++option) {
    TweenAnchoredPositionX(RectOf(option), spacing * static_cast<float>(option - 1) - basePosition, duration);
    if (option == aspectRatioSetting) {
      TweenColor(ImageOf(option), SelectedColor, duration);
    } else {
      FadeIn(ImageOf(option), duration);
    }
  }
  FadeIn(ImageOf(kBackground), duration);
  TweenScaleX(RectOf(kBackground), 1, duration);
}

void AspectRatioManager::CheckChildActivation(float duration) {
  if (aspectRatioSetting > objectCount && objectCount > 0) SetRatio(Mode::Square, true);
  for (int child = 1; child < ChildCount() - 1; ++child) {
    const bool isOffered = child <= objectCount;
    if (isOffered == Childs[child]->Owner()->ActiveSelf()) continue;
    if (isOffered) {
      FadeIn(ImageOf(child), duration);
    } else {
      TweenAnchoredPositionX(RectOf(child), 0, duration);
      FadeOut(ImageOf(child), duration);
    }
  }
}

void AspectRatioManager::DisableSetting() {
  // `OnDisable` can come before `Init`, when no children are cached and `Childs.at` would throw.
  if (Childs.empty()) return;
  CheckChildActivation(kSeconds);
  for (int child = kBackground; child <= objectCount; ++child) {
    CompleteTweens(RectOf(child));
    CompleteTweens(ImageOf(child));
  }
}

void AspectRatioManager::SetRatio(Mode type, bool isFolding) {
  Select(type);
  for (int child = 1; child < ChildCount(); ++child) {
    TweenColor(ImageOf(child), child == aspectRatioSetting ? SelectedColor : Color::White(), kSeconds);
  }
  if (isFolding) ToggleRatio(kSeconds);
}

// Writes colour and activity directly, without tweens; `isOpen`, the background and the positions
// stay as they were.
void AspectRatioManager::NowChangeRatio(Mode type) {
  Select(type);
  for (int option = 1; option <= objectCount; ++option) {
    const bool isSelected = option == aspectRatioSetting;
    ImageOf(option)->color = Color::White().WithAlpha(isSelected ? 1 : 0);
    RectOf(option)->Owner()->SetActive(isSelected);
  }
}

void AspectRatioManager::SetDefaultSetting(Mode type, bool isFolding) {
  defaultObjectIndex = type == Mode::FoldScreen ? Mode::FullScreen : type;
  defaultFolding = isFolding;
}

}  // namespace quorva::capture
