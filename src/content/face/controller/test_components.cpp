/*
 * Two separate aids: one keeps a pool of marker spheres and moves them to given points, the other
 * sets up a face controller at its start and then has it place one chosen region in each frame.
 */
#include "content/face/controller/test_components.h"

#include "platform/assets/resources.h"
#include "platform/render/material.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "platform/scene/instantiate.h"

namespace quorva::content::face {
namespace {

constexpr Vec3 kOutOfView(0, 0, 100);
constexpr float kSphereSize = 0.002f;

}  // namespace

const std::vector<Ref<SphereTag>>& LandmarksTag::LandmarkSpheres() {
  // The children are searched once, inactive ones included; spheres added below later are not
  // picked up. Only when none were found are new ones made.
  if (!held_) {
    spheres_ = GetComponentsInChildren<SphereTag>(Inactive::Include);
    held_ = true;
  }
  if (spheres_.empty()) MakeSpheres();
  return spheres_;
}

void LandmarksTag::MakeSpheres() {
  // Serves as the pattern: the copies take its mesh, material, size and place out of view. It is
  // destroyed at the end and is not in the list, which leaves 80 spheres with the ids 0 to 79.
  const Ref<SceneObject> first = SceneObject::Create("Sphere", GetTransform());
  first->AddComponent<MeshFilter>()->SetSharedMesh(PrimitiveMesh(Primitive::Sphere));
  first->AddComponent<MeshRenderer>()->SetSharedMaterial(Resources::Require<Material>("Materials/BlingMaterial"));
  first->AddComponent<SphereTag>();
  first->GetTransform()->SetLocalScale(Vec3(kSphereSize));
  first->GetTransform()->SetLocalPosition(kOutOfView);
  for (int i = 0; i < nS; ++i) {
    const Ref<SceneObject> copy = Instantiate(first, GetTransform());
    copy->GetComponent<SphereTag>()->id = i;
    spheres_.push_back(copy->GetComponent<SphereTag>());
  }
  DestroyImmediate(first);
}

void LandmarksTag::setPos(const std::vector<Vec3>& landvtxs) {
  const std::vector<Ref<SphereTag>>& spheres = LandmarkSpheres();
  // All go out of view first, so none keeps a place from a longer list: with 80 spheres and 68
  // points, numbers 68 to 79 stay away. Spheres and points are matched by place in the list, not
  // by id.
  for (const Ref<SphereTag>& sphere : spheres) {
    if (sphere) sphere->GetTransform()->SetLocalPosition(kOutOfView);
  }
  for (std::size_t i = 0; i < std::min(spheres.size(), landvtxs.size()); ++i) {
    if (spheres[i]) spheres[i]->GetTransform()->SetLocalPosition(landvtxs[i]);
  }
}

void TestSummer::Start() {
  if (!faceContentController) return;
  // Comes before the initialisation, which goes through the interface.
  faceContentController->SetInterface();
  faceContentController->Interface()->Init();
}

void TestSummer::Update() {
  if (!faceContentController || !faceContentController->CheckAugmentFace()) return;
  // An authored number outside the list places nothing.
  if (selectPos < 0 || static_cast<std::size_t>(selectPos) >= faceContentRegions.size()) return;
  faceContentController->UpdateRegions(faceContentRegions[static_cast<std::size_t>(selectPos)]);
}

// A number outside the list hides all the regions, and the update then places none.
void TestSummer::SetSelectPos(int pos) {
  for (std::size_t i = 0; i < faceContentRegions.size(); ++i) {
    if (faceContentRegions[i]) faceContentRegions[i]->Owner()->SetActive(static_cast<int>(i) == pos);
  }
  selectPos = pos;
}

}  // namespace quorva::content::face
