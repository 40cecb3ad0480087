#include <gmock/gmock.h>

#include "platform/reflect/json.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "tests/support/menu/in_app_menu.h"
#include "tests/support/touch/touch.h"

namespace quorva {
namespace {

using InAppMenu = test::InAppMenu;

TEST_F(InAppMenu, TheKindsAndTheirNodesFitOnAPhonesScreen) {
  for (const auto& [width, height] : {std::pair(360, 640), {720, 1280}}) {
    Start(width, height);
    EXPECT_THAT(Titles("Kinds"), testing::ElementsAre("Animals", "Face", "Performers", "Places"));
    for (const std::string& kind : Titles("Kinds")) {
      const Vec2 point = test::ScreenPointOf(Label(kind));
      EXPECT_TRUE(point.x > 0 && point.x < width && point.y > 0 && point.y < height) << kind << " is off the screen";
    }
    EXPECT_THAT(Titles("OneDepth"), testing::ElementsAre("Puppy", "Elephant", "Giant cat"));
    Press(Label("Face"));
    EXPECT_THAT(Titles("OneDepth"), testing::Contains("Party mask"));
    Picture(fmt::format("face-{}x{}", width, height));
    player.reset();
  }
}

TEST_F(InAppMenu, EveryFirstLevelNodeOfTheSampleMenuIsListedUnderOneKind) {
  Start(360, 640);
  std::vector<std::string> listed, sample;
  for (const std::string& kind : Titles("Kinds")) {
    Press(ButtonOf("Kinds", kind));
    std::ranges::copy(Titles("OneDepth"), std::back_inserter(listed));
  }
  const Json menu = Json::Parse(ReadTextFile(InstallationPath() / "samples/nodes.json"));
  for (const Json& node : menu["NodeDataset"].AsArray()) {
    if (node["depth"].AsInteger() == 1) sample.push_back(node["title"].AsString());
  }
  EXPECT_THAT(listed, testing::UnorderedElementsAreArray(sample));
}

}  // namespace
}  // namespace quorva
