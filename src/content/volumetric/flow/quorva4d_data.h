#pragma once

#include <map>
#include <string>

#include "content/volumetric/staging/stage_records.h"
#include "platform/scene/behaviour.h"

namespace quorva::volumetric {

/// The package objects of the node that the volumetric manager shows, each kind kept by the package that brought it.
/// The first object of a kind in a package wins.
/// It is authored beside the manager, which empties it whenever it subscribes anew; the records are shared with the
/// package objects that carry them, and live while either holds them.
class Quorva4D_Data final : public Behaviour {
 public:
  static constexpr const char* VIDEO_QEL_TAG = "Video";
  static constexpr const char* STAGE_QEL_TAG = "Stage";
  static constexpr const char* VIDEO_VOP_TAG = "Video";
  static constexpr const char* VIDEOINFO_VOP_TAG = "VideoInfo";
  static constexpr const char* STAGE_VOP_TAG = "Stage";
  static constexpr const char* VFX_VOP_TAG = "VFX";

  void InitContentData();
  void ConvertVOP(const AssetRef<core::IVOPDataProperty>& vop);

  std::map<std::string, std::string> d_VideoPaths;
  std::map<std::string, Shared<Quorva4D_VideoInfo_VOP>> d_VideoInfos;
  std::map<std::string, Shared<Quorva4D_Stage_VOP>> d_Stages;
  std::map<std::string, Shared<Quorva4D_VFX_VOP>> d_VFXs;
  /// Those that the current node selects; cleared by each content start.
  AssetRef<core::IVOPDataProperty> VideoVOP, StageVOP;

 private:
  QUORVA_DESCRIBE(Quorva4D_Data, Behaviour);
};

}  // namespace quorva::volumetric
