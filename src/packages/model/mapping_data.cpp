#include "packages/model/mapping_data.h"

#include "platform/reflect/type_builder.h"
#include "platform/storage/files.h"

namespace quorva::packages {

MappingDataList MappingDataList::ReadMappingFile(const std::filesystem::path& path) {
  return ParseJson<MappingDataList>(ReadTextFile(path));
}

}  // namespace quorva::packages
