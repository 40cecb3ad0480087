#pragma once

#include <vector>

#include "core/capture/resolution_controller.h"
#include "platform/base/signal.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/fitters.h"
#include "platform/ui/rect_transform.h"

namespace quorva::capture {

class AspectRatioManager;

/// The capture area of the rig. In table mode, for a half-folded phone, the view moves into the screen's upper half.
/// It refers to the rig's parts, authored with it, and makes nothing.
class PhotographingResolutionController_V2 final : public Behaviour, public core::IPhotographingResolutionController {
 public:
  using Mode = core::CameraResolutionMode;

  Mode CurrentResolutionMode() const override { return mode_; }
  Ref<SceneObject> ModeButton() const override { return ResolutionModeBtns; }

  void Start_Init() override { aspectRatioFitter = CenterUI->GetComponent<AspectRatioFitter>(); }
  void OnChangeAddListner(Listener onChange) override { onResolutionChange.Connect(std::move(onChange)); }
  void OnChangeRemoveListner(const Listener& onChange) override { onResolutionChange.Disconnect(onChange); }
  void OnResolutionBtnClick(Mode mode) override;
  void SetResolutionMode(Mode mode) override;

  Vec2 GetAreaSize(float width, float height) const override;
  Vec2 GetAreaPivot() const override;
  float GetBottomUiHeight() const override { return bottomDimH; }
  float GetBottomDimHeightRatio() const override { return BottomDim->Size().y / uiCanvas->Size().y; }
  float GetTopDimHeightRatio() const override { return TopDim->Size().y / uiCanvas->Size().y; }

  void Show_UI() override { PutInForce(currentTableMode); }
  void Hide_UI() override;
  void UISizing() override;
  void SetEnable(bool isEnable) override;

  /// Table mode is in force only while the interface is enabled and shown.
  void SetTableUI(bool isTable);

  /// Lays out after three frames, when the canvases have their sizes.
  void StartSizing() { StartTask(DelayedSizing()); }

 private:
  struct Sizes {
    Vec2 area;   ///< In units of `uiCanvas`.
    Vec2 frame;  ///< In units of `stickerCanvas`.
  };

  void Start() override { StartSizing(); }
  Task DelayedSizing();

  void PutInForce(bool tableMode);
  Sizes ShapeArea(Vec2 screen);
  void PlaceArea(Vec2 screen, const Sizes& sizes);
  void MoveTopGroups(float offset);
  void SizeBands(float screenHeight, float areaHeight);

  Mode mode_ = Mode::FullScreen;
  Signal<Mode> onResolutionChange;
  Ref<SceneObject> ResolutionModeBtns;
  Vec2 centerPivot{0.5f};  ///< Of the square area on a tall screen.
  Ref<RectTransform> uiCanvas;
  Ref<RectTransform> stickerCanvas;
  Ref<RectTransform> StickerFrame;
  std::vector<Ref<CanvasGroup>> TopUIGroups;
  Ref<RectTransform> RTForUI;   ///< Shows the composed view to the user.
  Ref<RectTransform> CenterUI;  ///< The area, as the user sees it.
  Ref<RectTransform> TopDim;
  Ref<RectTransform> BottomDim;
  Ref<RectTransform> TopBG;
  Ref<RectTransform> BottomBG;
  std::vector<Ref<RectTransform>> AdditionalCenterUIs;
  std::vector<Vec2> topUIsAnchorPos;  ///< The home of each of `TopUIGroups`.
  Ref<AspectRatioManager> aspectRatioManager;
  Ref<AspectRatioFitter> aspectRatioFitter;
  bool isEnabled = false;
  bool currentTableMode = false;   ///< Asked for.
  bool previousTableMode = false;  ///< Of the last layout.
  bool isTableMode = false;        ///< In force.
  float bottomDimH = 0;

  QUORVA_DESCRIBE(PhotographingResolutionController_V2, Behaviour, FieldAs("CurrentResolutionMode", mode_),
                  Fields(ResolutionModeBtns, centerPivot, uiCanvas, stickerCanvas, StickerFrame, TopUIGroups, RTForUI,
                         CenterUI, TopDim, BottomDim, TopBG, BottomBG, AdditionalCenterUIs, topUIsAnchorPos,
                         aspectRatioManager),
                  Methods(OnResolutionBtnClick, SetTableUI, Show_UI, Hide_UI, StartSizing));
};

}  // namespace quorva::capture
