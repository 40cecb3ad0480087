/*
 * Checks how a video URL and the player made for it find each other, whichever comes first. The
 * fixture registers the component types, adds the player prefab and spawns a manager, and the
 * cases then drive it through SetVideoURL and CreateVideoObject. A URL that comes early waits in
 * the manager under its video's name; one that comes late goes straight to the player. The
 * player's frame count tells whether a file is open: it is 0 before that and 30 for either take.
 */
#include <gmock/gmock.h>

#include "content/volumetric/player/quorva4d_player.h"
#include "content/volumetric/register_types.h"
#include "platform/audio/register_types.h"
#include "platform/render/register_types.h"
#include "positioning/client/content/tessik_quorva4d_manager.h"
#include "positioning/client/register_types.h"
#include "samples/performer/performer.h"
#include "tests/support/near.h"
#include "tests/support/scene/scene_test.h"
#include "tests/support/temp_folder.h"

namespace quorva::test {
namespace {

using namespace testing;
using positioning::TessikObject;
using positioning::TessikQuorva4DManager;
using volumetric::Quorva4D_Player;

/// The site's performer manager over the real player, as the site's template authors them.
class PerformerManager : public SceneTest {
 protected:
  PerformerManager() {
    // The JSON below names its components by `$type`, so the types are registered before a
    // resource or an object refers to them.
    RegisterRenderTypes();
    RegisterAudioTypes();
    volumetric::RegisterContentTypes();
    positioning::RegisterTypes();
    AddResource("player.json", R"({"name": "Player", "components": [{"$type": "Quorva4D_Player"},
        {"$type": "MeshFilter"}, {"$type": "MeshRenderer", "materials": [{"shader": "volumetric/Performer"}]}]})");
    // `videoPrefab` refers to `player.json` without its extension, so the two names must change
    // together.
    manager = Spawn(R"({"name": "Volumetric", "components": [
        {"$type": "TessikQuorva4DManager", "videoPrefab": "player"}]})")
                  ->GetComponent<TessikQuorva4DManager>();
  }

  /// The two takes, the same capture under two names, made once a run: making one is most of what a case costs.
  static std::string Take(const std::string& name) {
    // The lambda runs on the first call only. `folder` is static as well, since a plain local
    // would end with the lambda, before a case opened its take.
    static const std::filesystem::path takes = [] {
      static const TempFolder folder;  // It goes with the run.
      samples::WritePerformerFile(folder.Path() / "dancer.mp4", {.frameCount = 30});
      std::filesystem::copy_file(folder.Path() / "dancer.mp4", folder.Path() / "other.mp4");
      return folder.Path();
    }();
    return (takes / (name + ".mp4")).string();
  }

  static TessikObject Entry(const std::string& video) {
    return {.matchVideoName = video, .position = {1, 0, 2}, .eulerAngles = {0, 90, 0}, .localScale = 0.001f};
  }

  Ref<TessikQuorva4DManager> manager;
};

TEST_F(PerformerManager, AUrlBeforeItsPlayerWaitsAndTheNewPlayerOpensAndPlaysItOnItsFirstFrame) {
  manager->SetVideoURL(Take("dancer"));
  // A different string that still ends in the same file name, so it falls under `dancer` again and
  // logs a second error.
  manager->SetVideoURL(Take("dancer") + "/../dancer.mp4");  // a name keeps its first URL
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[VPS 4DError] - videoName is not contains : dancer"),
                                        HasSubstr("[VPS 4DError] - videoName is not contains : dancer")));
  EXPECT_EQ(manager->WaitingUrl("dancer"), Take("dancer"));

  const Ref<SceneObject> made = manager->CreateVideoObject(Entry("dancer"));
  ASSERT_TRUE(made);
  EXPECT_EQ(made->GetTransform()->Parent(), manager->GetTransform());
  EXPECT_THAT(made->GetTransform()->LocalPosition(), Near(Vec3(1, 0, 2)));
  EXPECT_THAT(made->GetTransform()->LocalScale(), Near(Vec3(0.001f)));
  const Ref<Quorva4D_Player> player = made->GetComponent<Quorva4D_Player>();
  EXPECT_EQ(player->Url, Take("dancer"));
  EXPECT_TRUE(player->ShouldAutoPlay);
  // Asserted, since the frame count below says nothing until the file is open.
  ASSERT_TRUE(StepUntil([&] { return player->IsPlaying(); }, 20));
  EXPECT_EQ(player->GetFileInfo().frameCount, 30u);

  // A second object for the same video gets none; one for another video gets its own player.
  EXPECT_FALSE(manager->CreateVideoObject(Entry("dancer")));
  const Ref<SceneObject> other = manager->CreateVideoObject(Entry("other"));
  ASSERT_TRUE(other);
  EXPECT_NE(other, made);
  EXPECT_TRUE(player->IsPlaying());
}

TEST_F(PerformerManager, AUrlAfterThePlayersFirstFrameOpensWithoutPlaying) {
  const Ref<SceneObject> made = manager->CreateVideoObject(Entry("dancer"));
  const Ref<Quorva4D_Player> player = made->GetComponent<Quorva4D_Player>();
  // These steps use up the player's first frame while it has no URL, which sets this case apart
  // from the one above.
  Step(3);
  EXPECT_EQ(player->GetFileInfo().frameCount, 0u);

  manager->SetVideoURL(Take("dancer"));
  EXPECT_EQ(manager->WaitingUrl("dancer"), "");
  EXPECT_EQ(player->Url, Take("dancer"));
  // No step lies between the URL and this check, so SetVideoURL itself has to open the file.
  EXPECT_EQ(player->GetFileInfo().frameCount, 30u);
  // A start that came some frames late would be missed by a check right after opening.
  Step(30);
  EXPECT_FALSE(player->IsPlaying());
}

TEST_F(PerformerManager, AnInactivePlayerKeepsTheUrlAndOpensNothing) {
  const Ref<SceneObject> made = manager->CreateVideoObject(Entry("dancer"));
  const Ref<Quorva4D_Player> player = made->GetComponent<Quorva4D_Player>();
  Step(2);
  // Deactivated only after its first frames, so it is being inactive that keeps the file closed,
  // not a first frame still to come.
  made->SetActive(false);
  manager->SetVideoURL(Take("dancer"));
  EXPECT_EQ(player->Url, Take("dancer"));
  EXPECT_EQ(player->GetFileInfo().frameCount, 0u);
}

}  // namespace
}  // namespace quorva::test
