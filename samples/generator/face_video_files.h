#pragma once

#include <filesystem>

#include "platform/assets/bundle.h"
#include "samples/face_model/grown_face.h"

namespace quorva::samples {

/// The face video packages' computed files: each package's MP4 (by the package's folder), the face mesh's clip and
/// the still picture of the helmet's rim (under "art/"). `scratch` is a folder to encode in.
Bundle::Files FaceVideoFiles(const std::filesystem::path& scratch);

/// The tracked face grown past its border, as the mesh "GrownFace" of a binary glTF file.
Bytes GrownFaceGlb(const GrownFace& grown);

}  // namespace quorva::samples
