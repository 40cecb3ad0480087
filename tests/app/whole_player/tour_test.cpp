#include <gmock/gmock.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>

#include "platform/base/text.h"
#include "platform/math/geometry.h"
#include "platform/media/image.h"
#include "platform/media/sound.h"
#include "platform/media/video_reader.h"
#include "platform/reflect/json.h"
#include "platform/storage/files.h"
#include "simulator/room.h"
#include "tests/support/console/console_player.h"
#include "tests/support/pixels/pixels.h"
#include "tests/support/temp_folder.h"

namespace quorva {
namespace {

using test::DifferingShare;
using testing::ElementsAreArray;

/// A headless tour's output: what each line names, and the file's path; and where it saw the subject of each photo
/// that it framed.
struct TourOutput {
  std::vector<std::string> lines;
  std::map<std::string, std::string> files;
  std::map<std::string, Json> subjects;
};

std::vector<std::string> TourCommand(const std::filesystem::path& data) {
  return {
      test::PlayerProgram(), "--headless", "--seed", "7", "--frame-time", "0.033333", "--screen", "360x640", "--data",
      data.string()};
}

TourOutput Read(test::Process& tour) {
  TourOutput output;
  while (const std::optional<std::string> line = tour.ReadLine()) {
    output.lines.push_back(*line);
    constexpr std::string_view kSubject = "Subject, ";
    const std::size_t colon = line->find(": ");
    if (colon == std::string::npos) continue;
    if (line->starts_with(kSubject)) {
      output.subjects[line->substr(kSubject.size(), colon - kSubject.size())] = Json::Parse(line->substr(colon + 2));
    } else {
      output.files[line->substr(0, colon)] = line->substr(colon + 2);
    }
  }
  return output;
}

/// Where each kind of content stands in its photo, and how much of that region it must cover at least.
struct Sight {
  const char* kind;
  bool front;  ///< Taken on the front camera, so compared with the room seen from there.
  float x0, y0, x1, y1;
  float share;
};

// clang-format off
constexpr Sight kSights[] = {
    {"pets",                  false, 0.25f, 0.35f, 0.75f, 0.85f, 0.15f},
    {"zoo",                   false, 0.15f, 0.25f, 0.85f, 0.85f, 0.15f},
    {"face objects",          true,  0.15f, 0.15f, 0.85f, 0.85f, 0.10f},
    {"mask sequence",         true,  0.15f, 0.15f, 0.85f, 0.85f, 0.10f},
    {"masks",                 true,  0.25f, 0.25f, 0.75f, 0.75f, 0.15f},
    {"aquarium",              true,  0.00f, 0.00f, 1.00f, 1.00f, 0.10f},
    {"face video",            true,  0.15f, 0.15f, 0.85f, 0.85f, 0.10f},
    {"stickers",              true,  0.30f, 0.25f, 0.70f, 0.45f, 0.01f},  // The user's face is above the menu.
    {"previous life",         true,  0.25f, 0.10f, 0.75f, 0.35f, 0.10f},
    {"volumetric performers", false, 0.25f, 0.20f, 0.75f, 0.90f, 0.10f},
    {"the house",             false, 0.00f, 0.00f, 1.00f, 1.00f, 0.10f},
    {"giant animal",          false, 0.00f, 0.00f, 1.00f, 1.00f, 0.10f},
    {"AR playback",           false, 0.15f, 0.15f, 0.85f, 0.85f, 0.05f},
    {"positioning",           false, 0.50f, 0.00f, 0.90f, 0.35f, 0.15f},
    {"palace map",            false, 0.00f, 0.00f, 1.00f, 1.00f, 0.10f},
    {"trail",                 false, 0.15f, 0.30f, 0.85f, 0.60f, 0.10f},
    {"shooting game",         false, 0.35f, 0.60f, 0.70f, 0.87f, 0.20f},
    {"dog game",              false, 0.35f, 0.20f, 0.95f, 0.60f, 0.20f},
};
// clang-format on

/// The contents whose subject the tour aims the phone at: the whole of it must be in the photo.
constexpr const char* kFramed[] = {"volumetric performers", "the house", "giant animal", "positioning"};

Vec3 Point(const Json& json) {
  const Json::Array& numbers = json.AsArray();
  return {numbers.at(0).AsDouble(), numbers.at(1).AsDouble(), numbers.at(2).AsDouble()};
}

/// Whether the camera was where a person can hold it, inside the room and outside the subject, and each corner of the
/// subject's box, as that camera projects it, is in the picture.
testing::AssertionResult Whole(const Json& subject) {
  const Vec3 min = Point(subject["min"]), max = Point(subject["max"]), camera = Point(subject["camera"]);
  if (!simulator::Room::Inside().Contains(camera) || Bounds::FromMinMax(min, max).Contains(camera)) {
    return testing::AssertionFailure() << "it was taken from " << camera.x << ", " << camera.y << ", " << camera.z
                                       << ", outside the room or inside the subject";
  }
  Mat4 worldToClip;
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 4; ++row)
      worldToClip[column][row] =
          static_cast<float>(subject["worldToClip"].AsArray().at(column).AsArray().at(row).AsDouble());
  }
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 point((corner & 1) ? max.x : min.x, (corner & 2) ? max.y : min.y, (corner & 4) ? max.z : min.z);
    const glm::vec4 clip = worldToClip * glm::vec4(point, 1);
    if (clip.w <= 0 || std::abs(clip.x) > clip.w || std::abs(clip.y) > clip.w) {
      return testing::AssertionFailure() << "its corner at " << point.x << ", " << point.y << ", " << point.z
                                         << " falls at " << clip.x / clip.w << ", " << clip.y / clip.w
                                         << " of the picture's half-width and half-height";
    }
  }
  return testing::AssertionSuccess();
}

Image Photo(const TourOutput& tour, const std::string& name) {
  const auto file = tour.files.find("Photo, " + name);
  if (file == tour.files.end()) Fail("the tour printed no photo of {}", name);
  return DecodeImage(ReadFile(file->second));
}

/// Four photos side by side, over a gap of the page's white.
Image Strip(const std::vector<Image>& photos) {
  constexpr int kGap = 8;
  const int width = photos.front().Width(), height = photos.front().Height();
  Image strip(static_cast<int>(photos.size()) * (width + kGap) - kGap, height, Pixel{255, 255, 255, 255});
  for (std::size_t i = 0; i < photos.size(); ++i) {
    for (int y = 0; y < height; ++y) {
      std::ranges::copy(photos[i].Row(y), strip.Row(y).begin() + static_cast<std::ptrdiff_t>(i) * (width + kGap));
    }
  }
  return strip;
}

/// What one run of the tour printed and how it ended.
struct TourRun {
  TourOutput output;
  int status = -1;
  std::string errors;
};

TourRun Finished(test::Process& process) {
  TourRun run{.output = Read(process)};
  run.status = process.Finish();
  run.errors = process.ErrorOutput();
  return run;
}

/// Whether the current suite's case of this name is to run (not left out by a filter).
bool WillRun(std::string_view name) {
  const testing::TestSuite& suite = *testing::UnitTest::GetInstance()->current_test_suite();
  for (int i = 0; i < suite.total_test_count(); ++i) {
    if (suite.GetTestInfo(i)->name() == name) return suite.GetTestInfo(i)->should_run();
  }
  return false;
}

/// One headless tour, run once for the cases of a process: it takes as long as all else here together, and both
/// cases read the same run of the same command. The second run that the comparison needs goes beside the first, in a
/// folder of its own, when the comparison is to run.
class Tour : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    data_.emplace();
    std::optional<test::Process> other;
    if (WillRun("WithASeedAndAFrameTimeTwoRunsPrintTheSameAndWriteTheSameFiles")) {
      otherData_.emplace();
      other.emplace(TourCommand(otherData_->Path()));
    }
    test::Process process(TourCommand(data_->Path()));
    first_ = Finished(process);
    if (other) second_ = Finished(*other);
  }
  static void TearDownTestSuite() {
    first_.reset();
    second_.reset();
    data_.reset();
    otherData_.reset();
  }

  void SetUp() override { ASSERT_EQ(first_->status, 0) << first_->errors; }

  static const test::TempFolder& Data() { return *data_; }
  static const TourOutput& Output() { return first_->output; }
  /// The same command's run beside it, in another folder.
  static const test::TempFolder& OtherData() { return *otherData_; }
  static const TourRun& Other() { return *second_; }

 private:
  static inline std::optional<test::TempFolder> data_, otherData_;
  static inline std::optional<TourRun> first_, second_;
};

TEST_F(Tour, WithoutADisplayItPhotographsEveryKindOfContentOverTheRoomAndFilmsThePet) {
  const TourOutput& tour = Output();

  const Image room = Photo(tour, "room"), frontRoom = Photo(tour, "room on the front camera");
  EXPECT_GT(DifferingShare(room, frontRoom, 0, 0, 1, 1), 0.3f) << "the front camera sees the user, not the room";
  const std::filesystem::path pictures = std::filesystem::current_path() / "tour";
  std::filesystem::create_directories(pictures);
  WriteFile(pictures / "room.png", EncodePng(room));
  WriteFile(pictures / "room_front.png", EncodePng(frontRoom));
  for (const Sight& sight : kSights) {
    const Image photo = Photo(tour, sight.kind);
    WriteFile(pictures / (Replace(sight.kind, " ", "_") + ".png"), EncodePng(photo));
    const float share = DifferingShare(photo, sight.front ? frontRoom : room, sight.x0, sight.y0, sight.x1, sight.y1);
    std::cout << sight.kind << ": " << share << " of the region differs from the room\n";
    EXPECT_GT(share, sight.share) << sight.kind;
  }

  std::vector<std::string> framed;
  for (const auto& [kind, subject] : tour.subjects) {
    framed.push_back(kind);
    EXPECT_TRUE(Whole(subject)) << "the photo of " << kind << " cuts off its subject";
  }
  EXPECT_THAT(framed, testing::UnorderedElementsAreArray(kFramed));

  // With QUORVA_README_PICTURE set to a path, the tour's strip for the README is written there.
  if (const char* const readme = std::getenv("QUORVA_README_PICTURE")) {
    std::vector<Image> photos;
    for (const char* kind : {"pets", "face objects", "dog game", "palace map"}) {
      photos.push_back(Photo(tour, kind));
    }
    WriteFile(readme, EncodeJpeg(Strip(photos), 85));
  }

  const Bytes film = ReadFile(tour.files.at("Video, pets"));
  VideoReader reader(film);
  int frames = 0;
  double lastFrameTime = 0;
  for (; reader.NextFrame(); ++frames) {
    lastFrameTime = reader.FrameTime();
    if (frames == 0) {
      EXPECT_GT(DifferingShare(reader.FrameImage(), room, 0.25f, 0.35f, 0.75f, 0.85f), 0.15f);
    }
  }
  EXPECT_GE(frames, 4 * 25);
  EXPECT_NEAR(lastFrameTime, 4, 0.2);
  const Sound sound = DecodeSound(film);
  EXPECT_NEAR(sound.Duration(), 4, 0.3);
  EXPECT_TRUE(std::ranges::any_of(sound.samples, [](float sample) { return std::abs(sample) > 0.01f; }))
      << "the film is silent";
}

TEST_F(Tour, WithASeedAndAFrameTimeTwoRunsPrintTheSameAndWriteTheSameFiles) {
  const test::TempFolder& first = Data();
  const test::TempFolder& second = OtherData();
  const TourOutput& a = Output();
  const TourOutput& b = Other().output;
  ASSERT_EQ(Other().status, 0) << Other().errors;

  std::vector<std::string> moved;
  for (const std::string& line : b.lines) moved.push_back(Replace(line, second.Path().string(), first.Path().string()));
  EXPECT_THAT(moved, ElementsAreArray(a.lines));
  ASSERT_EQ(a.files.size(), 21u) << "two rooms, eighteen contents and a film";
  for (const auto& [name, path] : a.files) {
    EXPECT_TRUE(ReadFile(path) == ReadFile(b.files.at(name))) << name << " differs";
  }
}

}  // namespace
}  // namespace quorva
