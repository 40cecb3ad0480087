#include "content/face/stickers/sticker_records.h"

namespace quorva::content::face {

void PreviousLifePropertyData::TextureClear() {
  // What only the template holds goes with it; destroying a material's shader or a shared mesh here would end it
  // for every later content.
  if (!m_VOPData.stickerObject) return;
  AssetRef<Asset>(m_VOPData.stickerObject)->Destroy();
}

}  // namespace quorva::content::face
