#include "samples/cloud/content_cloud.h"
#include "samples/performer/performer.h"

#include <gmock/gmock.h>

#include "platform/device/register_types.h"
#include "platform/media/volumetric/volumetric_player.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture_2d.h"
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
    FrameInfo frame;
    EXPECT_TRUE(player_->GetFrameInfo(frame));
    if (frame.textureWidth <= 0) return frame;
    if (!mesh_ || frame.vertexCount > capacity_.x || frame.indexCount > capacity_.y || !player_->AreBuffersValid(0)) {
      Rebuild(frame);
    }
    player_->RenderEvent();
    return frame;
  }

  int rebuilds = 0;

 private:
  void Rebuild(const FrameInfo& frame) {
    const auto roundUp = [](std::uint32_t count) { return (count + 4999) / 5000 * 5000; };
    capacity_ = {roundUp(frame.vertexCount), roundUp(frame.indexCount) / 6 * 6 + 6};
    mesh_ = MakeAsset<Mesh>();
    MeshData& data = mesh_->Edit();
    data.vertices.assign(capacity_.x, Vec3(0));
    data.normals.assign(capacity_.x, Vec3(0));
    data.uv.assign(capacity_.x, Vec2(0));
    data.subMeshes = {std::vector<std::uint32_t>(capacity_.y, 0)};
    texture_ = MakeAsset<Texture2D>(frame.textureWidth, frame.textureHeight);
    performer_->GetComponent<MeshFilter>()->SetSharedMesh(mesh_);
    performer_->GetComponent<MeshRenderer>()->OwnMaterial()->SetMainTexture(texture_);
    EXPECT_TRUE(player_->SetBuffers(0, texture_, frame.textureWidth, frame.textureHeight, mesh_, capacity_.x, mesh_,
                                    capacity_.y));
    ++rebuilds;
  }

  std::shared_ptr<Player> player_;
  Ref<SceneObject> performer_;
  AssetRef<Mesh> mesh_;
  AssetRef<Texture2D> texture_;
  glm::uvec2 capacity_{0};
};

class Performer : public PhoneTest {
 protected:
  Performer() {
    Graphics::SetDrawsFrames(true);
    player->CreateCapture(15000, 45000);
  }

  void LoadStage() {
    RegisterDeviceTypes();
    Resources::AddFolder(SCENE_FOLDER);
    simulator::Phone::Get();
    LoadScene(Resources::Require<SceneAsset>("performer_on_floor"));
  }

  std::shared_ptr<Player> player = Player::Make();
  volumetric::OpenSettings settings;
};

TEST_F(Performer, DancesOnTheFloorAndGrowsDuringItsTake) {
  const std::filesystem::path file = dataFolder / "performer.mp4";
  samples::WritePerformerFile(file);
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
  ChangePhone(R"({"camera": {"position": [0, 1.0, -0.9], "rotation": [15, 0, 0]}})");
  Stage stage(player, Named("Performer"));
  ASSERT_TRUE(player->Play());
  std::vector<std::uint32_t> vertexCounts;
  Image early;
  for (int step = 0; step < 100; ++step) {
    const FrameInfo frame = stage.Update();
    vertexCounts.push_back(frame.vertexCount);
    Step();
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
  const std::filesystem::path products = dataFolder / "products";
  samples::WritePerformerStream(products / "volumetric/performer", "performer");
  const samples::ContentCloud cloud(products);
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
    if (frame.textureWidth > 0 && frame.frameId % 60 == 0 && (firsts.empty() || firsts.back().frameId != frame.frameId)) {
      firsts.push_back(frame);
    }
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

}  // namespace
}  // namespace quorva::test
