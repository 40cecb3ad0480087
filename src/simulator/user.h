#pragma once

#include <cstdint>
#include <optional>

#include "platform/render/mesh_data.h"
#include "simulator/lens.h"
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
  /// The front camera's view of the screen, of which the host's controls hide `coveredBottom` pixels at the bottom and
  /// `coveredTop` at the top: the user holds the phone low enough to see the face and neck, and what a mask hangs
  /// there, above the first, and far enough away to see them below the second.
  void Watch(const Lens& screen, int coveredBottom, int coveredTop);

  /// Both follow the script's keys: the pose blends between them, presence holds from each key on.
  bool IsPresent() const;
  /// As the script has it, raised in the picture as far as `Watch` needs.
  Pose HeadPose() const;

  /// With the expression of this moment, in the head's space.
  const MeshData& Face();
  /// Changes whenever the user looks different.
  std::uint64_t Revision();

 private:
  void Load();
  void LoadFaceAndNeck();
  /// How far, in the camera's space, the head at `pose` must move to be clear of the covered bottom: up, and back when
  /// it would not fit below the covered top.
  Vec3 Hold(const Pose& pose) const;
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
  std::optional<Lens> screen_;   ///< As `Watch` last gave it.
  float clearAbove_ = 0;         ///< Pixels from the screen's centre down to the covered bottom; below is hidden.
  float clearBelow_ = 0;         ///< Pixels from the screen's centre up to the covered top.
  /// Corners of the boxes of the face and neck, in the head's space and beside it: what a mask hangs lowest, a beard or
  /// a bow tie, lies within them.
  std::vector<Vec3> faceAndNeck_;
  std::vector<Vec3> neck_;
  double elapsed_ = 0;
  MeshData rest_;
  MeshData face_;
  std::optional<std::vector<float>> weights_;  ///< Those of `face_`.
  std::uint64_t revision_ = 0;
};

}  // namespace quorva::simulator
