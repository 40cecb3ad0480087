#include <benchmark/benchmark.h>

#include "bench/support/ratio.h"
#include "content/volumetric/giant/hq_ar_property.h"
#include "content/volumetric/giant/register_types.h"
#include "core/behaviour/vop_data_property.h"
#include "platform/assets/resources.h"
#include "platform/assets/template.h"
#include "platform/audio/register_types.h"
#include "platform/base/clock.h"
#include "platform/base/random.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/register_types.h"
#include "platform/scene/scene.h"
#include "platform/storage/files.h"
#include "platform/video/register_types.h"
#include "samples/giant/giant_video.h"
#include "tests/support/bus/bus_recorder.h"
#include "tests/support/temp_folder.h"

namespace quorva::bench {
namespace {

using samples::GiantCatVideo;

/// The cat's video, made once.
const std::filesystem::path& CatVideo() {
  static const test::TempFolder folder;
  static const std::filesystem::path file = [] {
    const std::filesystem::path path = folder.Path() / "cat.mp4";
    GiantCatVideo::Write(path, ASSET_FOLDER);
    return path;
  }();
  return file;
}

/// The giant as the content makes it, playing its video on the matte surface before a camera.
class GiantStage {
 public:
  GiantStage() {
    const std::filesystem::path video = CatVideo();  // before the scene: the video's renderer has a scene of its own
    RegisterRenderTypes();
    RegisterAudioTypes();
    RegisterVideoTypes();
    Time::SetFixedFrameTime(1.0f / GiantCatVideo::kFrameRate);
    scene.emplace();
    Resources::AddFolder(ASSET_FOLDER);
    test::StartBus();
    giant::RegisterTypes();
    Spawn(R"({"name": "Content", "components": [{"$type": "GiantARManager"}]})");
    const auto object = MakeAsset<core::VOPDataDefaultProperty<std::string>>();
    object->VOPTag = "Video";
    object->m_VOPData = video.string();
    core::MessageCustomer_Base::ImmediateSendEventMessage(core::C_ContentEvent::Cb_MainVOPConvert, "GAR", "cat",
                                                          AssetRef<core::IVOPDataProperty>(object));
    const Ref<SceneObject> giant = Spawn(ReadTextFile(std::filesystem::path(ASSET_FOLDER) / "giant/giant.json"));
    giant->GetTransform()->SetLocalScale(Vec3(3.6f));
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->GetTransform()->SetPosition({0, 1.2f, -3});
    property = giant->GetComponent<giant::HQARProperty>();
    const auto marks = GiantCatVideo::Marks();
    for (const float mark : marks) property->timeSeek.push_back(mark / marks.back());
    property->First_ani({});
    while (!property->isIdle) Frame();
  }

  Ref<SceneObject> Spawn(const std::string& json) {
    const Ref<SceneObject> object = Resources::Source().Parse(json, "bench.json").As<Template>()->Root()->CopyDormant();
    object->Enter({});
    return object;
  }

  void Frame() {
    scene->RunFrame();
    Graphics::Finish();
  }

  std::optional<Scene> scene;
  Ref<giant::HQARProperty> property;
};

/// A frame of the giant that starts a tap motion: a seek to its segment, and the picture there.
void GiantFrameWithSeek(benchmark::State& state) {
  GiantStage stage;
  for (auto _ : state) {
    stage.property->isIdle = true;
    stage.property->VideoTotal_Play(Random::Range(2, 7), {});
    stage.Frame();
  }
}

/// A frame of the giant idling on, a new picture from the decoder each frame.
void GiantFramePlaying(benchmark::State& state) {
  GiantStage stage;
  for (auto _ : state) stage.Frame();
}

BENCHMARK(GiantFrameWithSeek)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(GiantFramePlaying)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorva::bench

int main(int argc, char** argv) {
  return quorva::bench::RunAndCompare(argc, argv, {{"GiantFrameWithSeek", "GiantFramePlaying", 4}});
}
