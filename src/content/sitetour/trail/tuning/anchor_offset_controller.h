#pragma once

#include <string>
#include <vector>

#include "core/behaviour/quorva_ar_vop_behavior.h"
#include "platform/base/enum.h"

namespace quorva {
class InputField;
class RectTransform;
class Text;
class Toggle;
}  // namespace quorva

namespace quorva::trail {

QUORVA_ENUM(OffsetType, X, Y, Z, R, S);

/// A panel for lining content up on site, shown only in offset test mode. It lists what stands on the anchor, moves,
/// turns and scales the selected one while a hold button is held, and saves the pose of each into
/// "<type>_AnchorOffsetData.json" in the host's download folder.
/// The panel's rows are copies under `childUIParent`, replaced each time the list is built.
class AnchorOffsetController final : public core::QuorvaARVOPBehavior {
 public:
  void UpValue(OffsetType type) { Change(type, increaseValue); }
  void DownValue(OffsetType type) { Change(type, -increaseValue); }
  void OnEndEditIncrease(const std::string& input);
  void OnOffUI();
  /// Writes nothing without a folder, or for a type that is not a plain file name.
  void SaveOffsetDatas();
  void SelectChild(Ref<Transform> child);

  float increaseValue = 0.01f;
  Ref<RectTransform> uiParent;
  Ref<Transform> childUIParent;
  AssetRef<Template> childUiPrefab;  ///< A row: a text and a toggle.
  Ref<InputField> increaseInput;
  Ref<Text> xText;
  Ref<Text> yText;
  Ref<Text> zText;
  Ref<Text> rText;
  Ref<Text> sText;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) override;

  void StartControl(Arguments args);
  void Build(Ref<Transform> anchor);
  void Change(OffsetType type, float step);
  void Refresh();
  void OnGetDownloadPath(const std::string& path) { downloadFolderPath = path; }
  void OnStartContent(const std::string& type) { curContentType = type; }

  std::vector<Ref<Toggle>> childObjToggles;
  std::vector<Ref<SceneObject>> rows_;
  std::vector<Ref<Transform>> childs;
  Ref<Transform> selectedTarget;
  std::string curContentType;
  std::string downloadFolderPath;
  bool isShowUI = true;

  QUORVA_DESCRIBE(AnchorOffsetController, core::QuorvaARVOPBehavior,
                  Fields(increaseValue, uiParent, childUIParent, childUiPrefab, increaseInput, xText, yText, zText,
                         rText, sText),
                  Methods(UpValue, DownValue, OnEndEditIncrease, OnOffUI, SaveOffsetDatas, SelectChild));
};

}  // namespace quorva::trail
