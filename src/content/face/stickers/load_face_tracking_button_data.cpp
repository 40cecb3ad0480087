/*
 * Fills the sticker manager's button table from converted content objects and picks one button
 * when a node starts. Each conversion leaves its key in selectedARMaskKey; ContentStart uses that
 * key and clears it, so the conversions have to come before the start. The previous-life loader
 * also sorts buttons and dialogues by order number at the start, and sets the static flag by which
 * its controller tells a roulette from a single pick.
 */
#include "content/face/stickers/load_face_tracking_button_data.h"

#include <algorithm>

#include "content/face/stickers/face_tracking_func_controller.h"
#include "content/face/stickers/previous_life_controller.h"

namespace quorva::content::face {
namespace {

constexpr std::string_view kLoader = "LoadFaceTrackingButtonData";

}  // namespace

bool LoadFaceTrackingButtonData::HasLiveButton(const std::string& key) {
  const Shared<FaceTrackingButtonData>* const button = faceTrackingButtonDataDic().Find(key);
  if (!button) return false;
  if ((*button)->stickerObject) return true;
  faceTrackingButtonDataDic().Remove(key);
  return false;
}

void LoadFaceTrackingButtonData::ContentMainVOPConvert(const std::string&, const std::string& nodeId,
                                                       const AssetRef<core::IVOPDataProperty>& vop) {
  if (!vop) return core::DevTool::SystemLog(nodeId, "VOP is null or Count 0");
  AddSticker(nodeId, vop);
  // Set even when AddSticker adds nothing, so an object converted a second time still leads to the
  // button its key already has.
  selectedARMaskKey = vop->QELdata;
}

// Needs a non-null vop, which the caller has tested. The first live button of a key stays; a later
// object with the same key changes nothing.
void LoadFaceTrackingButtonData::AddSticker(const std::string&, const AssetRef<core::IVOPDataProperty>& vop) {
  if (HasLiveButton(vop->QELdata)) {
    return core::DevTool::SystemWarningLog(kLoader, "faceTrackingButtonDataDic same key has already been added.");
  }
  const auto sticker = vop.As<StickerPropertyData>();
  if (!sticker) {
    return core::DevTool::SystemErrorLog(kLoader, "{} is not a StickerProperty; no button", vop->VOPName);
  }
  const StickerProperty& property = sticker->m_VOPData;
  faceTrackingButtonDataDic()[vop->QELdata] =
      MakeShared<FaceTrackingButtonData>(property.stickerType, vop->QELdata, property.stickerObject);
}

void LoadFaceTrackingButtonData::ContentStart(const std::string&, const std::string& nodeId, const std::string&) {
  ButtonSelectAction(selectedARMaskKey, nodeId);
  selectedARMaskKey.clear();
}

// False says only that the button exists: it is also the answer when there is no controller to
// take the pick.
bool LoadFaceTrackingButtonData::ButtonSelectAction(const std::string& key, const std::string& nodeId) {
  const Shared<FaceTrackingButtonData>* const button = faceTrackingButtonDataDic().Find(key);
  if (!button) return true;
  if (faceTrackingManager->faceTrackingFuncController) {
    faceTrackingManager->faceTrackingFuncController->OnStickerSelect(nodeId, *button);
  }
  return false;
}

void LoadFaceTrackingButtonData::ARObjectDestory(const std::string&) {
  core::DevTool::SystemLog(kLoader, "Sticker All Remove");
  if (faceTrackingManager->faceTrackingFuncController) {
    faceTrackingManager->faceTrackingFuncController->DeleteAllDictionaryData();
  }
}

void LoadFaceTrackingButtonData::DownLoadSticker(const std::string& id, const StickerAction& action) {
  // Walks a copy of the entries, so the action may add or remove buttons without upsetting the
  // loop.
  for (const auto& [key, button] :
       std::vector(faceTrackingButtonDataDic().begin(), faceTrackingButtonDataDic().end())) {
    if (key == id) action(button->stickerObject);
  }
}

void LoadFaceTrackingButtonData_PreviousLife::DownLoadSticker(const std::string& id, const StickerAction& action) {
  if (const Shared<FaceTrackingButtonData>* const button = faceTrackingButtonDataDic().Find(id)) {
    action((*button)->stickerObject);
  }
}

void LoadFaceTrackingButtonData_PreviousLife::ContentMainVOPConvert(const std::string&, const std::string&,
                                                                    const AssetRef<core::IVOPDataProperty>& vop) {
  if (!vop) return;
  if (vop->VOPTag == "previousLife") {
    const std::string key = vop->QELdata;
    selectedARMaskKey = key;
    if (HasLiveButton(key)) return;
    const auto life = vop.As<PreviousLifePropertyData>();
    if (!life) return core::DevTool::SystemErrorLog("PreviousLife", "PropertyData Convert Fail");
    const PreviousLifeProperty& property = life->m_VOPData;
    auto button = MakeShared<FaceTrackingButtonData>(property.newStickerTypeInfo, key, property.stickerObject);
    button->sortNum = property.orderNum;
    faceTrackingButtonDataDic()[key] = button;
  } else if (vop->VOPTag == "previousLifeDialogue") {
    const auto dialogue = vop.As<PreviousLifeDialoguePropertyData>();
    if (!dialogue) return;
    // Compares the references, not the order numbers. A second entry for the same dialogue would
    // push the later ones back a place, and the place is what pairs a picture with a sticker.
    if (std::ranges::find(previousLifeDialogueProperties, dialogue) == previousLifeDialogueProperties.end()) {
      previousLifeDialogueProperties.push_back(dialogue);
    }
  }
}

void LoadFaceTrackingButtonData_PreviousLife::ContentStart(const std::string& type, const std::string& nodeId,
                                                           const std::string&) {
  // Dialogues whose package has been unloaded since are dropped; they would show nothing.
  std::erase_if(previousLifeDialogueProperties, [](const auto& dialogue) { return !dialogue; });
  // The projection reads through each reference, which works because the dead ones were erased
  // just before. Equal order numbers keep their conversion order.
  std::ranges::stable_sort(previousLifeDialogueProperties, {},
                           [](const auto& dialogue) { return dialogue->m_VOPData.orderNum; });
  auto& table = faceTrackingButtonDataDic();
  // The table is rebuilt by inserting in sorted order, as CreateAllSticker later walks it from the
  // front: keys a, b, c with numbers 3, 1, 2 come out as b, c, a. The copied Shared handles keep
  // the buttons alive while the table is empty.
  std::vector<std::pair<std::string, Shared<FaceTrackingButtonData>>> buttons(table.begin(), table.end());
  std::ranges::stable_sort(buttons, {}, [](const auto& entry) { return entry.second->sortNum; });
  table.clear();
  for (auto& [key, button] : buttons) table[key] = button;

  const Ref<FaceTrackingFuncController> controller = faceTrackingManager->faceTrackingFuncController;
  if (type == "PVL-RND") {
    // Has to be set before RandomFunc: the stickers made in that call are hidden only if the flag
    // already says random.
    isRandomSelect = true;
    if (const auto roulette = controller.As<FaceTrackingFuncController_PreviousLife>()) {
      roulette->RandomFunc(StickerType::Sticker);
    }
  } else {
    isRandomSelect = false;
    if (const Shared<FaceTrackingButtonData>* const button = table.Find(selectedARMaskKey); button && controller) {
      controller->OnStickerSelect(nodeId, *button);
    }
  }
  selectedARMaskKey.clear();
}

}  // namespace quorva::content::face
