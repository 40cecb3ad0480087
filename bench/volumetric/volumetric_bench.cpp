#include <benchmark/benchmark.h>

#include <filesystem>
#include <thread>

#include "bench/support/ratio.h"
#include "bench/support/screen_pass/screen_pass.h"
#include "platform/base/clock.h"
#include "platform/media/volumetric/volumetric_player.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/material.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/register_types.h"
#include "platform/render/texture_2d.h"
#include "platform/scene/scene.h"
#include "samples/performer/performer.h"

namespace quorva::bench {
namespace {

/// The performer at the counts that a content must bear: about 15,000 vertices and 45,000 indices, with a
/// 1024 x 1024 texture, for two seconds.
const std::filesystem::path& Capture() {
  static const std::filesystem::path path = [] {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "quorva_bench_performer.mp4";
    samples::WritePerformerFile(
        file, {.frameCount = 60, .textureSide = 1024, .triangles = 15000, .grownTriangles = 15000, .charts = 2});
    return file;
  }();
  return path;
}

Ref<Camera> AddCamera() {
  const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
  camera->GetTransform()->SetPosition({0, 0.9f, -3});
  return camera;
}

/// Waits, untimed, for the next thirtieth of a second, so that each measured frame has a new capture frame due and
/// the decoder has had a frame's time to make it.
void WaitForNextFrame(benchmark::State& state, double& next) {
  state.PauseTiming();
  next += 1.0 / 30;
  while (Time::Real() < next) std::this_thread::sleep_for(std::chrono::microseconds(200));
  state.ResumeTiming();
}

/// A frame of the scene with the performer playing: the frame query, the render event writing mesh and texture,
/// and drawing it.
void PerformerFrame(benchmark::State& state) {
  RegisterRenderTypes();
  Scene scene;
  AddCamera();
  const Ref<SceneObject> performer = SceneObject::Create("Performer");
  performer->GetTransform()->SetLocalScale(Vec3(0.001f));
  performer->GetTransform()->SetEulerAngles({0, 180, 0});
  const Ref<MeshFilter> filter = performer->AddComponent<MeshFilter>();
  const Ref<MeshRenderer> renderer = performer->AddComponent<MeshRenderer>();
  renderer->SetSharedMaterial(Material::Create("Volumetric/UnlitShadow"));

  const auto player = volumetric::Player::Make();
  player->CreateCapture(15000, 45000);
  volumetric::OpenSettings settings;
  if (player->Open(Capture().string(), settings) != volumetric::Result::Success) {
    state.SkipWithError("The capture does not open");
    return;
  }
  volumetric::FileInfo info;
  player->GetFileInfo(info);
  const auto mesh = MakeAsset<Mesh>();
  MeshData& data = mesh->Edit();
  data.vertices.assign(info.maxVertexCount, Vec3(0));
  data.normals.assign(info.maxVertexCount, Vec3(0, 0, -1));
  data.uv.assign(info.maxVertexCount, Vec2(0));
  data.subMeshes = {std::vector<std::uint32_t>(info.maxIndexCount, 0)};
  const auto texture = MakeAsset<Texture2D>(static_cast<int>(info.width), static_cast<int>(info.height));
  filter->SetSharedMesh(mesh);
  renderer->SharedMaterial()->SetMainTexture(texture);
  player->SetBuffers(0, texture, texture->Width(), texture->Height(), mesh, info.maxVertexCount, mesh,
                     info.maxIndexCount);
  player->Play();

  const auto frame = [&] {
    volumetric::FrameInfo shown;
    player->GetFrameInfo(shown);
    player->RenderEvent();
    scene.RunFrame();
    Graphics::Finish();
  };
  frame();
  double next = Time::Real();
  for (auto _ : state) {
    WaitForNextFrame(state, next);
    frame();
  }
  state.counters["vertices"] = info.maxVertexCount;
  state.counters["indices"] = info.maxIndexCount;
}

/// The same frame without the performer, and one full-screen textured pass in its place.
void FrameWithAPass(benchmark::State& state) {
  RegisterRenderTypes();
  Scene scene;
  AddCamera();
  const auto source = MakeAsset<Texture2D>(Image(720, 1280, {90, 140, 200, 255}));
  const auto target = MakeAsset<RenderTexture>(source->Width(), source->Height());
  const auto frame = [&] {
    scene.RunFrame();
    Graphics::Blit(source, target);
    Graphics::Finish();
  };
  frame();
  double next = Time::Real();
  for (auto _ : state) {
    WaitForNextFrame(state, next);
    frame();
  }
}

BENCHMARK(FullScreenPass)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PerformerFrame)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(120);
BENCHMARK(FrameWithAPass)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(120);

}  // namespace
}  // namespace quorva::bench

int main(int argc, char** argv) {
  return quorva::bench::RunAndCompare(argc, argv, {{"PerformerFrame", "FrameWithAPass", 1}});
}
