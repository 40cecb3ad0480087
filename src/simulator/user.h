#pragma once

#include <cstdint>
#include <optional>

#include "platform/render/mesh_data.h"
#include "simulator/phone_settings.h"
#include "simulator/timeline.h"

namespace quorva::simulator {

/// The person before the front camera, in that camera's space. The face's mesh is loaded when it is first needed.
class User final {
 public:
  User() { Stand(settings_); }

  /// Starts the script anew. Throws, and changes nothing, if the face has no such expression.
  void Direct(const FaceSettings& settings);
  void Step(float seconds) { elapsed_ += seconds; }

  /// Both follow the script's keys: the pose blends between them, presence holds from each key on.
  bool IsPresent() const;
  Pose HeadPose() const;

  /// With the expression of this moment, in the head's space.
  const MeshData& Face();
  /// Changes whenever the user looks different.
  std::uint64_t Revision();

 private:
  void Load();
  std::size_t ShapeNamed(const std::string& name);
  std::vector<float> CurrentWeights();

  /// Where the head is and whether it is there, from a key's time on; the first is the face's own at time 0.
  struct Stance {
    float time = 0;
    Pose head;
    bool present = true;
  };
  /// Takes the face's own place and presence, and those of its script's keys.
  void Stand(const FaceSettings& settings);
  Between<Stance> CurrentStance() const { return Locate(start_, stances_, elapsed_, settings_.loop); }

  FaceSettings settings_;
  Stance start_;
  std::vector<Stance> stances_;  ///< One for each key of the script.
  Pose lookedAt_;                ///< The head's pose when `Revision` was last asked.
  double elapsed_ = 0;
  MeshData rest_;
  MeshData face_;
  std::optional<std::vector<float>> weights_;  ///< Those of `face_`.
  std::uint64_t revision_ = 0;
};

}  // namespace quorva::simulator
