/*
 * Mask objects come in through the convert step, which makes a hidden instance, files it by object
 * name and remembers that name as the selected key. A later enable request uses up that key, so
 * the convert has to come first. One map holds the loaded records, the other the key of the shown
 * mask for each category, and showing or hiding a mask has to keep the two in step. When the
 * content's objects go, both are emptied.
 */
#include "content/face/controller/quorva_ar_face_mask_manager.h"

#include "content/face/controller/aqua_face_obj_vop.h"
#include "content/face/controller/face_channels.h"
#include "core/logging/dev_tool.h"

namespace quorva::content::face {
namespace {

using Bus = core::MessageCustomer_Base;
using namespace core::Channel;

constexpr std::string_view kManager = "QuorvaARFaceMaskManager";
constexpr std::string_view kResources = "QuorvaARFaceMaskResourceManager";

Value NodeOrNone(const std::string& nodeId) { return nodeId.empty() ? Value() : Value(nodeId); }

}  // namespace

void QuorvaARFaceMaskManager::Awake() {
  if (arMaskParent) arMaskParent->Owner()->SetActive(false);
}

void QuorvaARFaceMaskManager::SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) {
  QuorvaARVOPBehavior::SubscriptionBaseEventMessage(customer);
  customer.Subscription_EventMessage(C_FACMSK::Req_ARFaceMaskEnable, this, &QuorvaARFaceMaskManager::ARFaceMaskEnable);
  customer.Subscription_EventMessage(C_FACMSK::Req_MultipleARFaceMaskEnable, this,
                                     &QuorvaARFaceMaskManager::MultipleARFaceMaskEnable);
  customer.Subscription_UniqueEventMessage(C_FACMSK::Req_U_GetSelectedARMaskList, this,
                                           &QuorvaARFaceMaskManager::GetSelectedARMaskList);
}

void QuorvaARFaceMaskManager::ContentMainVOPConvert(const std::string&, const std::string&,
                                                    const AssetRef<core::IVOPDataProperty>& vop) {
  if (vop && vop->VOPTag == "AquaFace") return AquaFaceConvert(*vop);
  if (!vop || vop->VOPTag != "ARMaskVOP") return;
  const std::string key = vop->VOPName;
  // Set before the check for a known key, so an object that comes again reuses its instance and
  // still becomes the selected one. If the template turns out to be missing, the key stays set
  // without a record, and the next enable request only hides the masks and logs.
  selectedVOPKey = key;
  if (d_FaceMaskData.contains(key)) return;
  const std::optional<FaceMaskProperty> property = vop->VOPData().To<FaceMaskProperty>();
  if (!property || !property->FaceMaskObject()) {
    return core::DevTool::SystemErrorLog(kResources, "{} has no mask template", key);
  }
  const Ref<SceneObject> instance = Instantiate(property->FaceMaskObject(), arMaskParent);
  // The reference points at the map's own element, which stays put when other keys are added.
  const ARFaceMaskVOPData& record = d_FaceMaskData[key] = ARFaceMaskVOPData(instance, property->CategoryInfo());
  // Hidden before the messages go out, so listeners get an instance that is already inactive.
  record.MaskDisable();
  Bus::SendEventMessage(C_Native::Cb_OnContentActivate);
  Bus::SendEventMessage(C_ContentEvent::Cb_CreateARFaceMask, instance);
}

void QuorvaARFaceMaskManager::AquaFaceConvert(const core::IVOPDataProperty& vop) {
  const std::string key = vop.VOPName;
  // As for the other masks, the key is selected even when the goggles are loaded already.
  selectedVOPKey = key;
  if (d_FaceMaskData.contains(key)) return;
  const std::optional<AquaFaceObjVOP> property = vop.VOPData().To<AquaFaceObjVOP>();
  if (!property || !property->waterGlasses) {
    return core::DevTool::SystemErrorLog(kResources, "{} has no goggles template", key);
  }
  const Ref<SceneObject> instance = Instantiate(property->waterGlasses, arMaskParent);
  // The fixed category makes all goggles exclude one another, along with any mask whose package
  // names the same category.
  const ARFaceMaskVOPData& record = d_FaceMaskData[key] = ARFaceMaskVOPData(instance, "WaterGlass");
  record.MaskDisable();
  Bus::SendEventMessage(C_ContentEvent::Cb_CreateARFaceMask, instance);
}

void QuorvaARFaceMaskManager::ContentStart(const std::string&, const std::string&, const std::string&) {
  Bus::SendEventMessage(C_Native::Cb_OnContentActivate);
}

void QuorvaARFaceMaskManager::ARFaceMaskEnable(Arguments args) {
  // Runs before the key is checked, so a node without a mask still clears the face. It also
  // empties the selections, so the call below shows the mask and cannot take it for a second tap
  // that hides it.
  DisableAllMask();
  if (selectedVOPKey.empty() || !d_FaceMaskData.contains(selectedVOPKey)) {
    return core::DevTool::SystemLog(kManager, "Selected VOP Key value is null");
  }
  ARMaskSelect(args.Or<std::string>(1), selectedVOPKey);
  // The key serves one request: a second one without a new convert hides everything and logs. It
  // is cleared last because the call above takes it by reference.
  selectedVOPKey.clear();
}

// Takes the node id first and the mask key second, unlike the single request, and hides nothing
// beforehand, so masks of other categories stay on.
void QuorvaARFaceMaskManager::MultipleARFaceMaskEnable(Arguments args) {
  ARMaskSelect(args.Or<std::string>(0), args.Or<std::string>(1));
}

// With A shown in category "hat", selecting B removes the entry hat to A, hides A, shows B and
// stores hat to B. Selecting B once more removes the entry, hides B and reports the cancelled node
// instead of showing it.
void QuorvaARFaceMaskManager::ARMaskSelect(const std::string& nodeId, const std::string& maskKey) {
  const auto found = d_FaceMaskData.find(maskKey);
  if (found == d_FaceMaskData.end()) return core::DevTool::SystemErrorLog(kManager, "VOP Data is null");
  const std::string& category = found->second.FaceMaskCategory;
  if (const auto shown = d_SelectedFaceMaskCategory.find(category); shown != d_SelectedFaceMaskCategory.end()) {
    // Copied because the erase on the next line destroys the string in the map.
    const std::string shownKey = shown->second;
    d_SelectedFaceMaskCategory.erase(shown);
    if (const auto record = d_FaceMaskData.find(shownKey); record != d_FaceMaskData.end()) record->second.MaskDisable();
    // Without a node (the mask sequence, the test buttons), the host hears of none.
    if (shownKey == maskKey) return Bus::SendEventMessage(C_Native::Cb_ToggleNodeCancel, NodeOrNone(nodeId));
  }
  found->second.MaskEnable();
  d_SelectedFaceMaskCategory[category] = maskKey;
}

void QuorvaARFaceMaskManager::DisableAllMask() {
  for (const auto& [key, record] : d_FaceMaskData) {
    // Masks of one category share an entry, and erasing it again does no harm.
    d_SelectedFaceMaskCategory.erase(record.FaceMaskCategory);
    record.MaskDisable();
  }
}

void QuorvaARFaceMaskManager::ARObjectDestory(const std::string&) {
  DisableAllMask();
  d_SelectedFaceMaskCategory.clear();
  // The instances are destroyed while the records still hold them; clearing the map first would
  // lose the only handles kept here. The node id is not looked at: the records of all nodes go.
  for (const auto& [key, record] : d_FaceMaskData) record.DataClear();
  d_FaceMaskData.clear();
  core::DevTool::SystemLog(kResources, "Content Data Init");
}

// Gives the loaded records, not just the selected ones, in the order of their keys. They are
// copies, but their handles lead to the same instances.
std::vector<ARFaceMaskVOPData> QuorvaARFaceMaskManager::GetSelectedARMaskList(Arguments) const {
  std::vector<ARFaceMaskVOPData> list;
  for (const auto& [key, record] : d_FaceMaskData) list.push_back(record);
  return list;
}

}  // namespace quorva::content::face
