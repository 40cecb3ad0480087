/*
 * Times a frame of a volumetric dancer playing in a simulated room and compares it with a
 * full-screen pass. DancerScene does all the set-up in its constructor, where each step relies on
 * those before it: files, types, bus and rig, stage, camera message, playback. DancerFrame then
 * only runs frames. Scene time advances by a fixed step per frame, so what is played doesn't
 * depend on the machine's speed.
 */
#include <benchmark/benchmark.h>

#include "bench/support/ratio.h"
#include "bench/support/screen_pass/screen_pass.h"
#include "capture/register_types.h"
#include "content/volumetric/player/quorva4d_player.h"
#include "content/volumetric/register_types.h"
#include "core/bus/channels.h"
#include "core/bus/message_customer.h"
#include "core/capture/photography_config.h"
#include "platform/assets/resources.h"
#include "platform/assets/template.h"
#include "platform/audio/register_types.h"
#include "platform/device/register_types.h"
#include "platform/physics/register_types.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/scene/scene.h"
#include "platform/storage/folders.h"
#include "samples/performer/performer.h"
#include "simulator/phone.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace quorva::bench {
namespace {

// Sets both the fixed frame time and the frames that RunSeconds counts, so one second of scene
// time is 30 frames, however long they take.
constexpr int kFramesPerSecond = 30;

/// The dancer as its content authors it, before the phone's camera in the simulated room.
constexpr const char* kStage = R"({"$type": "SceneAsset", "children": [
  {"name": "Camera", "tag": "MainCamera", "components": [{"$type": "DeviceSession"}, {"$type": "Camera"},
   {"$type": "CameraBackground"}, {"$type": "PoseDriver"}, {"$type": "AudioListener"}]},
  {"name": "Sun", "rotation": [50, -30, 0], "components": [{"$type": "Light"}]},
  {"name": "Dancer", "position": [0, 0, 1.6], "rotation": [0, 180, 0], "scale": [0.001, 0.001, 0.001],
   "components": [{"$type": "MeshFilter"},
    {"$type": "MeshRenderer", "materials": [{"$type": "Material", "shader": "shaders/Volumetric/Hologram"}]},
    {"$type": "BoxCollider"}, {"$type": "AudioSource", "playOnAwake": false}, {"$type": "Quorva4D_Player"},
    {"$type": "Quorva4D_PlayerAudio"}]}]})";

/// The wave take, playing, seen through the shipped rig at 720 x 1280.
class DancerScene final {
 public:
  DancerScene() {
    Time::Reset();
    Time::SetFixedFrameTime(1.0f / kFramesPerSecond);
    SetPersistentDataPath(folder_.Path());
    const std::filesystem::path take = folder_.Path() / "wave.mp4";
    samples::WritePerformerFile(take, samples::WaveTake());
    // All types are registered before anything is instantiated, because the stage names its
    // components by type.
    capture::RegisterTypes();
    RegisterDeviceTypes();
    RegisterAudioTypes();
    RegisterPhysicsTypes();
    volumetric::RegisterContentTypes();
    Instantiate(Resources::Require<Template>("core/bus"));
    Instantiate(Resources::Require<Template>("capture/photographing_rig"));
    folder_.Write("dancer_stage.json", kStage);
    // Added once the stage's file is written and before Require looks it up, by its name without
    // the extension.
    Resources::AddFolder(folder_.Path());
    simulator::Phone::Get();
    LoadScene(Resources::Require<SceneAsset>("dancer_stage"));
    // Sent after the stage is loaded, since the camera that it carries comes from there.
    core::MessageCustomer_Base::ImmediateSendEventMessage(core::C_ARCamera::Cb_ARCameraChangeEnd, Camera::Main(),
                                                          MakeShared<core::PhotographyConfig>(), true);
    RunSeconds(1);
    player_ = SceneObject::Find("Dancer")->GetComponent<volumetric::Quorva4D_Player>();
    // Open returns 0 on success, and Play is tried only then.
    if (player_->Open(take.string()) != 0 || !player_->Play()) Fail("the dancer does not play");
    // Another 30 frames, so that the measured ones show running playback and not its start.
    RunSeconds(1);
  }

  void RunFrame() {
    scene_.RunFrame();
    // Makes the GPU's work part of the frame's time.
    Graphics::Finish();
  }

  void RunSeconds(int seconds) {
    for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) RunFrame();
  }

  // Also false while no player is set.
  bool Plays() const { return player_ && player_->IsPlaying(); }

 private:
  // Declared first, so it is there before the rest of the set-up and goes last. The scene in turn
  // goes before the folder that holds its files.
  test::LogCapture silence_;
  test::TempFolder folder_;
  Scene scene_;
  Ref<volumetric::Quorva4D_Player> player_;
};

void DancerFrame(benchmark::State& state) {
  // Built outside the timed loop, so neither the set-up nor its 60 frames count.
  DancerScene scene;
  for (auto _ : state) scene.RunFrame();
  if (!scene.Plays()) state.SkipWithError("the dancer stopped");
}

BENCHMARK(FullScreenPass)->UseRealTime()->Unit(benchmark::kMillisecond);
// 150 frames are 5 s of scene time; the check after the loop rejects a run in which the dancer
// stopped meanwhile.
BENCHMARK(DancerFrame)->Iterations(150)->Repetitions(3)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorva::bench

int main(int argc, char** argv) {
  return quorva::bench::RunAndCompare(argc, argv, {{"DancerFrame", "FullScreenPass", 10}});
}
