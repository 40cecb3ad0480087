/*
 * Plays recorded performer takes through the volumetric player and checks what reaches the screen,
 * the stream and the sound. Stage plays the part of an app: on each update it asks the player for
 * the current frame, gives it a larger mesh and texture when that frame does not fit, and lets it
 * fill them. The fixture owns the player and its settings; a test opens a take, loads the scene,
 * wraps the scene's performer in a Stage and alternates Update with Step. Other tests need no
 * player and examine the generated pictures, hand paths and tune directly.
 */
#include "samples/performer/performer.h"

#include <gmock/gmock.h>

#include "platform/device/register_types.h"
#include "platform/render/graphics.h"
#include "platform/render/material.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture_2d.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/volumetric/volumetric_player.h"
#include "samples/cloud/content_cloud.h"
#include "samples/performer/volumetric_pictures.h"
#include "simulator/phone.h"
#include "tests/support/phone/phone_test.h"
#include "tests/support/pixels/pixels.h"

namespace quorva::test {
namespace {

using volumetric::FrameInfo;
using volumetric::Player;

/// Hands the player buffers as a content would: rebuilt, with room to spare, whenever a frame needs more.
class Stage final {
 public:
  Stage(std::shared_ptr<Player> player, Ref<SceneObject> performer)
      : player_(std::move(player)), performer_(std::move(performer)) {}

  /// One frame's work: the frame query, buffers that fit, the render event.
  FrameInfo Update() {
    // A texture width of zero means that the player has no frame to show yet. Update then returns
    // before it sizes any buffer or sends a render event, and the caller gets that empty frame
    // back.
    FrameInfo frame;
    EXPECT_TRUE(player_->GetFrameInfo(frame));
    if (frame.textureWidth <= 0) return frame;
    // The order matters: before the first rebuild there is no mesh and the capacity is zero. Later
    // a rebuild happens only if the vertices or indexes outgrow their room, or the player no
    // longer accepts the buffers it was given. A smaller frame keeps the larger buffers.
    if (!mesh_ || frame.vertexCount > capacity_.x || frame.indexCount > capacity_.y || !player_->AreBuffersValid(0)) {
      Rebuild(frame);
    }
    player_->RenderEvent();
    return frame;
  }

  // Counts the buffer sets made so far, the first included, so a take that never outgrows its
  // first set leaves this at 1.
  int rebuilds = 0;

 private:
  void Rebuild(const FrameInfo& frame) {
    // Rounds up to the next multiple of 5000, so small growth from frame to frame needs no new
    // buffers: 12,001 becomes 15,000, while 15,000 stays as it is.
    const auto roundUp = [](std::uint32_t count) { return (count + 4999) / 5000 * 5000; };
    // The index capacity is made a multiple of six that is larger than the rounded count: 50,000
    // is cut to 49,998 and then raised to 50,004. It therefore holds whole triangles and is never
    // zero.
    capacity_ = {roundUp(frame.vertexCount), roundUp(frame.indexCount) / 6 * 6 + 6};
    mesh_ = MakeAsset<Mesh>();
    MeshData& data = mesh_->Edit();
    data.vertices.assign(capacity_.x, Vec3(0));
    data.normals.assign(capacity_.x, Vec3(0));
    data.uv.assign(capacity_.x, Vec2(0));
    // All indexes start at vertex 0, so each triangle is degenerate and the new mesh draws nothing
    // until the player fills it.
    data.subMeshes = {std::vector<std::uint32_t>(capacity_.y, 0)};
    texture_ = MakeAsset<Texture2D>(frame.textureWidth, frame.textureHeight);
    // The performer must show the same mesh and texture that the player writes to, so both are
    // swapped here together with the player's buffers. Changing only one side would leave the old
    // picture on screen.
    performer_->GetComponent<MeshFilter>()->SetSharedMesh(mesh_);
    performer_->GetComponent<MeshRenderer>()->OwnMaterial()->SetMainTexture(texture_);
    // The mesh is passed twice, once as the target for vertices and once for indexes, each with
    // its own capacity. These must be the sizes allocated above, as they tell the player how much
    // it may write.
    EXPECT_TRUE(player_->SetBuffers(0, texture_, frame.textureWidth, frame.textureHeight, mesh_, capacity_.x, mesh_,
                                    capacity_.y));
    ++rebuilds;
  }

  std::shared_ptr<Player> player_;
  Ref<SceneObject> performer_;
  AssetRef<Mesh> mesh_;
  AssetRef<Texture2D> texture_;
  // Vertices in x and indexes in y, as allocated and not as used by the current frame.
  glm::uvec2 capacity_{0};
};

class Performer : public PhoneTest {
 protected:
  Performer() {
    // Screenshots need drawn frames. The player used on the next line already exists, because
    // default member initialisers run before the constructor's body.
    Graphics::SetDrawsFrames(true);
    player->CreateCapture(15000, 45000);
  }

  // The device types and the scene folder have to be registered before the scene is required,
  // since loading it looks up both.
  void LoadStage() {
    RegisterDeviceTypes();
    Resources::AddFolder(SCENE_FOLDER);
    simulator::Phone::Get();
    LoadScene(Resources::Require<SceneAsset>("performer_on_floor"));
  }

  std::shared_ptr<Player> player = Player::Make();
  volumetric::OpenSettings settings;
};

/// What the sample generator wrote for the sample cloud, with the same calls as the cases below would make: the default
/// take as one file, and as a stream. Making a take is most of what a case here costs; the writers themselves are run
/// by the cases that write other takes, and by the volumetric player's tests.
std::filesystem::path SampleProducts() { return InstallationPath() / "samples/products"; }

TEST_F(Performer, DancesOnTheFloorAndGrowsDuringItsTake) {
  const std::filesystem::path file = SampleProducts() / "volumetric/performer.mp4";
  ASSERT_EQ(player->Open(file.string(), settings), volumetric::Result::Success);
  volumetric::FileInfo info;
  ASSERT_TRUE(player->GetFileInfo(info));
  EXPECT_EQ(info.frameCount, 120u);
  EXPECT_TRUE(info.hasAudio);
  // Millimetres, y up, standing on the origin.
  EXPECT_NEAR(info.minY, 0, 1);
  EXPECT_GT(info.maxY, 1500);
  EXPECT_LT(info.maxY, 2000);

  LoadStage();
  StepUntilPlane();
  // The camera stands a metre up and 0.9 behind the origin, tilted 15 degrees down.
  ChangePhone(R"({"camera": {"position": [0, 1.0, -0.9], "rotation": [15, 0, 0]}})");
  Stage stage(player, Named("Performer"));
  ASSERT_TRUE(player->Play());
  std::vector<std::uint32_t> vertexCounts;
  Image early;
  for (int step = 0; step < 100; ++step) {
    const FrameInfo frame = stage.Update();
    vertexCounts.push_back(frame.vertexCount);
    Step();
    // Step 20 is kept for the colour counts and as the reference for movement: the screenshot
    // after the last step must differ from it.
    if (step == 20) {
      early = Graphics::Screenshot();
      Graphics::SaveScreenshot(std::filesystem::path(PICTURE_FOLDER) / "performer_on_floor.png");
    }
  }
  EXPECT_GT(vertexCounts.back(), vertexCounts.front());
  EXPECT_EQ(stage.rebuilds, 2);  // The first buffers, and those for the grown counts.

  // A yellow shirt and blue trousers stand in the middle of the picture; the dance moves them.
  const Picture picture(early);
  EXPECT_GT(picture.Count({255, 210, 63, 255}, 40), 2000);
  EXPECT_GT(picture.Count({47, 95, 208, 255}, 40), 2000);
  EXPECT_FALSE(Graphics::Screenshot() == early);
}

TEST_F(Performer, StreamsFromTheLocalCloudInSegmentsThatStartOnKeyFrames) {
  const samples::ContentCloud cloud(SampleProducts());
  // The cache lies in the test's own data folder, so segments are fetched from the cloud and not
  // found from another run.
  settings.streamingCacheDirectory = (dataFolder / "cache").string();

  ASSERT_EQ(player->Open(cloud.Url() + "/volumetric/performer/performer.m3u8", settings), volumetric::Result::Success);
  volumetric::FileInfo info;
  ASSERT_TRUE(player->GetFileInfo(info));
  EXPECT_EQ(info.frameCount, 120u);
  ASSERT_TRUE(player->Play());
  std::vector<FrameInfo> firsts;  // The first frame shown of each segment.
  ASSERT_TRUE(StepUntil([&] {
    FrameInfo frame;
    player->GetFrameInfo(frame);
    // Without the width check, the time before the first frame could count as frame 0, since 0 %
    // 60 is 0. The comparison with the last entry keeps a frame that stays up for several steps
    // from being listed twice. With 60 frames to a segment, the 120 frames give entries for frames
    // 0 and 60.
    if (frame.textureWidth > 0 && frame.frameId % 60 == 0 &&
        (firsts.empty() || firsts.back().frameId != frame.frameId)) {
      firsts.push_back(frame);
    }
    // Frame 100 lies well inside the second segment, so both first frames have gone by, and the
    // take has not reached its end.
    return frame.frameId >= 100;
  }));
  ASSERT_EQ(firsts.size(), 2u);
  EXPECT_TRUE(firsts[0].keyFrame);
  EXPECT_TRUE(firsts[1].keyFrame);
  EXPECT_EQ(player->PercentDownloaded(), 100);

  // The cloud serves what lies under its volumetric folder, and nothing beside it.
  EXPECT_EQ(player->Open(cloud.Url() + "/volumetric/%2E%2E/cache.m3u8", settings),
            volumetric::Result::StreamingNetworkError);
}

TEST(VolumetricPictures, HatchesDarkenLevelByLevelAndTheFlickerDips) {
  const auto brightness = [](const Bytes& png) {
    const Image image = DecodeImage(png);
    EXPECT_EQ(image.Width(), 128);
    EXPECT_EQ(image.Height(), 64);
    double sum = 0;
    for (const Pixel pixel : image.Pixels()) sum += pixel.r;
    return sum / static_cast<double>(image.Pixels().size()) / 255;
  };
  // Starting from full white makes level 0 prove that it has hatching at all; each later level
  // must be darker than the one before. The lower limit of 0.3 keeps even the darkest from turning
  // into a solid tone.
  double last = 1;
  for (int level = 0; level < 4; ++level) {
    const double shade = brightness(samples::HatchPng(level));
    EXPECT_LT(shade, last) << level;
    EXPECT_GT(shade, 0.3) << level;
    last = shade;
  }
  const Image flicker = DecodeImage(samples::FlickerPng());
  // Both samples come from row 10, so the difference is between columns: bright at column 0, dark
  // at column 37.
  EXPECT_GT(flicker.At(0, 10).r, 220);
  EXPECT_LT(flicker.At(37, 10).r, 90);
}

/// How many pixels differ by more than a little in some channel.
int Differences(const Image& a, const Image& b) {
  int count = 0;
  // Both pictures must have the same size, as the pixel count of the first also indexes the
  // second.
  for (std::size_t i = 0; i < a.Pixels().size(); ++i) {
    const Pixel p = a.Pixels()[i];
    const Pixel q = b.Pixels()[i];
    // The channel that differs most decides, and alpha is ignored. A difference of 24 is still
    // tolerated; 25 counts the pixel once, however many channels differ.
    count += std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > 24;
  }
  return count;
}

/// The pictures side by side, a quarter of their size, to look at in one go.
Image ContactSheet(const std::vector<Image>& shots, int columns) {
  // The first picture sets the size of every cell, so the list must not be empty and the pictures
  // must be equally large.
  const int width = shots.front().Width() / 4;
  const int height = shots.front().Height() / 4;
  // Rounds up so that a last row which is not full still gets its place: with three columns, six
  // pictures take two rows and seven take three.
  const int rows = (static_cast<int>(shots.size()) + columns - 1) / columns;
  Image sheet(width * columns, height * rows);
  for (std::size_t i = 0; i < shots.size(); ++i) {
    // Fills row by row: with three columns, picture 4 lands in column 1 of row 1.
    const int left = static_cast<int>(i) % columns * width;
    const int top = static_cast<int>(i) / columns * height;
    for (int y = 0; y < height; ++y) {
      // Takes one pixel from near the middle of each 4 by 4 block instead of averaging. The
      // highest column read is 4 * (width - 1) + 2, which stays inside the picture.
      for (int x = 0; x < width; ++x) sheet.At(left + x, top + y) = shots[i].At(4 * x + 2, 4 * y + 2);
    }
  }
  return sheet;
}

TEST_F(Performer, SixMaterialModesDrawSixDifferentPictures) {
  // The pictures must be in the resource folder before the hologram and sketch materials ask for
  // them below.
  samples::WriteVolumetricPictures(resourceFolder / "VolumetricAssets");
  const std::filesystem::path file = dataFolder / "performer.mp4";
  samples::WritePerformerFile(file, {.frameCount = 30});
  player->SetComputeNormals(true);
  ASSERT_EQ(player->Open(file.string(), settings), volumetric::Result::Success);
  LoadStage();
  StepUntilPlane();
  ChangePhone(R"({"camera": {"position": [0, 1.0, -0.9], "rotation": [15, 0, 0]}})");
  Stage stage(player, Named("Performer"));
  ASSERT_TRUE(player->Play());
  for (int step = 0; step < 12; ++step) {
    stage.Update();
    Step();
  }
  // Pausing holds the take on one frame, and the update after it brings the buffers up to that
  // frame. From here on the stage is left alone, so the shots differ by material and not by the
  // dance.
  ASSERT_TRUE(player->Pause());
  stage.Update();

  const Ref<MeshRenderer> renderer = Named("Performer")->GetComponent<MeshRenderer>();
  // This is the texture that Stage put into the performer's own material, so it exists only after
  // an update has built buffers. Each mode's material shares it.
  const AssetRef<Texture> frame = renderer->OwnMaterial()->MainTexture();
  const auto picture = [&](const char* name) {
    return Resources::Require<Texture2D>(fmt::format("VolumetricAssets/{}.png", name));
  };
  const auto mode = [&](const char* shader) {
    AssetRef<Material> material = Material::Create(shader);
    material->SetMainTexture(frame);
    return material;
  };
  std::vector<std::pair<std::string, AssetRef<Material>>> modes = {
      {"lit", mode("Volumetric/Lit")},           {"unlit", mode("Volumetric/UnlitShadow")},
      {"hologram", mode("Volumetric/Hologram")}, {"wireframe", mode("Volumetric/Wireframe")},
      {"grey", mode("Unlit/GreyScale")},         {"sketch", mode("Volumetric/Sketch")},
  };
  // The hologram and the sketch need further textures. They are found by position, 2 and 5, as are
  // the modes checked further down, so the order of the list matters.
  modes[2].second->SetTexture("_FlickerTex", picture("Hologram/Texture/flicker"));
  for (int level = 0; level < 4; ++level) {
    modes[5].second->SetTexture(fmt::format("_Hatch{}", level), picture(fmt::format("Sketch/hatch{}", level).c_str()));
  }

  std::vector<Image> shots;
  for (const auto& [name, material] : modes) {
    renderer->SetSharedMaterial(material);
    Step();
    shots.push_back(Graphics::Screenshot());
  }
  WriteFile(std::filesystem::path(PICTURE_FOLDER) / "performer_modes.png", EncodePng(ContactSheet(shots, 3)));
  // Compares each pair once: six modes give 15 comparisons.
  for (std::size_t i = 0; i < shots.size(); ++i) {
    for (std::size_t k = i + 1; k < shots.size(); ++k) {
      EXPECT_GT(Differences(shots[i], shots[k]), 3000) << modes[i].first << " and " << modes[k].first;
    }
  }

  // The grey mode keeps no colour; the hologram fades with "_Value" and dissolves with "_Progress".
  constexpr Pixel kShirt{255, 210, 63, 255};
  EXPECT_GT(Picture(shots[1]).Count(kShirt, 30), 2000);
  EXPECT_LT(Picture(shots[4]).Count(kShirt, 30), 50);
  // A shot without the performer is the reference for "nothing drawn", so the hologram at zero can
  // be compared with the bare scene.
  renderer->SetEnabled(false);
  Step();
  const Image empty = Graphics::Screenshot();
  renderer->SetEnabled(true);
  renderer->SetSharedMaterial(modes[2].second);
  for (const char* property : {"_Value", "_Progress"}) {
    modes[2].second->SetFloat(property, 0);
    Step();
    EXPECT_LT(Differences(Graphics::Screenshot(), empty), 20) << property;
    modes[2].second->SetFloat(property, 0.5f);
    Step();
    EXPECT_GT(Differences(Graphics::Screenshot(), empty), 3000) << property;
    // Back to 1 before the next property is tried, so that a faded "_Value" cannot hide what
    // "_Progress" does.
    modes[2].second->SetFloat(property, 1);
  }
}

}  // namespace
}  // namespace quorva::test

namespace quorva::test {
namespace {

TEST(PerformerTakes, TheWaveRaisesTheRightHandAndTheDanceClapsWithItsTune) {
  const samples::PerformerTake wave = samples::WaveTake();
  const samples::PerformerTake dance = samples::DanceTake();
  EXPECT_EQ(wave.frameCount, 180);
  EXPECT_EQ(dance.frameCount, 300);
  EXPECT_TRUE(samples::PerformerClaps(wave).empty());

  // Waving, the right hand is above the head and swings from side to side.
  const std::vector<Vec3> waving = samples::PerformerRightHand(wave);
  // The extremes start far outside any real position, so the first sample replaces both. The first
  // 30 frames are left out of the height and swing checks.
  float left = 1e9f;
  float right = -1e9f;
  for (std::size_t i = 30; i < waving.size(); ++i) {
    EXPECT_GT(waving[i].y, 1500) << i;
    left = std::min(left, waving[i].x);
    right = std::max(right, waving[i].x);
  }
  EXPECT_GT(right - left, 100);

  // Dancing, the hands meet in front of the chest (the performer faces -z) at each clap and are apart half a second
  // later.
  const std::vector<double> claps = samples::PerformerClaps(dance);
  ASSERT_EQ(claps.size(), 6u);
  const std::vector<Vec3> hand = samples::PerformerRightHand(dance);
  for (const double at : claps) {
    // Turns the clap's time into a frame number: at 30 frames a second, a clap at 2 s is frame 60.
    // The take must go on for at least 15 frames after it, as the last check looks that far ahead.
    const auto frame = static_cast<std::size_t>(at * dance.frameRate);
    EXPECT_LT(std::abs(hand[frame].x), 80) << at;
    EXPECT_LT(hand[frame].z, -250) << at;
    EXPECT_GT(std::abs(hand[frame + 15].x), 150) << at;
  }

  // The tune is loudest right at the claps.
  const std::vector<float> tune = samples::PerformerTune(dance);
  const auto loudness = [&](double from) {
    double sum = 0;
    const auto first = static_cast<std::size_t>(from * 48000);
    // Sums the squares of 2400 sample pairs, 50 ms at 48,000 a second, reading the first of each
    // interleaved pair. A window at 2 s starts at pair 96,000, which is element 192,000. Windows
    // are equally long, so the sums compare without dividing.
    for (std::size_t i = first; i < first + 2400; ++i) sum += tune[2 * i] * tune[2 * i];
    return sum;
  };
  // The quieter window starts 0.3 s earlier, so each clap must come at least that long after the
  // start.
  for (const double at : claps) EXPECT_GT(loudness(at), 2 * loudness(at - 0.3)) << at;
}

TEST_F(Performer, BothTakesPlayWithSound) {
  LoadStage();
  StepUntilPlane();
  ChangePhone(R"({"camera": {"position": [0, 1.0, -0.9], "rotation": [15, 0, 0]}})");
  // One player opens both files in turn, so the second pass also covers opening a new take after
  // another has played.
  for (const samples::PerformerTake& take : {samples::WaveTake(), samples::DanceTake()}) {
    const std::string name = take.motion == samples::PerformerMotion::Wave ? "wave" : "dance";
    const std::filesystem::path file = dataFolder / (name + ".mp4");
    samples::WritePerformerFile(file, take);
    ASSERT_EQ(player->Open(file.string(), settings), volumetric::Result::Success);
    volumetric::FileInfo info;
    ASSERT_TRUE(player->GetFileInfo(info));
    EXPECT_EQ(info.frameCount, static_cast<std::uint32_t>(take.frameCount));
    EXPECT_TRUE(info.hasAudio);
    // The duration counts units of 100 nanoseconds, so dividing by 1e7 gives seconds; the wave's
    // 180 frames last 6 s.
    EXPECT_NEAR(static_cast<double>(info.duration) / 1e7, take.frameCount / 30.0, 0.05);
    // Two seconds in: the hand up, or the second clap.
    Stage stage(player, Named("Performer"));
    ASSERT_TRUE(player->Play());
    for (int step = 0; step <= 60; ++step) {
      stage.Update();
      Step();
    }
    EXPECT_GT(Picture(Graphics::Screenshot()).Count({255, 210, 63, 255}, 40), 2000) << name;
    Graphics::SaveScreenshot(std::filesystem::path(PICTURE_FOLDER) / fmt::format("performer_{}.png", name));
  }
}

}  // namespace
}  // namespace quorva::test
