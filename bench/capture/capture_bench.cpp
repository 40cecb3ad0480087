#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>

#include "bench/support/ratio.h"
#include "bench/support/screen_pass/screen_pass.h"
#include "capture/announce.h"
#include "capture/register_types.h"
#include "capture/rig/photographing_manager.h"
#include "core/capture/photography_config.h"
#include "platform/assets/resources.h"
#include "platform/assets/template.h"
#include "platform/audio/microphone.h"
#include "platform/base/random.h"
#include "platform/render/graphics.h"
#include "platform/render/texture_2d.h"
#include "platform/scene/scene.h"
#include "platform/storage/folders.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace quorva::bench {
namespace {

using capture::Announce;
using core::C_Photography;

constexpr int kFramesPerSecond = 30;

class Noise final : public Microphone {
 public:
  void Start(int sampleRate, int channelCount) override { sampleCount_ = sampleRate / kFramesPerSecond * channelCount; }
  void Stop() override { sampleCount_ = 0; }
  bool IsRunning() const override { return sampleCount_ > 0; }

  std::vector<float> Read() override {
    std::vector<float> samples(sampleCount_);
    for (float& sample : samples) sample = Random::Range(-0.1f, 0.1f);
    return samples;
  }

 private:
  int sampleCount_ = 0;
};

/// Soft blotches once it is stretched, so that the encoder has as much to do as with a room.
AssetRef<Texture2D> CameraImage() {
  Image image(90, 160);
  const auto level = [] { return static_cast<std::uint8_t>(Random::Range(60, 200)); };
  for (Pixel& pixel : image.Pixels()) pixel = {level(), level(), level(), 255};
  const auto texture = MakeAsset<Texture2D>(image);
  texture->wrapMode = WrapMode::Repeat;
  return texture;
}

/// The shipped rig at 720 x 1280, behind a camera that pans over its image and sees a lit ball.
class RigScene final {
 public:
  RigScene() {
    Time::Reset();
    Time::SetFixedFrameTime(1.0f / kFramesPerSecond);
    SetPersistentDataPath(data_.Path());
    Microphone::SetDefault(microphone_);
    capture::RegisterTypes();
    Instantiate(Resources::Require<Template>("core/bus"));
    Instantiate(Resources::Require<Template>("capture/photographing_rig"));
    core::MessageCustomer_Base::ImmediateSendEventMessage(core::C_ARCamera::Cb_ARCameraChangeEnd, MakeCamera(),
                                                          MakeShared<core::PhotographyConfig>(), true);
    RunSeconds(1);
  }

  void RunFrame() {
    background_->SetVector("_MainTex_ST", {1, 1, 0.1f * Time::Now(), 0});
    scene_.RunFrame();
    Graphics::Finish();
  }

  void RunSeconds(int seconds) {
    for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) RunFrame();
  }

 private:
  Ref<Camera> MakeCamera() {
    const AssetRef<Asset> view = Resources::Source().Parse(R"({"components": [{"$type": "Camera"}, {"$type": "Light"}],
      "children": [{"position": [0, 0, 2.5], "components": [{"$type": "MeshFilter", "mesh": "builtin/sphere"},
                                                            {"$type": "MeshRenderer", "materials": [{"shader": "shaders/Lit"}]}]}]})",
                                                           "view.json");
    const Ref<Camera> camera = Instantiate(view.As<Template>())->GetComponent<Camera>();
    background_ = Material::Create("Unlit");
    const auto commands = std::make_shared<CommandBuffer>();
    commands->Blit(CameraImage(), CameraTarget(), background_);
    camera->AddCommandBuffer(CameraEvent::BeforeOpaque, commands);
    return camera;
  }

  test::LogCapture silence_;
  test::TempFolder data_;
  std::shared_ptr<Microphone> microphone_ = std::make_shared<Noise>();
  Scene scene_;
  AssetRef<Material> background_;
};

double ResidentMegabytes() {
  long total = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> total >> resident;
  return static_cast<double>(resident * getpagesize()) / 1e6;
}

void ExpectRecording(benchmark::State& state) {
  if (!capture::PhotographingManager::Instance->isRecording()) state.SkipWithError("the recording has ended");
}

void RigFrame(benchmark::State& state) {
  RigScene scene;
  for (auto _ : state) scene.RunFrame();
}

/// No frame is dropped, so an encoder that cannot keep up shows here.
void RecordingFrame(benchmark::State& state) {
  RigScene scene;
  Announce(C_Photography::Req_StartRecording);
  scene.RunSeconds(1);
  for (auto _ : state) scene.RunFrame();
  ExpectRecording(state);
}

/// The longest recording there is. The two figures should be about equal.
void MinuteOfRecording(benchmark::State& state) {
  RigScene scene;
  Announce(C_Photography::Req_ChangeVideoQuality, "High");
  Announce(C_Photography::Req_StartRecording);
  scene.RunSeconds(5);
  const double early = ResidentMegabytes();
  for (auto _ : state) scene.RunSeconds(55);
  ExpectRecording(state);
  state.counters = {{"MB_at_5s", early}, {"MB_at_60s", ResidentMegabytes()}};
}

BENCHMARK(FullScreenPass)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RigFrame)->Iterations(200)->Repetitions(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RecordingFrame)->Iterations(200)->Repetitions(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(MinuteOfRecording)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace quorva::bench

int main(int argc, char** argv) {
  return quorva::bench::RunAndCompare(argc, argv,
                                      {{"RigFrame", "FullScreenPass", 10}, {"RecordingFrame", "RigFrame", 1.5}});
}
