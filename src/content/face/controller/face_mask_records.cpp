/*
 * Switches a mask's instance on and off, destroys it, and separately frees the template that such
 * instances are made from.
 */
#include "content/face/controller/face_mask_records.h"

namespace quorva::content::face {

// Without an instance the region stays none too, and the three calls below do nothing.
ARFaceMaskVOPData::ARFaceMaskVOPData(Ref<SceneObject> instance, std::string category)
    : CreatedFaceMaskObjet(instance),
      FaceMaskRegion(instance ? instance->GetComponent<FaceContentRegion>() : nullptr),
      FaceMaskCategory(std::move(category)) {}

void ARFaceMaskVOPData::MaskEnable() const {
  if (CreatedFaceMaskObjet) CreatedFaceMaskObjet->SetActive(true);
}

void ARFaceMaskVOPData::MaskDisable() const {
  if (CreatedFaceMaskObjet) CreatedFaceMaskObjet->SetActive(false);
}

void ARFaceMaskVOPData::DataClear() const {
  if (CreatedFaceMaskObjet) DestroyImmediate(CreatedFaceMaskObjet);
}

void ARFaceMaskPropertyData::TextureClear() {
  if (!m_VOPData.m_FaceMaskObject) return;
  AssetRef<Asset>(m_VOPData.m_FaceMaskObject)->Destroy();
  // With the reference dropped, a second call returns at the first line instead of destroying
  // again.
  m_VOPData.m_FaceMaskObject = nullptr;
}

}  // namespace quorva::content::face
