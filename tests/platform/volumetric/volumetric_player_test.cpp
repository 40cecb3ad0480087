#include "platform/volumetric/volumetric_player.h"

#include <gmock/gmock.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <future>
#include <mutex>
#include <thread>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/register_types.h"
#include "platform/base/clock.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh.h"
#include "platform/render/register_types.h"
#include "platform/render/render_texture.h"
#include "platform/render/texture_2d.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/volumetric/capture_source.h"
#include "platform/volumetric/volumetric_capture.h"
#include "platform/volumetric/volumetric_stream.h"
#include "samples/cloud/local_server.h"
#include "tests/platform/volumetric/capture_fixture.h"
#include "tests/support/scene/scene_test.h"

namespace quorva::test {
namespace {

using volumetric::FileInfo;
using volumetric::FrameInfo;
using volumetric::OpenSettings;
using volumetric::PlaybackState;
using volumetric::Player;
using volumetric::Result;

constexpr int kFrames = 12;

/// Holds answers of a local server back until the test lets them go.
class Gate final {
 public:
  void Wait() {
    ++waiting;
    std::unique_lock lock(mutex_);
    open_.wait_for(lock, std::chrono::seconds(30), [this] { return released_; });
  }
  void Release() {
    const std::lock_guard lock(mutex_);
    released_ = true;
    open_.notify_all();
  }

  std::atomic<int> waiting = 0;  ///< Answers held back so far.

 private:
  std::mutex mutex_;
  std::condition_variable open_;
  bool released_ = false;
};

class VolumetricPlayer : public SceneTest {
 protected:
  ~VolumetricPlayer() override {
    gate.Release();
    volumetric::HoldSoundDecoding(false);
    Time::SetLockstep(false);
  }

  std::shared_ptr<Player> MakePlayer() {
    auto made = Player::Make();
    made->CreateCapture(15000, 45000);
    return made;
  }

  Result OpenFile(int frames = kFrames, bool looping = true) {
    settings.autoLooping = looping;
    return player->Open(TestCapture::WriteFile(dataFolder / "take.mp4", frames).string(), settings);
  }

  /// Serves the files of `folder` under "/s/"; those the filter names wait for the gate.
  void Serve(const std::filesystem::path& folder, std::function<bool(const std::string&)> held = {}) {
    server.Route("/s/*", [this, folder, held](const samples::ServerRequest& request) {
      const std::string name = request.path.substr(3);
      if (held && held(name)) gate.Wait();
      return samples::ServerAnswer::File(folder / name);
    });
  }

  /// One frame of sound a block, in step with the frames.
  std::vector<float> Block() {
    std::vector<float> block(1600 * 2);
    EXPECT_TRUE(player->CopyAudioBuffer(static_cast<std::uint32_t>(block.size()), block.data()));
    return block;
  }

  FrameInfo Frame() {
    FrameInfo info;
    EXPECT_TRUE(player->GetFrameInfo(info));
    return info;
  }

  /// Buffers sized for `vertices` and `indices`, handed to slot 0.
  void HandOver(std::uint32_t vertices, std::uint32_t indices, int side = TestCapture::kSide) {
    mesh = MakeAsset<Mesh>();
    MeshData& data = mesh->Edit();
    data.vertices.assign(vertices, Vec3(0));
    data.normals.assign(vertices, Vec3(0));
    data.uv.assign(vertices, Vec2(0));
    data.subMeshes = {std::vector<std::uint32_t>(indices, 0)};
    texture = MakeAsset<Texture2D>(side, side);
    ASSERT_TRUE(player->SetBuffers(0, texture, side, side, mesh, vertices, mesh, indices));
  }

  Gate gate;
  samples::LocalServer server;
  OpenSettings settings;
  std::shared_ptr<Player> player = MakePlayer();
  AssetRef<Mesh> mesh;
  AssetRef<Texture2D> texture;
};

TEST_F(VolumetricPlayer, OpensALocalFileWithATrueFileRecord) {
  ASSERT_EQ(OpenFile(), Result::Success);
  FileInfo info;
  ASSERT_TRUE(player->GetFileInfo(info));
  EXPECT_TRUE(info.hasAudio);
  EXPECT_EQ(info.duration, 4'000'000u);
  EXPECT_EQ(info.frameCount, 12u);
  EXPECT_EQ(info.maxVertexCount, 8u);
  EXPECT_EQ(info.maxIndexCount, 12u);
  EXPECT_EQ(info.width, 64u);
  EXPECT_EQ(info.height, 64u);
  EXPECT_DOUBLE_EQ(info.minX, 0);
  EXPECT_DOUBLE_EQ(info.maxX, 310);
  EXPECT_DOUBLE_EQ(info.maxY, 100);
  EXPECT_EQ(player->State(), PlaybackState::Opened);

  // Before it plays, the first frame is decoded and shown.
  const FrameInfo first = Frame();
  EXPECT_EQ(first.frameId, 0u);
  EXPECT_EQ(first.textureWidth, 64);
  EXPECT_TRUE(first.keyFrame);
}

TEST_F(VolumetricPlayer, ReopeningAFileReadsItAgainOnlyWhenItChanged) {
  FileInfo info;
  for (const int frames : {kFrames, kFrames, 30}) {
    ASSERT_EQ(OpenFile(frames), Result::Success);
    ASSERT_TRUE(player->GetFileInfo(info));
    EXPECT_EQ(info.frameCount, static_cast<std::uint32_t>(frames));
    EXPECT_EQ(Frame().frameId, 0u);
    ASSERT_TRUE(player->Close());
  }
  // Gone from disk: the file kept from the last open is not used.
  std::filesystem::remove(dataFolder / "take.mp4");
  EXPECT_NE(player->Open((dataFolder / "take.mp4").string(), settings), Result::Success);
}

/// Waits for the worker to finish reading ahead, at most 30 s.
void WaitForRead(const volumetric::CaptureAhead& ahead) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (ahead.CurrentStage() != volumetric::CaptureAhead::Stage::Read && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(ahead.CurrentStage(), volumetric::CaptureAhead::Stage::Read);
}

TEST_F(VolumetricPlayer, AnOpenTakesTheCaptureReadAheadOfItsFileUnlessTheFileChanged) {
  using Stage = volumetric::CaptureAhead::Stage;
  const std::filesystem::path path = TestCapture::WriteFile(dataFolder / "ahead.mp4", kFrames);
  FileInfo info;

  // Read, then made noise of the same size and time on the disk: the open takes what was read, once.
  const std::shared_ptr<volumetric::CaptureAhead> ahead = volumetric::ReadCaptureAhead(path.string());
  ASSERT_TRUE(ahead);
  WaitForRead(*ahead);
  const Bytes good = ReadFile(path);
  const auto written = std::filesystem::last_write_time(path);
  WriteFile(path, std::string(good.size(), 'x'));
  std::filesystem::last_write_time(path, written);
  ASSERT_EQ(player->Open(path.string(), settings), Result::Success);
  ASSERT_TRUE(player->GetFileInfo(info));
  EXPECT_EQ(info.frameCount, static_cast<std::uint32_t>(kFrames));
  EXPECT_EQ(Frame().frameId, 0u);
  EXPECT_EQ(ahead->CurrentStage(), Stage::Taken);
  EXPECT_EQ(MakePlayer()->Open(path.string(), settings), Result::FormatError);

  // Read, then changed: the open reads the file as it is now.
  WriteFile(path, good);
  const std::shared_ptr<volumetric::CaptureAhead> stale = volumetric::ReadCaptureAhead(path.string());
  WaitForRead(*stale);
  TestCapture::WriteFile(path, 30);
  const std::shared_ptr<Player> other = MakePlayer();
  ASSERT_EQ(other->Open(path.string(), settings), Result::Success);
  ASSERT_TRUE(other->GetFileInfo(info));
  EXPECT_EQ(info.frameCount, 30u);
  EXPECT_EQ(stale->CurrentStage(), Stage::Taken);

  // An open that comes before the worker has begun reads the file itself, and the worker then reads nothing.
  volumetric::CaptureAhead early(path);
  volumetric::LocalFile local{.path = path, .size = std::filesystem::file_size(path)};
  local.written = std::filesystem::last_write_time(path);
  EXPECT_EQ(early.Take(local), nullptr);
  early.Read();
  EXPECT_EQ(early.CurrentStage(), Stage::Taken);

  // Nothing to read ahead for a stream, a missing file or a folder.
  EXPECT_FALSE(volumetric::ReadCaptureAhead("http://127.0.0.1:1/take.mp4"));
  EXPECT_FALSE(volumetric::ReadCaptureAhead((dataFolder / "none.mp4").string()));
  EXPECT_FALSE(volumetric::ReadCaptureAhead(dataFolder.Path().string()));
  TakeErrors();
}

TEST_F(VolumetricPlayer, FrameIdsComeAtThirtyASecondTimesTheClockScale) {
  for (const float scale : {1.0f, 2.0f, 0.5f}) {
    ASSERT_EQ(OpenFile(90), Result::Success);
    player->SetClockScale(scale);
    EXPECT_FLOAT_EQ(player->ClockScale(), scale);
    ASSERT_TRUE(player->Play());
    for (int step = 0; step < 40; ++step) {
      EXPECT_EQ(Frame().frameId, static_cast<std::uint32_t>(step * scale)) << scale << " at " << step;
      Step();
    }
  }
}

TEST_F(VolumetricPlayer, RenderEventWritesTheDueMeshAndTexture) {
  player->SetComputeNormals(true);
  ASSERT_EQ(OpenFile(), Result::Success);
  HandOver(10, 18);
  // An extra vertex buffer takes the positions alone; slot 0 wants a texture and an index buffer too.
  const auto extra = MakeAsset<Mesh>();
  extra->Edit().vertices.assign(10, Vec3(-1));
  ASSERT_TRUE(player->SetBuffers(1, nullptr, 0, 0, extra, 10, nullptr, 0));
  EXPECT_FALSE(player->SetBuffers(0, nullptr, 64, 64, extra, 10, extra, 0));
  // Room that no frame uses keeps what it holds, though the frames' memory becomes the mesh's.
  mesh->Edit().vertices[9] = Vec3(7);
  mesh->Edit().normals[9] = Vec3(0, 7, 0);
  ASSERT_TRUE(player->Play());
  for (const int frame : {0, 1, 3, 6, 7}) {
    while (Frame().frameId < static_cast<std::uint32_t>(frame)) Step();
    if (frame == 3 || frame == 7) {
      // Frames after a key frame write their positions alone, unless something else changed the mesh meanwhile.
      MeshData& changed = mesh->Edit();
      changed.uv[0] = Vec2(9);
      changed.subMeshes[0][0] = 5;
    }
    player->RenderEvent();
    const volumetric::FrameMesh expected = TestCapture::Mesh(frame);
    const MeshData& data = mesh->Data();
    for (std::size_t i = 0; i < expected.positions.size(); ++i) {
      EXPECT_NEAR(glm::distance(data.vertices[i], expected.positions[i]), 0, 0.01f) << frame;
      EXPECT_NEAR(glm::distance(data.normals[i], Vec3(0, 0, -1)), 0, 1e-4f) << frame;
      EXPECT_NEAR(glm::distance(data.uv[i], expected.uvs[i]), 0, 0.01f) << frame;
    }
    EXPECT_TRUE(std::equal(expected.indices.begin(), expected.indices.end(), data.subMeshes[0].begin())) << frame;
    // Unused room holds empty triangles only.
    EXPECT_TRUE(std::all_of(data.subMeshes[0].begin() + expected.indices.size(), data.subMeshes[0].end(),
                            [](std::uint32_t index) { return index == 0; }));
    const Color texel = texture->GetPixel(32, 32);
    const Pixel color = TestCapture::Color(frame);
    EXPECT_NEAR(texel.r * 255, color.r, 12) << frame;
    EXPECT_NEAR(texel.g * 255, color.g, 12) << frame;
    EXPECT_NEAR(texel.b * 255, color.b, 12) << frame;
    EXPECT_TRUE(player->AreBuffersValid(0));
    EXPECT_NEAR(glm::distance(extra->Data().vertices[0], expected.positions[0]), 0, 0.01f) << frame;
    EXPECT_EQ(data.vertices[9], Vec3(7)) << frame;
    EXPECT_EQ(data.normals[9], Vec3(0, 7, 0)) << frame;
  }
  EXPECT_TRUE(player->ReleaseBuffers(1));
  EXPECT_FALSE(player->ReleaseBuffers(1));

  // New buffers for the frame on show get its mesh and texture too, although the old ones took them over; so does
  // an extra vertex buffer that comes after them.
  ASSERT_TRUE(player->Pause());
  const auto shown = static_cast<int>(Frame().frameId);
  player->RenderEvent();
  const volumetric::FrameMesh expected = TestCapture::Mesh(shown);
  const AssetRef<Mesh> former = mesh;
  HandOver(10, 18);
  ASSERT_TRUE(player->SetBuffers(1, nullptr, 0, 0, extra, 10, nullptr, 0));
  player->RenderEvent();
  EXPECT_NEAR(texture->GetPixel(32, 32).g * 255, TestCapture::Color(shown).g, 12);
  for (const AssetRef<Mesh>& written : {former, mesh, extra}) {
    for (std::size_t i = 0; i < expected.positions.size(); ++i) {
      EXPECT_NEAR(glm::distance(written->Data().vertices[i], expected.positions[i]), 0, 0.01f) << shown;
    }
  }
  EXPECT_NEAR(glm::distance(mesh->Data().normals[0], Vec3(0, 0, -1)), 0, 1e-4f);
}

TEST_F(VolumetricPlayer, TheNextFramesTexelsGoAheadButAreDrawnOnlyWithItsMesh) {
  RegisterRenderTypes();
  ASSERT_EQ(OpenFile(), Result::Success);
  const auto near = [](Pixel texel, int frame) {
    const Pixel color = TestCapture::Color(frame);
    return std::abs(texel.r - color.r) <= 12 && std::abs(texel.g - color.g) <= 12 && std::abs(texel.b - color.b) <= 12;
  };
  const auto drawn = [&] {
    const auto target = MakeAsset<RenderTexture>(TestCapture::kSide, TestCapture::kSide);
    Graphics::Blit(texture, target);
    return target->ReadPixels().At(32, 32);
  };
  const auto handOver = [&] {
    HandOver(10, 18);
    texture->filterMode = FilterMode::Point;
    drawn();  // The texture has its storage on the GPU, which a picture can be uploaded ahead into.
  };
  handOver();
  ASSERT_TRUE(player->Play());
  for (int step = 0; step < 24; ++step) {
    // A seek, and new buffers, drop what went ahead.
    if (step == 9) {
      ASSERT_TRUE(player->Seek(100));
    }
    if (step == 16) handOver();
    const auto frame = static_cast<int>(Frame().frameId);
    player->RenderEvent();
    const volumetric::FrameMesh expected = TestCapture::Mesh(frame);
    EXPECT_NEAR(glm::distance(mesh->Data().vertices[0], expected.positions[0]), 0, 0.01f) << step;
    EXPECT_TRUE(near(drawn(), frame)) << "step " << step << ": the mesh's frame " << frame;
    EXPECT_TRUE(near(std::bit_cast<Pixel>(Color32::From(texture->GetPixel(32, 32))), frame)) << step;
    Step();
  }
  // The next frame's texels go ahead once it is decoded, and are not shown before it is due.
  const auto shown = static_cast<int>(Frame().frameId);
  Bytes staged;
  for (int tries = 0; staged.empty() && tries < 400; ++tries) {
    player->RenderEvent();
    staged = texture->Unstage();
    if (staged.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_EQ(staged.size(), std::size_t{4} * TestCapture::kSide * TestCapture::kSide);
  const std::size_t middle = (std::size_t{32} * TestCapture::kSide + 32) * 4;
  EXPECT_TRUE(near({staged[middle], staged[middle + 1], staged[middle + 2], 255}, (shown + 1) % kFrames));
  EXPECT_TRUE(near(drawn(), shown));
}

TEST_F(VolumetricPlayer, RenderEventLeavesBuffersThatAFrameDoesNotFit) {
  ASSERT_EQ(OpenFile(), Result::Success);
  HandOver(4, 6);  // Room for the first frames only; frame 6 grows to two quads.
  ASSERT_TRUE(player->Play());
  while (Frame().frameId < 5) Step();
  player->RenderEvent();
  EXPECT_TRUE(player->AreBuffersValid(0));
  const std::vector<Vec3> before = mesh->Data().vertices;
  while (Frame().frameId < 6) Step();
  player->RenderEvent();
  EXPECT_FALSE(player->AreBuffersValid(0));
  EXPECT_EQ(mesh->Data().vertices, before);
  EXPECT_EQ(mesh->Data().subMeshes[0].size(), 6u);

  // A texture of another size than the frame's is not written either.
  HandOver(8, 12, 32);
  Step();
  player->RenderEvent();
  EXPECT_FALSE(player->AreBuffersValid(0));
  EXPECT_EQ(texture->GetPixel(3, 3), Color(0, 0, 0, 0));

  HandOver(8, 12);
  player->RenderEvent();
  EXPECT_TRUE(player->AreBuffersValid(0));
  EXPECT_TRUE(player->ReleaseBuffers(0));
  EXPECT_FALSE(player->AreBuffersValid(0));
}

TEST_F(VolumetricPlayer, EndsWithTheEndOfStreamFlagAndLoopsOrHolds) {
  for (const bool looping : {true, false}) {
    ASSERT_EQ(OpenFile(kFrames, looping), Result::Success);
    ASSERT_TRUE(player->Play());
    std::vector<std::uint32_t> ids;
    std::vector<FrameInfo> ends;
    for (int step = 0; step < 2 * kFrames + 2; ++step) {
      const FrameInfo info = Frame();
      ids.push_back(info.frameId);
      if (info.endOfStream) ends.push_back(info);
      Step();
    }
    ASSERT_FALSE(ends.empty()) << looping;
    EXPECT_EQ(ends.front().frameId, kFrames - 1u);
    EXPECT_FALSE(ends.front().repeatedFrame);
    if (looping) {
      EXPECT_EQ(ids[kFrames], 0u);
      EXPECT_EQ(ids[kFrames + 5], 5u);
      EXPECT_EQ(ends.size(), 2u);
    } else {
      EXPECT_EQ(ids.back(), kFrames - 1u);
      EXPECT_EQ(ends.size(), kFrames + 3u);
      EXPECT_TRUE(ends.back().repeatedFrame);
    }
  }
}

TEST_F(VolumetricPlayer, EveryLapOfALoopingCaptureWritesTheSameMeshesAndPictures) {
  // Each lap starts the same file over, its texture track rewound rather than opened again.
  ASSERT_EQ(OpenFile(), Result::Success);
  HandOver(10, 18);
  ASSERT_TRUE(player->Play());
  std::vector<int> shown;
  for (int step = 0; step < 3 * kFrames; ++step) {
    const auto frame = static_cast<int>(Frame().frameId);
    shown.push_back(frame);
    player->RenderEvent();
    const volumetric::FrameMesh expected = TestCapture::Mesh(frame);
    for (std::size_t i = 0; i < expected.positions.size(); ++i) {
      ASSERT_NEAR(glm::distance(mesh->Data().vertices[i], expected.positions[i]), 0, 0.01f) << step;
    }
    const Color texel = texture->GetPixel(32, 32);
    const Pixel color = TestCapture::Color(frame);
    ASSERT_NEAR(texel.r * 255, color.r, 12) << step;
    ASSERT_NEAR(texel.g * 255, color.g, 12) << step;
    ASSERT_NEAR(texel.b * 255, color.b, 12) << step;
    Step();
  }
  for (int step = 0; step < 3 * kFrames; ++step) EXPECT_EQ(shown[step], step % kFrames) << step;
}

TEST_F(VolumetricPlayer, GoesThroughItsStatesAndSeeksAndRewinds) {
  auto fresh = Player::Make();
  EXPECT_EQ(fresh->State(), PlaybackState::Empty);
  EXPECT_EQ(fresh->Open("x.mp4", settings), Result::InvalidState);
  ASSERT_TRUE(fresh->CreateCapture(1, 1));
  EXPECT_EQ(fresh->State(), PlaybackState::Initialised);

  ASSERT_EQ(OpenFile(90), Result::Success);
  EXPECT_EQ(player->State(), PlaybackState::Opened);
  ASSERT_TRUE(player->Play());
  EXPECT_EQ(player->State(), PlaybackState::Playing);
  Step(10);
  EXPECT_EQ(Frame().frameId, 10u);
  ASSERT_TRUE(player->Pause());
  EXPECT_EQ(player->State(), PlaybackState::Paused);
  Step(10);
  EXPECT_EQ(Frame().frameId, 10u);

  ASSERT_TRUE(player->Seek(2000));
  EXPECT_EQ(Frame().frameId, 60u);
  EXPECT_EQ(Frame().timeStamp, 20'000'000u);
  ASSERT_TRUE(player->Play());
  Step(3);
  EXPECT_EQ(Frame().frameId, 63u);
  ASSERT_TRUE(player->Seek(100'000));  // Held to the last frame.
  EXPECT_EQ(Frame().frameId, 89u);
  ASSERT_TRUE(player->Rewind());
  EXPECT_EQ(Frame().frameId, 0u);
  Step(2);
  EXPECT_EQ(Frame().frameId, 2u);

  ASSERT_TRUE(player->Close());
  EXPECT_EQ(player->State(), PlaybackState::Closed);
  EXPECT_FALSE(player->Close());
}

TEST_F(VolumetricPlayer, AReplacedDecoderHandsNothingOverOnceTheSeekCloseOrOpenReturns) {
  // A close, an open or a seek does not wait for the decoder it replaces to end; what that decoder still decodes, its
  // end and its faults must reach nothing. Each round seeks near the end of a capture that does not loop, where the
  // decoder ends soon, and seeks again while it decodes its first frame there.
  const std::string longer = TestCapture::WriteFile(dataFolder / "longer.mp4", 90).string();
  const std::string shorter = TestCapture::WriteFile(dataFolder / "shorter.mp4", kFrames).string();
  settings.autoLooping = false;
  HandOver(8, 12);
  for (int round = 0; round < 30; ++round) {
    ASSERT_EQ(player->Open(longer, settings), Result::Success);
    ASSERT_TRUE(player->Seek(2950));
    const auto target = static_cast<std::uint32_t>(round * 3);
    ASSERT_TRUE(player->Seek(static_cast<std::int32_t>(target * 100 / 3)));
    FrameInfo info = Frame();
    EXPECT_EQ(info.frameId, target) << round;
    EXPECT_GT(info.textureWidth, 0) << round;
    EXPECT_NE(player->State(), PlaybackState::Broken) << round;

    // Closed and opened on another capture: only the new one's frames come.
    ASSERT_TRUE(player->Close());
    ASSERT_EQ(player->Open(shorter, settings), Result::Success);
    ASSERT_TRUE(player->Play());
    Step(round % 4);
    player->RenderEvent();
    info = Frame();
    EXPECT_EQ(info.frameId, static_cast<std::uint32_t>(round % 4)) << round;
    EXPECT_GT(info.textureWidth, 0) << round;
    FileInfo file;
    ASSERT_TRUE(player->GetFileInfo(file));
    EXPECT_EQ(file.frameCount, static_cast<std::uint32_t>(kFrames));
  }
  player->Dispose();
}

TEST_F(VolumetricPlayer, ClosedOrDisposedAnswersEveryCallHarmlessly) {
  for (const bool dispose : {false, true}) {
    player = MakePlayer();
    ASSERT_EQ(OpenFile(), Result::Success);
    HandOver(8, 12);
    if (dispose) {
      player->Dispose();
      player->Dispose();
      EXPECT_EQ(player->Open("x.mp4", settings), Result::InvalidInstance);
      EXPECT_FALSE(player->Close());
    } else {
      ASSERT_TRUE(player->Close());
    }
    FrameInfo frame;
    FileInfo file;
    std::uint32_t size = 0;
    std::vector<float> samples(64, 1);
    EXPECT_FALSE(player->Play());
    EXPECT_FALSE(player->Pause());
    EXPECT_FALSE(player->Rewind());
    EXPECT_FALSE(player->Seek(10));
    EXPECT_FALSE(player->GetFrameInfo(frame));
    EXPECT_FALSE(player->GetFileInfo(file));
    EXPECT_FALSE(player->AudioBufferSize(size));
    EXPECT_FALSE(player->CopyAudioBuffer(64, samples.data()));
    EXPECT_EQ(samples, std::vector<float>(64, 0));
    EXPECT_EQ(player->PercentBuffered(), 0);
    EXPECT_EQ(player->PercentDownloaded(), 0);
    player->RenderEvent();
    player->SetClockScale(3);
    EXPECT_EQ(player->ClockScale(), dispose ? 0 : 3);
    EXPECT_EQ(player->State(), dispose ? PlaybackState::Empty : PlaybackState::Closed);
  }
}

TEST_F(VolumetricPlayer, SoundComesInStepWithThePicture) {
  Time::SetLockstep(true);  // The first block waits for the sound's decoding, which frames this quick would outrun.
  settings.audioBufferSize = 1600 * 2;
  ASSERT_EQ(OpenFile(90), Result::Success);
  std::uint32_t size = 0;
  ASSERT_TRUE(player->AudioBufferSize(size));
  EXPECT_EQ(size, 3200u);
  std::vector<float> block(size);
  EXPECT_FALSE(player->CopyAudioBuffer(size, block.data()));  // Not playing yet.

  ASSERT_TRUE(player->Play());
  const auto power = [&] {
    double sum = 0;
    for (const float sample : block) sum += sample * sample;
    return std::sqrt(sum / block.size());
  };
  Step(30);
  ASSERT_TRUE(player->CopyAudioBuffer(size, block.data()));
  EXPECT_NEAR(power(), 0.5 / std::sqrt(2), 0.05);
  // Block after block follows the tone without a jump: 440 Hz against the 48 kHz time line.
  const std::vector<float> expected = TestCapture::Tone(31);
  Step();
  ASSERT_TRUE(player->CopyAudioBuffer(size, block.data()));
  double error = 0;
  for (std::size_t i = 0; i < block.size(); ++i) error += std::abs(block[i] - expected[i]);
  EXPECT_LT(error / block.size(), 0.05);

  ASSERT_TRUE(player->Pause());
  EXPECT_FALSE(player->CopyAudioBuffer(size, block.data()));
  EXPECT_EQ(power(), 0);
}

bool Silent(const std::vector<float>& block) {
  return std::ranges::all_of(block, [](float sample) { return sample == 0; });
}

/// Whether `block` is the capture's tone at `frame`, give or take a sample.
bool ToneAt(const std::vector<float>& block, int frame) {
  const std::vector<float> expected = TestCapture::Tone(frame);
  double error = 0;
  for (std::size_t i = 0; i < block.size(); ++i) error += std::abs(block[i] - expected[i]);
  return error / static_cast<double>(block.size()) < 0.05;
}

TEST_F(VolumetricPlayer, WhileItsSoundIsDecodedNothingWaitsAndItPlaysSilenceInStep) {
  RegisterAudioTypes();
  Spawn(R"({"position": [0, 0, 0], "components": [{"$type": "AudioListener"}]})");
  settings.audioBufferSize = 1600 * 2;
  // The ways of asking for sound where nothing is mixed, each on a capture opened while its decoding is held. None
  // may wait for it: the capture opened again on the same file and played is still silent after them.
  const auto reopen = [&](const std::string& path, OpenSettings changed) {
    ASSERT_EQ(player->Open(path, changed), Result::Success);
  };
  std::vector<float> scratch(64);
  const std::vector<std::pair<std::string, std::function<void(const std::string&)>>> unmixed = {
      {"not playing yet", [&](const std::string&) { EXPECT_FALSE(player->CopyAudioBuffer(64, scratch.data())); }},
      {"paused",
       [&](const std::string&) {
         ASSERT_TRUE(player->Play());
         Step();
         ASSERT_TRUE(player->Pause());
         EXPECT_FALSE(player->CopyAudioBuffer(64, scratch.data()));
       }},
      {"sound off",
       [&](const std::string& path) {
         OpenSettings off = settings;
         off.audioDisabled = true;
         reopen(path, off);
         ASSERT_TRUE(player->Play());
         Step();
         EXPECT_FALSE(player->CopyAudioBuffer(64, scratch.data()));
       }},
      {"its own source's filter, not playing",
       [&](const std::string& path) {
         OpenSettings own = settings;
         own.engineAudio = false;
         reopen(path, own);
         Step(3);
         EXPECT_NO_THROW(Named("Volumetric sound"));
       }},
  };
  for (std::size_t i = 0; i < unmixed.size(); ++i) {
    const auto& [name, ask] = unmixed[i];
    SCOPED_TRACE(name);
    volumetric::HoldSoundDecoding(true);
    const std::string path = TestCapture::WriteFile(dataFolder / fmt::format("take{}.mp4", i), 90).string();
    reopen(path, settings);
    ask(path);
    reopen(path, settings);
    ASSERT_TRUE(player->Play());
    Step(30);
    EXPECT_TRUE(Silent(Block()));

    // Once it is decoded, the sound comes in where the picture stands.
    volumetric::HoldSoundDecoding(false);
    int frame = 30;
    std::vector<float> block;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    do {
      Step();
      ++frame;
      block = Block();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while (Silent(block) && std::chrono::steady_clock::now() < deadline);
    EXPECT_TRUE(ToneAt(block, frame % 90)) << frame;
  }
}

TEST_F(VolumetricPlayer, ASegmentFetchedAheadPlaysSilenceUntilItsSoundIsDecoded) {
  TempFolder source;
  TestCapture::WriteStream(source.Path(), 90, 1);  // Three segments of 30 frames.
  Serve(source.Path(), [](const std::string& name) { return name == "take_1.mp4" || name == "take_2.mp4"; });
  settings.audioBufferSize = 1600 * 2;
  ASSERT_EQ(player->Open(server.Url() + "/s/take.m3u8", settings), Result::Success);
  ASSERT_TRUE(player->Play());
  const auto within = [](const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return condition();
  };
  ASSERT_TRUE(within([&] { return !Silent(Block()); }));  // The first segment's sound, decoded beside the open.

  // The others come while their decoding is held: the first segment plays on, and the second is silent meanwhile.
  volumetric::HoldSoundDecoding(true);
  gate.Release();
  ASSERT_TRUE(within([&] { return player->PercentDownloaded() == 100; }));
  Step(10);
  EXPECT_TRUE(ToneAt(Block(), 10));
  Step(30);
  EXPECT_TRUE(Silent(Block()));
  volumetric::HoldSoundDecoding(false);
  EXPECT_TRUE(StepUntil([&] { return !Silent(Block()); }));
}

TEST_F(VolumetricPlayer, InLockstepTheFirstBlockThatNeedsTheSoundWaitsForIt) {
  // So that every run of a seeded tour hears the same.
  Time::SetLockstep(true);
  settings.audioBufferSize = 1600 * 2;
  volumetric::HoldSoundDecoding(true);
  ASSERT_EQ(OpenFile(90), Result::Success);
  ASSERT_TRUE(player->Play());
  Step(30);
  auto block = std::async(std::launch::async, [&] { return Block(); });
  EXPECT_EQ(block.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
  volumetric::HoldSoundDecoding(false);
  EXPECT_TRUE(ToneAt(block.get(), 30));
}

/// The loudest bin of what the listener heard last, from 0 to 1023 (46.875 / 2 Hz each), and its level.
std::pair<std::size_t, float> HeardPeak() {
  std::vector<float> bins(1024);
  AudioListener::GetSpectrum(bins, 0, FftWindow::BlackmanHarris);
  const auto peak = std::ranges::max_element(bins);
  return {static_cast<std::size_t>(peak - bins.begin()), *peak};
}

TEST_F(VolumetricPlayer, ItsSoundIsHeardThroughASourceFilterOrItsOwnSource) {
  Time::SetLockstep(true);  // As above.
  RegisterAudioTypes();
  Spawn(R"({"position": [0, 0, 0], "components": [{"$type": "AudioListener"}]})");
  for (const bool engineAudio : {true, false}) {
    settings.engineAudio = engineAudio;
    ASSERT_EQ(OpenFile(90), Result::Success);
    Ref<AudioSource> source;
    std::vector<float> block;
    if (engineAudio) {
      // The content's way: a source loops ones, and its filter multiplies them by the capture's sound.
      source = Spawn(R"({"components": [{"$type": "AudioSource", "loop": true}]})")->GetComponent<AudioSource>();
      source->SetClip(MakeAsset<AudioClip>(Sound{48000, 2, std::vector<float>(2 * AudioOutput::kBufferLength, 1)}));
      source->filter = [&](std::span<float> samples, int) {
        block.resize(samples.size());
        player->CopyAudioBuffer(static_cast<std::uint32_t>(block.size()), block.data());
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= block[i];
      };
      source->Play();
    } else {
      player->SetAudio3DPosition(0, 0, 1);
      Step();
      EXPECT_EQ(Named("Volumetric sound")->GetTransform()->Position(), Vec3(0, 0, 1));
    }
    ASSERT_TRUE(player->Play());
    Step(20);
    const auto [bin, level] = HeardPeak();
    EXPECT_EQ(bin, 19u) << engineAudio;  // 440 Hz.
    EXPECT_GT(level, 0.2f) << engineAudio;

    if (engineAudio) {
      ASSERT_TRUE(player->Pause());
    } else {
      player->SetAudioVolume(0);
    }
    Step(3);
    EXPECT_LT(HeardPeak().second, 1e-4f) << engineAudio;
    ASSERT_TRUE(player->Close());
    if (source) Destroy(source->Owner());
    Step();
    EXPECT_THROW(Named("Volumetric sound"), Error);
  }
}

TEST_F(VolumetricPlayer, AStreamPlaysWhileItDownloadsIntoItsCacheFolder) {
  TempFolder source;
  TestCapture::WriteStream(source.Path(), 30, 1.0 / 3);  // Three segments of ten frames.
  Serve(source.Path(), [](const std::string& name) { return name == "take_2.mp4"; });
  settings.streamingCacheDirectory = (dataFolder / "cache").string();

  const std::string url = server.Url() + "/s/take.m3u8";
  ASSERT_EQ(player->Open(url, settings), Result::Success);
  FileInfo info;
  ASSERT_TRUE(player->GetFileInfo(info));
  EXPECT_EQ(info.frameCount, 30u);
  EXPECT_NEAR(static_cast<double>(info.duration), 10'000'000, 100);
  ASSERT_TRUE(player->Play());
  ASSERT_TRUE(StepUntil([&] { return Frame().frameId >= 9; }));
  ASSERT_TRUE(StepUntil([&] { return player->PercentDownloaded() > 60; }));
  EXPECT_LT(player->PercentDownloaded(), 100);

  // The held segment stops the picture at the end of the second, until it comes.
  Step(15);
  EXPECT_EQ(Frame().frameId, 19u);
  EXPECT_LT(player->PercentBuffered(), 50);  // Of what is left to play, only the end of the second segment is here.
  gate.Release();
  ASSERT_TRUE(StepUntil([&] { return Frame().frameId >= 25; }));
  EXPECT_EQ(player->PercentDownloaded(), 100);
  EXPECT_FLOAT_EQ(player->PercentBuffered(), 100);

  std::vector<std::string> cached;
  for (const auto& entry : std::filesystem::directory_iterator(settings.streamingCacheDirectory)) {
    cached.push_back(entry.path().filename().string());
  }
  std::vector<std::string> expected;
  for (int i = 0; i < 3; ++i) {
    const auto path =
        volumetric::CachePath(settings.streamingCacheDirectory, fmt::format("{}/s/take_{}.mp4", server.Url(), i));
    expected.push_back(path.filename().string());
  }
  EXPECT_THAT(cached, testing::UnorderedElementsAreArray(expected));
}

TEST_F(VolumetricPlayer, ACloseADisposeOrANewerOpenCancelsABlockingOpen) {
  TempFolder source;
  TestCapture::WriteStream(source.Path(), 10, 1);
  Serve(source.Path(), [](const std::string& name) { return name == "take.m3u8"; });
  const std::string url = server.Url() + "/s/take.m3u8";
  const std::string local = TestCapture::WriteFile(dataFolder / "local.mp4", 4).string();

  // The last, an open that its caller gave up before it began (as a worker may start it late), cancels nothing.
  int held = 0;
  for (const std::string way : {"close", "dispose", "open", "given up"}) {
    player = MakePlayer();
    std::future<Result> opening = std::async(std::launch::async, [&] {
      OpenSettings copy = settings;
      return player->Open(url, copy);
    });
    ++held;
    for (int ms = 0; gate.waiting < held && ms < 20000; ++ms) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (way == "close") {
      EXPECT_TRUE(player->Close());
    } else if (way == "dispose") {
      player->Dispose();
    } else if (way == "open") {
      EXPECT_EQ(player->Open(local, settings), Result::Success);
    } else {
      EXPECT_EQ(player->Open(local, settings, [] { return false; }), Result::Cancelled);
      gate.Release();
    }
    ASSERT_EQ(opening.wait_for(std::chrono::seconds(10)), std::future_status::ready) << way;
    EXPECT_EQ(opening.get(), way == "given up" ? Result::Success : Result::Cancelled) << way;
    if (way == "open") {
      FrameInfo info;
      ASSERT_TRUE(player->GetFrameInfo(info));
      EXPECT_EQ(info.textureWidth, 64);
    }
  }
  EXPECT_EQ(player->Open(local, settings, [] { return false; }), Result::Cancelled);
  EXPECT_EQ(player->State(), PlaybackState::Opened) << "a given-up open leaves an open capture alone";
}

TEST_F(VolumetricPlayer, AWorkerTheMainThreadAndTheMixerShareOneObject) {
  const std::string path = TestCapture::WriteFile(dataFolder / "shared.mp4", 30).string();
  HandOver(8, 12);
  std::atomic<bool> done = false;
  std::atomic<int> opened = 0;
  std::thread worker([&] {
    // Opens and closes over and over, as contents do on their workers.
    for (int round = 0; round < 20; ++round) {
      OpenSettings copy = settings;
      const Result result = player->Open(path, copy);
      EXPECT_THAT(result, testing::AnyOf(Result::Success, Result::Cancelled));
      opened += result == Result::Success;
      player->Play();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      if (round % 3 == 0) player->Seek(round * 10);
      if (round % 2 == 0) player->Close();
    }
    done = true;
  });
  std::thread mixer([&] {
    std::vector<float> block(2048);
    while (!done) player->CopyAudioBuffer(static_cast<std::uint32_t>(block.size()), block.data());
  });
  while (!done) {
    FrameInfo info;
    player->GetFrameInfo(info);
    player->RenderEvent();
    player->PercentBuffered();
    Step();
  }
  worker.join();
  mixer.join();
  EXPECT_GT(opened, 10);
  ASSERT_EQ(player->Open(path, settings), Result::Success);
  ASSERT_TRUE(player->Play());
  Step(3);
  player->RenderEvent();
  EXPECT_EQ(Frame().frameId, 3u);
  player->Dispose();
}

TEST_F(VolumetricPlayer, BrokenInputGivesResultCodes) {
  TempFolder source;
  TestCapture::WriteStream(source.Path(), 30, 1);
  const Bytes good = ReadFile(TestCapture::WriteFile(source / "good.mp4", 4));
  const auto write = [&](const std::string& name, std::string_view text) { source.Write(name, text); };
  write("cut.mp4", AsText(ByteView(good).first(good.size() * 2 / 3)));
  // The same file claiming a texture of 8192 x 8192 and a billion vertices a frame.
  constexpr std::uint8_t kOurBox[] = {0x51, 0x56, 0x34, 0x44, 0x6d, 0x65, 0x73, 0x68};
  Bytes oversized = good;
  const auto box = std::search(oversized.begin(), oversized.end(), std::begin(kOurBox), std::end(kOurBox));
  ASSERT_NE(box, oversized.end());
  const std::uint32_t huge[] = {1'000'000'000, 1'000'000'000, 8192, 8192};
  std::memcpy(&*(box + 16 + 20), huge, sizeof huge);
  write("oversized.mp4", AsText(oversized));
  write("cutlist2.m3u8", "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,");
  write("noise.mp4", std::string(5000, 'x'));
  write("master.m3u8", "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1\ntake.m3u8\n");
  write("local.m3u8", "#EXTM3U\n#EXTINF:1,\nfile:///etc/passwd\n");
  write("missing.m3u8", "#EXTM3U\n#EXTINF:1,\nnone.mp4\n");
  write("cutlist.m3u8", "#EXTM3U\n#EXTINF:1,\ncut.mp4\n");
  write("huge.m3u8", "#EXTM3U\n" + std::string(volumetric::kMaxPlaylistBytes, '#'));
  Serve(source.Path());
  const std::string remote = server.Url() + "/s/";

  const std::vector<std::pair<std::string, Result>> cases = {
      {"", Result::InvalidUrl},
      {"ftp://host/a.mp4", Result::InvalidUrl},
      {"file:///etc/passwd", Result::InvalidUrl},
      {(dataFolder / "none.mp4").string(), Result::InvalidFileUrl},
      {dataFolder.Path().string(), Result::InvalidFileUrl},
      {(source / "cut.mp4").string(), Result::FormatError},
      {(source / "noise.mp4").string(), Result::FormatError},
      {(source / "oversized.mp4").string(), Result::FormatError},
      {remote + "oversized.mp4", Result::FormatError},
      {remote + "cutlist2.m3u8", Result::InvalidStreamingUrl},
      {(source / "take.m3u8").string(), Result::InvalidStreamingUrl},
      {remote + "master.m3u8", Result::InvalidStreamingUrl},
      {remote + "local.m3u8", Result::InvalidStreamingUrl},
      {remote + "huge.m3u8", Result::InvalidStreamingUrl},
      {remote + "cutlist.m3u8", Result::FormatError},
      {remote + "missing.m3u8", Result::StreamingNetworkError},
      {remote + "absent.m3u8", Result::StreamingNetworkError},
      {"http://127.0.0.1:1/take.m3u8", Result::StreamingNetworkError},
      {remote + "cut.mp4", Result::FormatError},
  };
  // The same whether the file was read ahead or not.
  for (const bool readAhead : {false, true}) {
    for (const auto& [url, expected] : cases) {
      const std::shared_ptr<volumetric::CaptureAhead> ahead = readAhead ? volumetric::ReadCaptureAhead(url) : nullptr;
      if (ahead) WaitForRead(*ahead);
      EXPECT_EQ(player->Open(url, settings), expected) << url << (readAhead ? ", read ahead" : "");
      EXPECT_EQ(player->State(), PlaybackState::Initialised) << url;
    }
  }

  // A relative path opens from the shipped data, and stays inside it.
  SetStreamingAssetsPath(source.Path() / "assets");
  std::filesystem::create_directories(source / "assets");
  TestCapture::WriteFile(source / "assets/own.mp4", 4);
  EXPECT_EQ(player->Open("own.mp4", settings), Result::Success);
  EXPECT_EQ(player->Open("../good.mp4", settings), Result::InvalidFileUrl);
  EXPECT_EQ(player->Open("a/../../good.mp4", settings), Result::InvalidFileUrl);
  SetStreamingAssetsPath({});

  // The start time that the callback gives must lie inside the capture.
  player->SetStartTimeCallback([](Player&, std::int32_t durationMs, std::int32_t& startMs) {
    EXPECT_EQ(durationMs, 1000);
    startMs = durationMs + 1;
  });
  EXPECT_EQ(player->Open(remote + "take.m3u8", settings), Result::InvalidStartTime);
  player->SetStartTimeCallback([](Player&, std::int32_t, std::int32_t& startMs) { startMs = 500; });
  ASSERT_EQ(player->Open(remote + "take.m3u8", settings), Result::Success);
  EXPECT_EQ(Frame().frameId, 15u);
  TakeErrors();
}

}  // namespace
}  // namespace quorva::test
