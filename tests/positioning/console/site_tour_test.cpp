#include <gmock/gmock.h>

#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "tests/support/console/console_player.h"
#include "tests/support/near.h"

namespace quorva {
namespace {

using namespace testing;
using test::Near;

/// The real player on the site package, its positioning answered by the sample server that it serves itself.
class SiteTour : public Test {
 protected:
  SiteTour() {
    host.Send({{"answer", "OnGetGlobalText"}, {"arg", "tessik_billboard_title_zuvuzo"}, {"value", "Zuvuzo"}});
    host.Call("UnityBaseStreamStart", "develop");
    host.Wait("OnBaseStreamComplete");
  }

  void Enter() {
    const Json menu = Json::Parse(ReadTextFile(InstallationPath() / "samples/nodes.json"));
    const Json node =
        *std::ranges::find_if(menu["NodeDataset"].AsArray(), [](const Json& one) { return one["id"] == "zuvuzo"; });
    for (const auto& [call, answer] : {std::pair("ContentQELDownload", "OnQELDownloadSuccess"),
                                       {"ContentNodeSelect", "OnContentEnterStreamComplete"},
                                       {"ContentNodeEventSelect", "OnNodeEventSuccess"}}) {
      host.Call(call, node.Dump());
      host.Wait(answer);
    }
  }

  int Count(const std::vector<std::string>& callbacks, const std::string& text) {
    return static_cast<int>(std::ranges::count(callbacks, text));
  }

  test::ConsolePlayer host;
};

TEST_F(SiteTour, TheSiteComesIntoPlaceOverTheRoomAndGoesWithClose) {
  Enter();
  host.Step(3);
  std::vector<std::string> seen = host.TakeCallbacks();
  EXPECT_EQ(Count(seen, "SetNativeUIStatus(HA)"), 1);
  EXPECT_EQ(Count(seen, "OnGetGlobalText(tessik_billboard_title_zuvuzo)"), 1);
  EXPECT_EQ(Count(seen, "OnGetGlobalText(tessik_billboard_main_zuvuzo)"), 1);
  EXPECT_EQ(Count(seen, "OnSetNativeTessikEvent(open)"), 1);

  host.Step(150);
  seen = host.TakeCallbacks();
  EXPECT_GE(Count(seen, "OnSetNativeTessikEvent(precision_3)"), 3);

  // The lantern stands on the room's table, the billboard on the wall behind the sofa.
  EXPECT_EQ(host.Inspect("Zuvuzo")[0]["active"], true);
  const Json::Array lantern = host.Inspect("Lantern");
  ASSERT_EQ(lantern.size(), 1u);
  const Json::Array& at = lantern[0]["position"].AsArray();
  EXPECT_THAT(Vec3(at[0].AsDouble(), at[1].AsDouble(), at[2].AsDouble()), Near(Vec3(1.8f, 0.45f, 1.4f), 0.02f));
  EXPECT_EQ(lantern[0]["path"], "Zuvuzo/Lantern");

  // At a middling precision the site hides.
  host.Send({{"device", Json::Object({{"positioning", Json::Object({{"precision", "eMID"}})}})}});
  host.Step(90);
  const Json::Array anchor = host.Inspect("Zuvuzo");
  ASSERT_FALSE(anchor.empty());
  EXPECT_EQ(anchor[0]["active"], false);

  host.Call("NativeTessikEvent", "close");
  host.Step(30);
  seen = host.TakeCallbacks();
  EXPECT_GE(Count(seen, "OnSetNativeTessikEvent(close)"), 1);
  EXPECT_THAT(seen, Contains("OnContentOutStreamComplete()"));
  host.Step(60);
  EXPECT_EQ(Count(host.TakeCallbacks(), "OnSetNativeTessikEvent(precision_2)"), 0);
  EXPECT_THAT(host.Errors(), ElementsAre(HasSubstr("Minimap load"), HasSubstr("ARContent_ARCameraStart")));
}

}  // namespace
}  // namespace quorva
