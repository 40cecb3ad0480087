#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/math/vector.h"
#include "platform/reflect/describe.h"

namespace quorva::packages {

/// A content object with its placement.
struct VOP_ContentsInfo {
  std::string contents_vop_id;
  std::string contents_vop_path;
  std::string contents_vop_name;
  Vec3 position;
  Vec3 rotation;
  Vec3 scale;

  QUORVA_DESCRIBE(VOP_ContentsInfo, void,
                  Fields(contents_vop_id, contents_vop_path, contents_vop_name, position, rotation, scale));
};

/// What is placed for one descriptor.
struct MappingData {
  std::string desc_id;
  std::string desc_name;
  std::vector<VOP_ContentsInfo> vop_list;

  QUORVA_DESCRIBE(MappingData, void, Fields(desc_id, desc_name, vop_list));
};

/// The content of a mapping file (".map").
struct MappingDataList {
  std::string vop_id;
  std::string vop_name;
  std::vector<MappingData> mappinglist;

  /// Throws if the file cannot be read.
  static MappingDataList ReadMappingFile(const std::filesystem::path& path);

  QUORVA_DESCRIBE(MappingDataList, void, Fields(vop_id, vop_name, mappinglist));
};

}  // namespace quorva::packages
