#pragma once

#include <memory>
#include <optional>

#include "packages/model/mapping_data.h"
#include "packages/objects/vop_base.h"

namespace quorva::volumetric {
class CaptureAhead;
}

namespace quorva::packages {

// The objects whose files are no bundles.

/// Any file that content takes by its path.
class MiscellaneousVOP final : public VOPOf<VOPType::Miscellaneous> {
 public:
  using VOPOf::VOPOf;
};

class TextureRawVOP final : public VOPOf<VOPType::TextureRaw> {
 public:
  using VOPOf::VOPOf;

  std::filesystem::path GetTexturePath() const { return GetPath(); }
};

/// Loading only settles the path, which a video player then opens by itself.
class VideoVOP final : public VOPOf<VOPType::Video> {
 public:
  using VOPOf::VOPOf;

  void Load() override { videoURL = LoadPath(); }
  void Unload() override {
    videoURL.clear();
    ForgetAhead();
  }

  const std::string& GetVideoURL() const { return videoURL; }

  /// Starts reading the file ahead as a volumetric capture, for the player that opens it by its path later to take
  /// (`volumetric::ReadCaptureAhead`); a video that is no capture is let go of once read. Kept, taken or not, until
  /// `ForgetAhead`, or until read ahead again once taken.
  void ReadAhead();
  void ForgetAhead() { ahead_ = nullptr; }
  /// The read that `ReadAhead` started, while it is kept.
  const std::shared_ptr<volumetric::CaptureAhead>& ReadingAhead() const { return ahead_; }

 private:
  std::string videoURL;
  std::shared_ptr<volumetric::CaptureAhead> ahead_;
};

/// A mapping file, which every load reads anew.
class MetaVOP final : public VOPOf<VOPType::MetaData> {
 public:
  using VOPOf::VOPOf;

  void Load() override { Read(); }
  Task CoLoad() override;
  void Unload() override { mappingDataList.reset(); }

  std::optional<MappingDataList> mappingDataList;

 private:
  /// False, keeping an earlier list, if the file is missing.
  bool Read();
};

}  // namespace quorva::packages
