/*
 * Makes the face video's files as bytes for a bundle, and packs a grown face mesh into binary
 * glTF. The clips are encoded to files in the scratch folder and read back before that folder is
 * removed.
 */
#include "samples/generator/face_video_files.h"

#include "platform/storage/files.h"
#include "samples/models/model.h"
#include "samples/video/astronaut_clip.h"
#include "samples/video/face_video_art.h"

namespace quorva::samples {

Bundle::Files FaceVideoFiles(const std::filesystem::path& scratch) {
  CreateFolders(scratch);
  const std::filesystem::path scene = scratch / "astronaut.mp4";
  const std::filesystem::path sideBySide = scratch / "astronaut_matte.mp4";
  AstronautClip::Write(scene);
  AstronautClip::WriteSideBySide(sideBySide);
  const std::string clip = AstronautClip::FaceClipJson();
  // The general and the still package hold the same scene video under different names.
  Bundle::Files files{
      {"astronaut_general/astronaut_general.mp4", ReadFile(scene)},
      {"astronaut_still/astronaut_still.mp4", ReadFile(scene)},
      {"astronaut_matte/astronaut_matte.mp4", ReadFile(sideBySide)},
      {"art/astronaut_face.json", Bytes(clip.begin(), clip.end())},
      {"art/astronaut_rim.png", AstronautClip::RimPng()},
      {"art/grown_face_mask.png", RealFaceMaskPng(true)},
  };
  // Deletes the folder with all that is in it, so `scratch` must be a folder that nothing else
  // uses.
  std::filesystem::remove_all(scratch);
  return files;
}

Bytes GrownFaceGlb(const GrownFace& grown) {
  Surface surface;
  for (std::size_t i = 0; i < grown.positions.size(); ++i) {
    // Every vertex gets the same normal; the material is unlit, so no shading depends on it.
    surface.vertices.push_back(
        {.position = Vec3(grown.positions[i]), .normal = Vec3(0, 0, -1), .uv = Vec2(grown.uvs[i])});
  }
  for (std::size_t i = 0; i + 2 < grown.triangles.size(); i += 3) {
    surface.triangles.emplace_back(grown.triangles[i], grown.triangles[i + 1], grown.triangles[i + 2]);
  }
  Model model;
  model.meshName = "GrownFace";
  model.Add({.name = "Face", .unlit = true}, surface);
  return WriteGlb(model);
}

}  // namespace quorva::samples
