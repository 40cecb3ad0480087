#pragma once

#include <vector>

#include "core/bus/channels.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace quorva::capture {

/// The fold-out selector of the capture area's shape. Its first child is the background; the options follow, in the
/// order of `CameraResolutionMode`. Folded, it shows only the selected one.
/// Its options are its children, authored with it; it makes nothing.
class AspectRatioManager final : public Behaviour {
 public:
  using Mode = core::CameraResolutionMode;

  /// Must come before all that animates; only the first call counts.
  void Init();

  /// Folds or unfolds.
  void ToggleRatio(float duration);
  /// Brings every running animation to its end.
  void DisableSetting();

  /// Selects an option, and toggles unless told not to.
  void SetRatio(Mode type) { SetRatio(type, true); }
  void SetRatio(Mode type, bool isFolding);
  /// Selects an option and shows it alone, at once.
  void NowChangeRatio(Mode type);
  void SetDefaultSetting(Mode type, bool isFolding);
  Mode GetRatioSetting() const { return static_cast<Mode>(aspectRatioSetting - 1); }

 private:
  void OnDisable() override { DisableSetting(); }

  void Fold(float duration);
  void Unfold(float duration);
  void CheckChildActivation(float duration);
  void Select(Mode type) { aspectRatioSetting = static_cast<int>(type) + 1; }

  int ChildCount() const { return static_cast<int>(Childs.size()); }
  Ref<RectTransform> RectOf(int child) const { return Childs.at(child).As<RectTransform>(); }
  Ref<Graphic> ImageOf(int child) const { return Childs.at(child)->GetComponent<Graphic>(); }

  int objectCount = 2;     ///< How many options are offered; at least 2.
  float basePosition = 0;  ///< Half the spread of the unfolded options.
  Mode defaultObjectIndex = Mode::Square;
  bool defaultFolding = false;
  Color SelectedColor = Color::White();
  int aspectRatioSetting = 0;  ///< The selected child.
  bool isOpen = false;
  bool isInit = false;
  std::vector<Ref<Transform>> Childs;

  QUORVA_DESCRIBE(AspectRatioManager, Behaviour,
                  Fields(objectCount, basePosition, defaultObjectIndex, defaultFolding, SelectedColor),
                  Methods(Init, ToggleRatio, DisableSetting, NowChangeRatio), Overload(SetRatio, Mode));
};

}  // namespace quorva::capture
