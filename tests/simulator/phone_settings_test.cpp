/*
 * Reads device files into PhoneSettings without running a phone. It checks that a misspelt key is
 * refused with its full path, and that the sample file and the example in the documentation can
 * still be read.
 */
#include "simulator/phone_settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace quorva::test {
namespace {

using simulator::PhoneSettings;
using testing::HasSubstr;

// A file that cannot be opened gives an empty text and no error, so a wrong path shows in what the
// caller does with the text.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// A list's entries are new records: the lists of the settings before are no guide to their keys.
TEST(PhoneSettingsTest, RefusesAMisspeltKeyInsideListEntries) {
  // The path names the list but not the entry: the misspelt key of the second obstacle is still
  // "room.obstacles.sise".
  const std::pair<const char*, const char*> cases[] = {
      {R"({"room": {"obstacles": [{"centre": [0, 0, 1]}]}})", R"(unknown key "room.obstacles.centre")"},
      {R"({"room": {"obstacles": [{"center": [0, 0, 1]}, {"sise": [1, 1, 1]}]}})",
       R"(unknown key "room.obstacles.sise")"},
      {R"({"camera": {"path": [{"time": 1, "postion": [0, 1, 0]}]}})", R"(unknown key "camera.path.postion")"},
      {R"({"face": {"script": [{"time": 1, "presnt": false}]}})", R"(unknown key "face.script.presnt")"},
      {R"({"cloudAnchors": [{"id": "a", "respons": "Success"}]})", R"(unknown key "cloudAnchors.respons")"},
      {R"({"images": [{"name": "a", "size": {"x": 1, "z": 1}}]})", R"(unknown key "images.size.z")"},
  };
  for (const auto& [file, complaint] : cases) {
    EXPECT_THAT([&] { PhoneSettings().With(Json::Parse(file)); }, testing::ThrowsMessage<Error>(HasSubstr(complaint)))
        << file;
  }
}

TEST(PhoneSettingsTest, ReadsEverySampleDeviceFile) {
  const std::filesystem::path source = SOURCE_FOLDER;
  const PhoneSettings walk = PhoneSettings().With(Json::Parse(ReadText(source / "samples/playback/walk_device.json")));
  EXPECT_FALSE(walk.room.furnished);
  EXPECT_EQ(walk.room.obstacles.size(), 3u);

  // The example at the head of the page on the device file.
  const std::string page = ReadText(source / "docs/device-file.md");
  // The opening fence with its line break is eight characters long, so the example begins at start
  // + 8. The search for the closing fence starts there too, or it would find the opening one
  // again.
  const std::size_t start = page.find("```json\n");
  ASSERT_NE(start, std::string::npos);
  const std::size_t end = page.find("```", start + 8);
  const PhoneSettings example = PhoneSettings().With(Json::Parse(page.substr(start + 8, end - start - 8)));
  ASSERT_EQ(example.images.size(), 1u);
  EXPECT_EQ(example.images[0].name, "poster");
  EXPECT_EQ(example.room.obstacles.size(), 1u);
}

}  // namespace
}  // namespace quorva::test
