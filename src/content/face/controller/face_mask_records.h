#pragma once

#include <string>

#include "content/face/controller/face_content_region.h"
#include "core/behaviour/vop_data_property.h"

namespace quorva::content::face {

/// One loaded mask: its instance under the mask parent, the region on the instance's root, and its category.
struct ARFaceMaskVOPData {
  ARFaceMaskVOPData() = default;
  ARFaceMaskVOPData(Ref<SceneObject> instance, std::string category);

  void MaskEnable() const;
  void MaskDisable() const;
  /// Destroys the instance at once.
  void DataClear() const;

  Ref<SceneObject> CreatedFaceMaskObjet;
  Ref<FaceContentRegion> FaceMaskRegion;  ///< None for a mask that is not placed on the face.
  std::string FaceMaskCategory;
};

/// The payload of a mask object, tagged "ARMaskVOP".
struct FaceMaskProperty {
  const AssetRef<Template>& FaceMaskObject() const { return m_FaceMaskObject; }
  const std::string& CategoryInfo() const { return m_CategoryInfo; }

  AssetRef<Template> m_FaceMaskObject;  ///< Its root carries the `FaceContentRegion`.
  std::string m_CategoryInfo;           ///< At most one mask of a category is shown.

  QUORVA_DESCRIBE(FaceMaskProperty, void, Fields(m_FaceMaskObject, m_CategoryInfo));
};

/// A mask object of a package. Unloading it frees the mask's template and everything that only it used.
class ARFaceMaskPropertyData final : public core::VOPDataProperty<FaceMaskProperty> {
 public:
  void TextureClear() override;

 private:
  QUORVA_DESCRIBE(ARFaceMaskPropertyData, VOPDataProperty);
};

}  // namespace quorva::content::face
