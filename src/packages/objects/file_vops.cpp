#include "packages/objects/file_vops.h"

#include "packages/logging/debug.h"
#include "platform/volumetric/capture_source.h"

namespace quorva::packages {

void VideoVOP::ReadAhead() {
  if (ahead_ && ahead_->CurrentStage() != volumetric::CaptureAhead::Stage::Taken) return;
  // The path that the load hands to the content, which opens it as it stands.
  ahead_ = volumetric::ReadCaptureAhead(GetPath().string());
}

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
