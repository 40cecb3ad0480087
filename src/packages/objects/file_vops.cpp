#include "packages/objects/file_vops.h"

#include "packages/logging/debug.h"

namespace quorva::packages {

Task MetaVOP::CoLoad() {
  if (Read()) co_await NextFrame();
}

bool MetaVOP::Read() {
  if (!std::filesystem::is_regular_file(LoadPath())) {
    Debug::Log("Meta Vop: mapping data does not exist!");
    return false;
  }
  mappingDataList = MappingDataList::ReadMappingFile(LoadPath());
  return true;
}

}  // namespace quorva::packages
