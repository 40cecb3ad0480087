#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <thread>

#include "bench/support/allocations.h"
#include "bench/support/ratio.h"
#include "bench/support/screen_pass/screen_pass.h"
#include "platform/base/clock.h"
#include "platform/base/error.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/material.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/register_types.h"
#include "platform/render/render_texture.h"
#include "platform/render/texture_2d.h"
#include "platform/scene/scene.h"
#include "platform/volumetric/volumetric_player.h"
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

/// The performer on a stage of its own: a camera, and its object with buffers for the whole capture handed over.
class Stage final {
 public:
  Stage() {
    RegisterRenderTypes();
    scene_.emplace();
    AddCamera();
    const Ref<SceneObject> performer = SceneObject::Create("Performer");
    performer->GetTransform()->SetLocalScale(Vec3(0.001f));
    performer->GetTransform()->SetEulerAngles({0, 180, 0});
    const Ref<MeshRenderer> renderer = performer->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(Material::Create("Volumetric/UnlitShadow"));

    player->CreateCapture(15000, 45000);
    volumetric::OpenSettings settings;
    if (player->Open(Capture().string(), settings) != volumetric::Result::Success) Fail("The capture does not open");
    player->GetFileInfo(info);
    const auto mesh = MakeAsset<Mesh>();
    MeshData& data = mesh->Edit();
    data.vertices.assign(info.maxVertexCount, Vec3(0));
    data.normals.assign(info.maxVertexCount, Vec3(0, 0, -1));
    data.uv.assign(info.maxVertexCount, Vec2(0));
    data.subMeshes = {std::vector<std::uint32_t>(info.maxIndexCount, 0)};
    const auto texture = MakeAsset<Texture2D>(static_cast<int>(info.width), static_cast<int>(info.height));
    performer->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    renderer->SharedMaterial()->SetMainTexture(texture);
    player->SetBuffers(0, texture, texture->Width(), texture->Height(), mesh, info.maxVertexCount, mesh,
                       info.maxIndexCount);
    Update();
  }

  /// The player's work of one frame: the frame query, and the render event that writes mesh and texture.
  void Update() {
    volumetric::FrameInfo shown;
    player->GetFrameInfo(shown);
    player->RenderEvent();
  }

  void Draw() {
    scene_->RunFrame();
    Graphics::Finish();
  }

  std::shared_ptr<volumetric::Player> player = volumetric::Player::Make();
  volumetric::FileInfo info;

 private:
  std::optional<Scene> scene_;
};

/// A frame with the performer playing: a new capture frame is due in each.
void PerformerFrame(benchmark::State& state) {
  Stage stage;
  stage.player->Play();
  stage.Draw();
  double next = Time::Real();
  std::int64_t allocations = 0;
  for (auto _ : state) {
    WaitForNextFrame(state, next);
    const std::int64_t before = AllocationCount();
    stage.Update();
    allocations += AllocationCount() - before;
    stage.Draw();
  }
  // Of the player's work on the main thread, each frame.
  state.counters["allocations"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.counters["vertices"] = stage.info.maxVertexCount;
  state.counters["indices"] = stage.info.maxIndexCount;
}

/// The same performer standing still, drawn with one full-screen textured pass more.
void StillPerformerAndAPass(benchmark::State& state) {
  Stage stage;
  stage.Draw();
  const auto source = MakeAsset<Texture2D>(Image(720, 1280, {90, 140, 200, 255}));
  const auto target = MakeAsset<RenderTexture>(source->Width(), source->Height());
  double next = Time::Real();
  for (auto _ : state) {
    WaitForNextFrame(state, next);
    stage.Draw();
    Graphics::Blit(source, target);
    Graphics::Finish();
  }
}

/// What a new 1024 x 1024 texture costs alone: its pixels replaced, uploaded and drawn into a tiny target.
void TextureUpload(benchmark::State& state) {
  RegisterRenderTypes();
  const Scene scene;
  const auto texture = MakeAsset<Texture2D>(1024, 1024);
  const auto target = MakeAsset<RenderTexture>(16, 16);
  Bytes pixels(std::size_t{4} * 1024 * 1024, 128);
  const auto upload = [&] {
    texture->SetData(1024, 1024, TextureFormat::RGBA32, pixels);
    Graphics::Blit(texture, target);
    Graphics::Finish();
  };
  upload();
  for (auto _ : state) upload();
}

BENCHMARK(FullScreenPass)->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(TextureUpload)->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(PerformerFrame)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(120)->Repetitions(3);
BENCHMARK(StillPerformerAndAPass)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(120)->Repetitions(3);

}  // namespace
}  // namespace quorva::bench

int main(int argc, char** argv) {
  return quorva::bench::RunAndCompare(
      argc, argv, {{"PerformerFrame", "StillPerformerAndAPass", 1}, {"TextureUpload", "FullScreenPass", 1}});
}
