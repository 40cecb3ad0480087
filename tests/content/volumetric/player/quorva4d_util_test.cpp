#include "content/volumetric/player/quorva4d_util.h"

#include <gmock/gmock.h>

#include "content/volumetric/player/quorva4d_player.h"
#include "content/volumetric/register_types.h"
#include "platform/audio/register_types.h"
#include "platform/base/clock.h"
#include "platform/physics/register_types.h"
#include "platform/storage/folders.h"
#include "platform/storage/settings.h"
#include "samples/cloud/content_cloud.h"
#include "samples/performer/performer.h"
#include "shell/app_ui/app_core_control.h"
#include "shell/flow/content_load_manager.h"
#include "tests/support/scene/scene_test.h"
#include "tests/support/temp_folder.h"

namespace quorva::test {
namespace {

namespace fs = std::filesystem;
using volumetric::Quorva4D_Player;
using volumetric::Quorva4D_Util;

constexpr std::int64_t kHour = 3'600'000;

class StreamingCache : public SceneTest {
 protected:
  StreamingCache() { Time::SetUnixMilliseconds(1'798'500'000'000); }

  static fs::path Folder(const std::string& name) { return PersistentDataPath() / "volumetric/streaming" / name; }
};

TEST_F(StreamingCache, AFolderKeepsTheDateOfItsFirstOpen) {
  EXPECT_EQ(Quorva4D_Util::VideoNameOf("http://cloud/volumetric/show/show.m3u8"), "show");
  const std::string path = Quorva4D_Util::GetStreamingVideoPath("show");
  EXPECT_EQ(fs::path(path), fs::absolute(Folder("show")));
  EXPECT_TRUE(fs::is_directory(Folder("show")));
  const std::string made = Settings::GetString("show");
  EXPECT_FALSE(made.empty());
  Time::SetUnixMilliseconds(Time::UnixMilliseconds() + kHour);
  Quorva4D_Util::GetStreamingVideoPath("show");
  EXPECT_EQ(Settings::GetString("show"), made);
}

TEST_F(StreamingCache, TheSweepRemovesFoldersOlderThanTwoDaysWithTheirDates) {
  Quorva4D_Util::ClearStreamingVideos();  // No cache folder yet: nothing happens.
  Quorva4D_Util::GetStreamingVideoPath("old");
  fs::create_directories(Folder("old") / "segments");
  Time::SetUnixMilliseconds(Time::UnixMilliseconds() + 2 * 24 * kHour);
  Quorva4D_Util::GetStreamingVideoPath("recent");
  Time::SetUnixMilliseconds(Time::UnixMilliseconds() + 23 * kHour);
  Quorva4D_Util::GetStreamingVideoPath("young");
  fs::create_directories(Folder("undated"));  // Its date was lost: it is left alone.

  // The shell's loader runs the sweep at its start.
  volumetric::RegisterContentTypes();
  shell::ContentLoadManager::ClearStreamingVideos.Emit();
  EXPECT_FALSE(fs::exists(Folder("old")));
  EXPECT_FALSE(Settings::HasKey("old"));
  for (const char* kept : {"recent", "young"}) {
    EXPECT_TRUE(fs::is_directory(Folder(kept))) << kept;
    EXPECT_TRUE(Settings::HasKey(kept)) << kept;
  }
  EXPECT_TRUE(fs::is_directory(Folder("undated")));

  // Later on, the folder made 53 hours before goes; the one-day-old one stays.
  Time::SetUnixMilliseconds(Time::UnixMilliseconds() + 30 * kHour);
  Quorva4D_Util::ClearStreamingVideos();
  EXPECT_FALSE(fs::exists(Folder("recent")));
  EXPECT_TRUE(fs::is_directory(Folder("young")));
}

TEST_F(StreamingCache, NamesThatAreNoFolderOrAnotherSettingGetNoCache) {
  Settings::SetString("language", "kr");
  for (const char* name : {"..", ".", "", "language"})
    EXPECT_EQ(Quorva4D_Util::GetStreamingVideoPath(name), "") << name;
  EXPECT_EQ(Settings::GetString("language"), "kr");
  EXPECT_FALSE(fs::exists(Folder("language")));
  Time::SetUnixMilliseconds(Time::UnixMilliseconds() + 30 * 24 * kHour);
  Quorva4D_Util::ClearStreamingVideos();
  EXPECT_EQ(Settings::GetString("language"), "kr");
}

TEST_F(StreamingCache, TheServerChoiceIsNeverTakenForADateWhetherStoredOrNot) {
  constexpr const char* kKey = "QuorvaServerKey";
  const auto checkAndSweep = [&] {
    EXPECT_EQ(Quorva4D_Util::GetStreamingVideoPath(kKey), "");
    fs::create_directories(Folder(kKey));  // left by anything at all: the sweep still may not read or clear the key
    Time::SetUnixMilliseconds(Time::UnixMilliseconds() + 30 * 24 * kHour);
    Quorva4D_Util::ClearStreamingVideos();
  };
  // A fresh install has no server choice yet; the check writes none.
  checkAndSweep();
  EXPECT_FALSE(Settings::HasKey(kKey));
  // Once chosen, the choice stays exactly as it is, even an empty one or one that reads like a date.
  shell::AppPlayerPrefsManager::SetQuorvaServer(core::BrontalServerType::Develop);
  const std::string stored = Settings::GetString(kKey);
  EXPECT_EQ(stored, "Develop");
  for (const std::string& value : {stored, std::string(), std::string("12/01/2026 09:30:00 AM")}) {
    Settings::SetString(kKey, value);
    checkAndSweep();
    EXPECT_TRUE(Settings::HasKey(kKey)) << value;
    EXPECT_EQ(Settings::GetString(kKey), value);
  }
}

/// A player on an object of its own, streaming from the local cloud.
class StreamingPlayer : public StreamingCache {
 protected:
  StreamingPlayer() {
    RegisterAudioTypes();
    RegisterPhysicsTypes();
    volumetric::RegisterContentTypes();
    player = Spawn(R"({"name": "Performer", "scale": [0.001, 0.001, 0.001], "components": [
        {"$type": "MeshFilter"}, {"$type": "MeshRenderer"}, {"$type": "BoxCollider"},
        {"$type": "Quorva4D_Player", "Settings": {"engineAudio": false}}]})")
                 ->GetComponent<Quorva4D_Player>();
  }

  /// What the cloud serves: a stream of the dance, made once a run, as making a take is most of what a case costs. Each
  /// case streams it into a cache of its own.
  static fs::path Products() {
    static const fs::path products = [] {
      static const TempFolder folder;  // It goes with the run.
      samples::WritePerformerStream(folder.Path() / "volumetric/dance", "dance", {.frameCount = 90});
      return folder.Path();
    }();
    return products;
  }

  samples::ContentCloud cloud{Products()};
  Ref<Quorva4D_Player> player;
};

TEST_F(StreamingPlayer, AStreamOpensInItsOwnCacheFolderAndPlays) {
  player->Url = cloud.Url() + "/volumetric/dance/dance.m3u8";
  bool completed = false;
  player->OpenAsync([&] { completed = true; }, true);
  EXPECT_TRUE(fs::is_directory(Folder("dance")));
  EXPECT_TRUE(Settings::HasKey("dance"));
  ASSERT_TRUE(StepUntil([&] { return completed; }));
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_TRUE(player->IsStreamingMode());
  ASSERT_TRUE(StepUntil([&] { return player->GetFrame() > 40; }));
  // Its segments lie in its folder, under names of their own.
  int segments = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(Folder("dance"))) {
    EXPECT_EQ(entry.path().extension(), ".mp4");
    ++segments;
  }
  EXPECT_GE(segments, 1);
}

TEST_F(StreamingPlayer, BackFromTheBackgroundAStreamReopensAsynchronouslyAndPlaysOn) {
  player->Url = cloud.Url() + "/volumetric/dance/dance.m3u8";
  player->OpenAsync({}, true);
  ASSERT_TRUE(StepUntil([&] { return player->GetFrame() > 10; }));
  int reopened = 0;
  player->OnOpenNotify.Connect([&](Ref<Quorva4D_Player>, const std::string&) { ++reopened; });
  scene->SetPaused(true);
  EXPECT_FALSE(player->IsPlaying());
  scene->SetPaused(false);
  EXPECT_EQ(reopened, 0);  // The open runs on a worker.
  ASSERT_TRUE(StepUntil([&] { return reopened == 1 && player->IsPlaying(); }));
  const std::uint32_t frame = player->GetFrame();
  ASSERT_TRUE(StepUntil([&] { return player->GetFrame() > frame + 5; }));
}

TEST_F(StreamingPlayer, APlaylistNamedLikeAFolderStepOrASettingStreamsWithoutACache) {
  Settings::SetString("language", "kr");
  for (const char* name : {"...m3u8", "language.m3u8", "QuorvaServerKey.m3u8"}) {
    player->Close();
    player->Url = cloud.Url() + "/volumetric/dance/" + name;
    player->OpenAsync({}, false);
    EXPECT_EQ(player->Settings.streamingCacheDirectory, "") << name;
  }
  EXPECT_EQ(Settings::GetString("language"), "kr");
  EXPECT_FALSE(Settings::HasKey("QuorvaServerKey")) << "no server was chosen yet";
  EXPECT_FALSE(fs::exists(PersistentDataPath() / "volumetric/streaming/.." / "language"));
  Step(5);
  (void)TakeErrors();  // Neither playlist exists on the cloud.
}

}  // namespace
}  // namespace quorva::test

namespace quorva::test {
namespace {

TEST(LocalCloud, GivesAStreamPathItsOwnAddressAndLeavesOtherMetaInformation) {
  const samples::ContentCloud cloud(std::filesystem::temp_directory_path());
  EXPECT_EQ(cloud.CompleteMetaInfo("/volumetric/dance/dance.m3u8"), cloud.Url() + "/volumetric/dance/dance.m3u8");
  for (const char* kept : {"", "http://elsewhere/volumetric/a.m3u8", "volumetric/a.m3u8"}) {
    EXPECT_EQ(cloud.CompleteMetaInfo(kept), kept);
  }
}

}  // namespace
}  // namespace quorva::test
