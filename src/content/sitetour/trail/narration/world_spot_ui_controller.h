#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/behaviour/quorva_ar_vop_behavior.h"
#include "platform/math/color.h"

namespace quorva {
class CanvasGroup;
class RectTransform;
class Text;
class UiImage;
class VerticalLayoutGroup;
}  // namespace quorva

namespace quorva::trail {

/// One landmark around the user. `nameId` names its text, its world anchor (and so its pose) and its narration.
struct Bug_SpotInfo {
  float lineUILength = 0;  ///< Canvas units; the button stands on top of the line.
  std::string videoName;
  std::string nameId;
  std::string subTextId;
  std::string DescriptionId;
  std::string testName;
  std::string testSubText;
  std::string testDescription;
  int index = 0;  ///< From 1, in the copy that a tap passes on.

  QUORVA_DESCRIBE(Bug_SpotInfo, void,
                  Fields(lineUILength, videoName, nameId, subTextId, DescriptionId, testName, testSubText,
                         testDescription, index));
};

struct Bug_SpotUIProperty {
  /// A root with the children "Line" and "Spot" (an image with a vertical layout) and a button whose object has
  /// the children "NameText" and "SubText".
  AssetRef<Template> spotBtnPrefab;
  std::vector<Bug_SpotInfo> spotInfos;

  QUORVA_DESCRIBE(Bug_SpotUIProperty, void, Fields(spotBtnPrefab, spotInfos));
};

class Bug_SpotUIPropertyData final : public core::VOPDataProperty<Bug_SpotUIProperty> {
  QUORVA_DESCRIBE(Bug_SpotUIPropertyData, VOPDataProperty);
};

/// One spot's button, as the controller keeps it by landmark: weak handles to the button's parts, which are the
/// controller's children.
struct SpotUIInfo {
  bool isSelected = false;
  std::string description;
  Ref<RectTransform> transform;
  Ref<UiImage> spotImg;
  Ref<Text> nameText;
  Ref<Text> subText;
  Ref<VerticalLayoutGroup> layoutGroup;
  std::vector<Ref<UiImage>> imageList;
  Vec2 xSize{};  ///< The spot image's width, normal and selected.
  Vec2 ySize{};  ///< Its height, likewise.
};

/// Buttons on leader lines that stand over landmarks around the user and follow them on the screen. A tap selects
/// one (it grows and shows its subtitle, and the host shows its description) or deselects it, and is passed on.
/// The buttons are children of this object; each spot's world anchor is a root object that it makes and destroys with
/// itself.
class WorldSpotUIController final : public core::QuorvaARVOPBehavior {
 public:
  static constexpr const char* UI_VOP_TAG = "Bug_Spot_UI";

  /// Builds the spots the first time, and shows them; `onSpotClick` hears every tap.
  void Show_UI(Callback<void(Bug_SpotInfo)> onSpotClick);
  void Hide_UI();
  void OnSpotBtnClick(const Bug_SpotInfo& spotInfo);

  const std::string& SelectedSpotId() const { return selectedSpotId; }

  Color offTextColor = Color::White();
  Color onTextColor = Color::White();
  Color offBtnColor = Color::White();
  Color onBtnColor = Color::White();

 private:
  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;
  void ContentMainVOPConvert(const std::string& nodeType, const std::string& nodeId,
                             const AssetRef<core::IVOPDataProperty>& vop) override;

  void BuildSpots();
  void Restyle(const SpotUIInfo& info);
  void FadeCanvas(bool shown);

  std::optional<Bug_SpotUIProperty> loadedUIData;
  Ref<RectTransform> canvasRectTrf;
  Ref<CanvasGroup> canvasGroup;
  std::vector<Ref<RectTransform>> spotUIRectTrfs;
  std::vector<Ref<SceneObject>> spotWorldAnchors;
  std::map<std::string, SpotUIInfo> spotUIInfos;
  std::string selectedSpotId;
  Callback<void(Bug_SpotInfo)> onSpotBtnClick;
  bool isShowing = false;
  bool isInit = false;

  QUORVA_DESCRIBE(WorldSpotUIController, core::QuorvaARVOPBehavior,
                  Fields(offTextColor, onTextColor, offBtnColor, onBtnColor), Methods(Hide_UI));
};

}  // namespace quorva::trail
