#include <gmock/gmock.h>

#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "tests/support/console/console_player.h"

namespace quorva {
namespace {

using namespace testing;

constexpr int kStep = 12;  // Frames of 1/30 s in one step of the sequence.

/// Which animal's words the bubble in the upper left shows, by the colour of its letters; "" when there are none.
std::string Speaker(const Image& image) {
  const std::pair<const char*, Pixel> inks[] = {
      {"puppy", {138, 75, 28}}, {"panda", {31, 42, 48}}, {"tiger", {217, 86, 11}}};
  std::string best;
  int most = 200;
  for (const auto& [animal, ink] : inks) {
    int count = 0;
    for (int y = 0; y < image.Height() / 4; ++y) {
      for (int x = 0; x < image.Width() / 2; ++x) {
        const Pixel p = image.At(x, y);
        count += std::abs(p.r - ink.r) < 20 && std::abs(p.g - ink.g) < 20 && std::abs(p.b - ink.b) < 20;
      }
    }
    if (count > most) std::tie(best, most) = std::pair(animal, count);
  }
  return best;
}

/// The player on the sample mask sequence, as a host drives it, with the simulated user before the front camera.
class MaskSequence : public Test {
 protected:
  MaskSequence() {
    host.Send({{"answer", "OnGetSystemLanguage"}, {"value", "en"}});
    host.Call("UnityBaseStreamStart", "develop");
    host.Wait("OnBaseStreamComplete");
    const Json menu = Json::Parse(ReadTextFile(InstallationPath() / "samples/nodes.json"));
    const Json node = *std::ranges::find_if(menu["NodeDataset"].AsArray(),
                                            [&](const Json& one) { return one["id"] == "animal-masks"; });
    for (const auto& [call, answer] : {std::pair("ContentQELDownload", "OnQELDownloadSuccess"),
                                       {"ContentNodeSelect", "OnContentEnterStreamComplete"},
                                       {"ContentNodeEventSelect", "OnNodeEventSuccess"}}) {
      host.Call(call, node.Dump());
      host.Wait(answer);
    }
  }

  /// The mask on the face, by its object.
  std::string Worn() {
    std::string worn;
    for (const char* animal : {"Puppy", "Panda", "Tiger"}) {
      for (const Json& object : host.Inspect(fmt::format("{}Mask(Clone)", animal))) {
        if (object["active"].AsBool()) worn += worn.empty() ? animal : std::string("+") + animal;
      }
    }
    return worn;
  }

  void Save(const Image& image, const std::string& name) {
    WriteFile(std::filesystem::path(PICTURE_FOLDER) / name, EncodePng(image));
  }

  test::ConsolePlayer host;
};

TEST_F(MaskSequence, TheAnimalsTakeTurnsEachWithItsWordsAndAPhotoOrALostFaceHoldsThem) {
  // Half a step in, each step's mask and bubble have come.
  host.Step(kStep / 2);
  std::vector<std::string> worn;
  std::vector<std::string> spoken;
  for (int step = 0; step < 4; ++step) {
    const Image screen = host.Screenshot();
    Save(screen, fmt::format("sequence_{}.png", step));
    worn.push_back(Worn());
    spoken.push_back(Speaker(screen));
    host.Step(kStep);
  }
  EXPECT_THAT(worn, ElementsAre("Puppy", "Panda", "Tiger", "Puppy"));
  EXPECT_THAT(spoken, ElementsAre("puppy", "panda", "tiger", "puppy"));

  // A photo holds the sequence: the photo has the mask and its words, and the next step comes a whole step after it.
  host.Step(kStep / 2 - 1);  // Just before a step would come.
  const std::string before = Worn();
  host.Call("PhotoCapture");
  const Image photo = DecodeImage(ReadFile(host.Wait("OnEndPhotoCapture").front().AsString()));
  Save(photo, "sequence_photo.png");
  EXPECT_EQ(Speaker(photo), "panda");
  host.Step(kStep - 4);
  EXPECT_EQ(Worn(), before) << "still held";
  host.Step(6);
  EXPECT_NE(Worn(), before);

  // Away for two seconds: the words and the mask under them stay; they go on a step after the face is back.
  const std::string shown = Speaker(host.Screenshot());
  host.Send({{"device", Json::Parse(R"({"face": {"present": false}})")}});
  host.Step(60);
  EXPECT_EQ(Speaker(host.Screenshot()), shown);
  host.Send({{"device", Json::Parse(R"({"face": {"present": true}})")}});
  host.Step(kStep - 4);
  EXPECT_EQ(Speaker(host.Screenshot()), shown);
  host.Step(8);
  EXPECT_NE(Speaker(host.Screenshot()), shown);

  EXPECT_THAT(host.Errors(), IsEmpty());
  const std::vector<std::string> callbacks = host.TakeCallbacks();
  EXPECT_GE(std::ranges::count(callbacks, "OnGetSystemLanguage()"), 6) << "asked for each picture";
}

}  // namespace
}  // namespace quorva
