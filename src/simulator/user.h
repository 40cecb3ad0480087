#pragma once

#include <cstdint>
#include <optional>

#include "platform/render/mesh_data.h"
#include "simulator/phone_settings.h"

namespace quorva::simulator {

/// The person before the front camera, in that camera's space. The face's mesh is loaded when it is first needed.
class User final {
 public:
  /// Starts the script anew. Throws, and changes nothing, if the face has no such expression.
  void Direct(const FaceSettings& settings);
  void Step(float seconds) { elapsed_ += seconds; }

  bool IsPresent() const { return settings_.present; }
  Pose HeadPose() const { return {settings_.position, Euler(settings_.rotation)}; }

  /// With the expression of this moment, in the head's space.
  const MeshData& Face();
  /// Changes whenever the user looks different.
  std::uint64_t Revision();

 private:
  void Load();
  std::size_t ShapeNamed(const std::string& name);
  std::vector<float> CurrentWeights();

  FaceSettings settings_;
  double elapsed_ = 0;
  MeshData rest_;
  MeshData face_;
  std::optional<std::vector<float>> weights_;  ///< Those of `face_`.
  std::uint64_t revision_ = 0;
};

}  // namespace quorva::simulator
