#include "platform/assets/asset.h"

#include "platform/reflect/type_builder.h"

namespace quorva {

void Asset::Destroy() {
  if (std::exchange(destroyed_, true)) return;
  const std::shared_ptr<Asset> self = weak_from_this().lock();  // Its own fields may be its last holders.
  OnDestroy();
  if (FindType(typeid(*this))) Reflected::Of(*this).Release();
}

AssetRef<Asset> Asset::FindPart(std::string_view, AssetKind) { return nullptr; }

}  // namespace quorva

QUORVA_DESCRIPTION_HERE(quorva::Asset);
