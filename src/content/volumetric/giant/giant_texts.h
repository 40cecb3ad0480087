#pragma once

#include <string>
#include <vector>

#include "core/util/csv_reader.h"
#include "platform/assets/asset.h"
#include "platform/scene/behaviour.h"

namespace quorva::giant {

/// Which ments a small animal says with which motion: an asset, authored as a data file; `AssetRef`s share it.
class MiniAnimalsMent final : public Asset {
 public:
  std::string ObjectId;
  int MotionCount = 0;
  std::vector<int> MotionByMentIndex;
  std::vector<std::string> AnimalMentId;

 private:
  QUORVA_DESCRIBE(MiniAnimalsMent, Asset, Fields(ObjectId, MotionCount, MotionByMentIndex, AnimalMentId));
};

/// Reads the text tables that ship with the player: the giants' in the host's language, and the small animals'.
/// Each call parses its table anew, and the rows are the caller's.
class GetstringData final : public Behaviour {
 public:
  /// "GiantText/<name>", under "English/" unless the host speaks Korean ("kr").
  static std::vector<core::CSVReader::Row> Get_GiantText(const std::string& name);
  /// "MiniAnimal/<name>".
  static std::vector<core::CSVReader::Row> Get_MiniAnimalText(const std::string& name);

 private:
  static std::vector<core::CSVReader::Row> Read(const std::string& path);

  QUORVA_DESCRIBE(GetstringData, Behaviour);
};

}  // namespace quorva::giant
