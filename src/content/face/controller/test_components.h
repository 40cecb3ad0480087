#pragma once

#include <vector>

#include "content/face/controller/face_content_controller.h"

/// Components for trying face content out during development.
namespace quorva::content::face {

/// Marks one of `LandmarksTag`'s spheres.
class SphereTag final : public Behaviour {
 public:
  int id = 0;

 private:
  QUORVA_DESCRIBE(SphereTag, Behaviour, Fields(id));
};

/// Draws small marker spheres at points of the face, such as the facial engine's landmarks. It makes them, or takes
/// those that are already below it, when it starts. The spheres are below it, and go with it.
class LandmarksTag final : public Behaviour {
 public:
  static constexpr int nS = 80;

  const std::vector<Ref<SphereTag>>& LandmarkSpheres();
  /// Sphere i goes to point i, in this object's space; spheres without a point go out of view.
  void setPos(const std::vector<Vec3>& landvtxs);

 private:
  void Start() override { LandmarkSpheres(); }
  void MakeSpheres();

  std::vector<Ref<SphereTag>> spheres_;
  bool held_ = false;

  QUORVA_DESCRIBE(LandmarksTag, Behaviour);
};

/// Drives a face controller directly, placing one of its regions, without the face bridge or the mask manager.
class TestSummer final : public Behaviour {
 public:
  /// Shows only that region, and places it from then on.
  void SetSelectPos(int pos);

  Ref<FaceContentController> faceContentController;
  std::vector<Ref<FaceContentRegion>> faceContentRegions;
  int selectPos = 0;

 private:
  void Start() override;
  void Update() override;

  QUORVA_DESCRIBE(TestSummer, Behaviour, Fields(faceContentController, faceContentRegions, selectPos),
                  Methods(SetSelectPos));
};

}  // namespace quorva::content::face
