/*
 * Times a frame that draws a bending, skinned mesh over a camera image and prints its cost as a
 * multiple of one full-screen pass. The mesh is built once in code, while its bones move before
 * every frame, so no two successive frames pose the skin alike. Setup and one complete frame run
 * before the timed loop. Both benchmarks must be registered here, because the comparison in main
 * finds their times by name.
 */
#include <benchmark/benchmark.h>

#include "bench/support/ratio.h"
#include "bench/support/screen_pass/screen_pass.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/light.h"
#include "platform/render/primitives.h"
#include "platform/render/register_types.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/texture_2d.h"
#include "platform/scene/scene.h"

namespace quorva::bench {
namespace {

// The chain needs one bone more than it has segments: segment 11 blends bones 11 and 12, so bind
// poses and bones both number 13.
constexpr int kSegments = 12;

/// A chain of spheres, about 5,000 vertices and 9,000 triangles, in which each vertex follows two bones.
MeshData Caterpillar() {
  const MeshData sphere = PrimitiveData(Primitive::Sphere);
  MeshData mesh{.bindPoses = std::vector<Mat4>(kSegments + 1)};
  for (int segment = 0; segment < kSegments; ++segment) {
    // Indices go in before this segment's vertices, while the vertex count is still the segment's
    // base. With a sphere of 400 vertices, segment 2 adds 800 to each index.
    for (const uint32_t index : sphere.subMeshes[0]) mesh.subMeshes[0].push_back(index + mesh.vertices.size());
    for (const Vec3& vertex : sphere.vertices) {
      mesh.vertices.push_back(vertex * 0.7f + Vec3(0, (segment - kSegments / 2) * 0.15f, 0));
      // The two weights add up to 1 at any height. At y = 0.5 the vertex follows only the upper
      // bone, at y = 0 both equally.
      mesh.boneWeights.push_back({{segment, segment + 1, 0, 0}, {0.5f - vertex.y, 0.5f + vertex.y, 0, 0}});
    }
    mesh.normals.insert(mesh.normals.end(), sphere.normals.begin(), sphere.normals.end());
    mesh.uv.insert(mesh.uv.end(), sphere.uv.begin(), sphere.uv.end());
  }
  return mesh;
}

void AddCameraWithBackground() {
  const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
  camera->GetTransform()->SetPosition({0, 0, -4});
  const auto background = std::make_shared<CommandBuffer>();
  background->Blit(MakeAsset<Texture2D>(Image(480, 640, {120, 110, 100, 255})), CameraTarget());
  camera->AddCommandBuffer(CameraEvent::BeforeOpaque, background);
}

/// A lit, textured, moving skin, half the screen high, in front of a camera image.
void SkinnedFrame(benchmark::State& state) {
  RegisterRenderTypes();
  Scene scene;
  AddCameraWithBackground();
  SceneObject::Create("Sun")->AddComponent<Light>()->GetTransform()->SetEulerAngles({50, -30, 0});

  const Ref<SkinnedMeshRenderer> skin = SceneObject::Create("Skin")->AddComponent<SkinnedMeshRenderer>();
  skin->sharedMesh = MakeAsset<Mesh>(Caterpillar());
  skin->SetSharedMaterial(Material::Create("Lit"));
  skin->SharedMaterial()->SetMainTexture(MakeAsset<Texture2D>(Image(512, 512, {200, 140, 60, 255}), true));
  for (int bone = 0; bone <= kSegments; ++bone) skin->bones.push_back(SceneObject::Create("Bone")->GetTransform());

  const auto frame = [&] {
    // Phase grows by 0.5 from bone to bone and by 0.1 from frame to frame, so a sine wave travels
    // along the chain. In frame 0 the first bone stands at 0.3 * sin(0.5), about 0.14.
    float phase = Time::Frame() * 0.1f;
    for (const Ref<Transform> bone : skin->bones) bone->SetPosition({0.3f * std::sin(phase += 0.5f), 0, 0});
    scene.RunFrame();
    Graphics::Finish();
  };
  frame();
  for (auto _ : state) frame();
}

BENCHMARK(FullScreenPass)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SkinnedFrame)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorva::bench

int main(int argc, char** argv) {
  // With a pass of 2 ms, a skinned frame above 12 ms is marked as over the limit.
  return quorva::bench::RunAndCompare(argc, argv, {{"SkinnedFrame", "FullScreenPass", 6}});
}
