#pragma once

#include <vector>

#include "simulator/ledger.h"
#include "simulator/lens.h"
#include "simulator/room.h"

namespace quorva::simulator {

/// Recognises the room's printed images by their names in the session's database.
class ImageFinder final {
 public:
  ImageFinder(Ledger& ledger, const std::vector<PrintedImage>& prints) : ledger_(ledger), prints_(prints) {}

  /// One frame of tracking.
  void Search(const Room& room, const Lens& lens, const AssetRef<ImageDatabase>& database);
  void Forget() { found_.clear(); }

 private:
  void Update(AugmentedImage& image, const PrintedImage* seen) const;

  Ledger& ledger_;
  const std::vector<PrintedImage>& prints_;
  std::vector<Shared<AugmentedImage>> found_;
};

}  // namespace quorva::simulator
