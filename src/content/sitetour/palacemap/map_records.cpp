/*
 * Destroys the textures, meshes and templates that the four map records refer to, one TextureClear
 * for each kind of record. The references themselves stay in the record, so nothing may use them
 * after the call.
 */
#include "content/sitetour/palacemap/map_records.h"

#include "platform/render/mesh.h"
#include "platform/render/texture.h"

namespace quorva::palacemap {
namespace {

/// At once, for the package library is about to let go of the object.
template <class T>
void DestroyNow(const AssetRef<T>& asset) {
  // The handle is widened to Asset so that one helper serves textures, meshes and templates; an
  // empty reference is skipped.
  if (asset) AssetRef<Asset>(asset)->Destroy();
}

}  // namespace

void ARMapAmenitiesProperty::TextureClear() {
  for (const AmenitiesList& group : m_VOPData) {
    for (const AssetRef<Texture>& icon : group.iconList) DestroyNow(icon);
    DestroyNow(group.meshShape);
  }
}

void ARMapCourseProperty::TextureClear() { DestroyNow(m_VOPData.pinObject); }

void ARMapInfoProperty::TextureClear() {
  for (const AssetRef<Texture>& banner : m_VOPData.bannerLists) DestroyNow(banner);
  DestroyNow(m_VOPData.hideAnimalImg);
  for (const AssetRef<Texture>& thumbnail : m_VOPData.bannerVideoImgList) DestroyNow(thumbnail);
}

void ARMapPhotoZoneProperty::TextureClear() {
  for (const AssetRef<Texture>& photo : m_VOPData.imgList) DestroyNow(photo);
  for (const AssetRef<Template>& animal : m_VOPData.animAnimalList) DestroyNow(animal);
}

}  // namespace quorva::palacemap
