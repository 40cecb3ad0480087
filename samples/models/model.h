#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/render/model_clip.h"
#include "samples/models/surface.h"

namespace quorva::samples {

/// At rest a bone is not turned: its axes are the model's.
struct Bone {
  std::string name;
  int parent = -1;
  Vec3 position;  ///< In the model's space.
};

class Skeleton final {
 public:
  /// Returns the new bone's index. Only the first bone has no parent.
  int Add(std::string name, std::string_view parent, Vec3 position);

  /// -1 if there is no such bone.
  int Find(std::string_view name) const;

  /// Throw if there is no such bone.
  int IndexOf(std::string_view name) const;
  Vec3 PositionOf(std::string_view name) const { return bones_[IndexOf(name)].position; }

  Vec3 LocalPosition(int bone) const;
  std::string Path(int bone) const;
  const std::vector<Bone>& Bones() const { return bones_; }

 private:
  std::vector<Bone> bones_;
};

/// How a surface looks.
struct Finish {
  std::string name;
  Color color = Color::White();
  float roughness = 0.9f;
  bool unlit = false;
  Bytes png;  ///< Its texture, if any; clamped at the edges, and without mipmaps.
};

/// One mesh with its skeleton and clips, in the player's space. Without bones it is rigid.
struct Model {
  struct Piece {
    Finish finish;
    Surface surface;
  };

  /// Surfaces whose finishes have the same name become one sub-mesh.
  void Add(const Finish& finish, const Surface& surface);

  std::string meshName;
  Skeleton skeleton;
  std::vector<Piece> pieces;
  std::vector<std::string> blendShapes;
  std::vector<ModelClip> clips;  ///< Linear. A clip keys all blend shapes, in order and at the same times, or none.
};

/// The model as a binary glTF 2.0 file.
Bytes WriteGlb(const Model& model);

}  // namespace quorva::samples
