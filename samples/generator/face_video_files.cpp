#include "samples/generator/face_video_files.h"

#include "platform/storage/files.h"
#include "samples/video/astronaut_clip.h"

namespace quorva::samples {

Bundle::Files FaceVideoFiles(const std::filesystem::path& scratch) {
  CreateFolders(scratch);
  const std::filesystem::path scene = scratch / "astronaut.mp4";
  const std::filesystem::path sideBySide = scratch / "astronaut_matte.mp4";
  AstronautClip::Write(scene);
  AstronautClip::WriteSideBySide(sideBySide);
  const std::string clip = AstronautClip::FaceClipJson();
  Bundle::Files files{
      {"astronaut_general/astronaut_general.mp4", ReadFile(scene)},
      {"astronaut_still/astronaut_still.mp4", ReadFile(scene)},
      {"astronaut_matte/astronaut_matte.mp4", ReadFile(sideBySide)},
      {"art/astronaut_face.json", Bytes(clip.begin(), clip.end())},
      {"art/astronaut_rim.png", AstronautClip::RimPng()},
  };
  std::filesystem::remove_all(scratch);
  return files;
}

}  // namespace quorva::samples
