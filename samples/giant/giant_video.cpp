/*
 * Renders an animated cat frame by frame and writes it with its sounds as a video whose left half
 * is the colour and whose right half is the transparency as grey. Marks turns the motions' lengths
 * into frame numbers, which place the sounds and split the frame loop into segments. Stage poses
 * and draws the cat for one moment, Compose lays the two halves side by side, and the writer
 * receives each picture together with the sound of the same frame.
 */
#include "samples/giant/giant_video.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <span>

#include "platform/animation/animator.h"
#include "platform/animation/register_types.h"
#include "platform/assets/resources.h"
#include "platform/assets/template.h"
#include "platform/base/clock.h"
#include "platform/media/mp4_writer.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/register_types.h"
#include "platform/render/render_texture.h"
#include "platform/scene/scene.h"
#include "platform/storage/files.h"
#include "samples/models/sample_models.h"
#include "samples/sounds/sample_sounds.h"

namespace quorva::samples {
namespace {

namespace fs = std::filesystem;

// The halves touch, so filtering across the border could mix colour into the matte. Clear columns
// keep the matte black there.
constexpr int kSeam = 3;              ///< Transparent columns at each side of each half.
constexpr int kSpread = 4;            ///< Pixels by which the colour reaches beyond the outline.
constexpr float kYaw = 30;            ///< The cat turns this much from the camera, to show its side.
constexpr float kSideShift = -0.04f;  ///< Metres to the left, since the tail reaches further than the head.
constexpr float kDropHeight = 0.3f;   ///< Metres from which it lands.
constexpr float kDropSeconds = 0.3f;

// Rounds to the nearest frame: at 30 frames a second, 2.51 seconds are 75.3 frames and give 75.
int FramesOf(float seconds) { return static_cast<int>(std::lround(seconds * GiantCatVideo::kFrameRate)); }

/// Fills each transparent pixel of the image's first `width` columns that lies near the outline with the mean colour
/// of its filled neighbours, once for each pixel of the spread. Only the colour changes: the alpha stays the matte. A
/// pass looks only at the columns that reach what the row or a row beside it has filled, which is all that it can fill.
void SpreadColour(Image& image, int width) {
  // The image may be wider than the part being filled: pixels are indexed by `stride`, but
  // `filled` by `width`.
  const int height = image.Height(), stride = image.Width();
  const std::span<Pixel> pixels = image.Pixels();
  std::vector<std::uint8_t> filled(static_cast<std::size_t>(width) * height);
  // The filled columns of each row lie within [first, last); a row with none has first >= last.
  std::vector<int> first(height, width), last(height, 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (pixels[y * stride + x].a == 0) continue;
      filled[y * width + x] = 1;
      first[y] = std::min(first[y], x);
      last[y] = x + 1;
    }
  }
  std::vector<std::uint8_t> next;
  std::vector<int> nextFirst, nextLast;
  for (int pass = 0; pass < kSpread; ++pass) {
    // A pass reads `filled` and marks `next`, so a pixel coloured in this pass can't feed its
    // neighbours until the following one. Otherwise the colour would run along the scan direction
    // in a single pass.
    next = filled, nextFirst = first, nextLast = last;
    for (int y = 0; y < height; ++y) {
      const int above = std::max(y - 1, 0), below = std::min(y + 1, height - 1);
      int from = width, to = 0;
      // An empty row adds only width - 1 and 1 to these bounds, so three empty rows leave nothing
      // to scan in any image wider than one column.
      for (int ny = above; ny <= below; ++ny) from = std::min(from, first[ny] - 1), to = std::max(to, last[ny] + 1);
      from = std::max(from, 0), to = std::min(to, width);
      for (int x = from; x < to; ++x) {
        const std::size_t index = static_cast<std::size_t>(y) * width + x;
        if (filled[index]) continue;
        const int left = std::max(x - 1, 0), right = std::min(x + 1, width - 1);
        int r = 0, g = 0, b = 0, count = 0;
        for (int ny = above; ny <= below; ++ny) {
          for (int nx = left; nx <= right; ++nx) {
            if (!filled[ny * width + nx]) continue;
            const Pixel p = pixels[ny * stride + nx];
            r += p.r, g += p.g, b += p.b, ++count;
          }
        }
        if (count == 0) continue;
        Pixel& pixel = pixels[static_cast<std::size_t>(y) * stride + x];
        pixel.r = static_cast<std::uint8_t>(r / count);
        pixel.g = static_cast<std::uint8_t>(g / count);
        pixel.b = static_cast<std::uint8_t>(b / count);
        next[index] = 1;
        nextFirst[y] = std::min(nextFirst[y], x);
        nextLast[y] = std::max(nextLast[y], x + 1);
      }
    }
    filled.swap(next), first.swap(nextFirst), last.swap(nextLast);
  }
}

/// The meows of the arrival and of the meow motion, and a purr over the idle motion.
std::vector<float> Soundtrack(const std::vector<float>& marks, std::size_t frames) {
  constexpr int kRate = 48000;
  // Left and right alternate, hence the factor 2.
  std::vector<float> samples(frames * kRate / GiantCatVideo::kFrameRate * 2);
  const auto add = [&](const Sound& sound, float seconds, float gain) {
    // A source at 24000 samples a second gives a step of 0.5, so each of its samples is used
    // twice. Sound that runs past the end of the video is cut off, and overlapping sounds add up.
    const double step = static_cast<double>(sound.sampleRate) / kRate;
    const auto first = static_cast<std::size_t>(seconds * kRate);
    for (std::size_t i = 0; first + i < samples.size() / 2; ++i) {
      const auto from = static_cast<std::size_t>(i * step);
      if (from >= sound.samples.size()) break;
      samples[2 * (first + i)] += gain * sound.samples[from];
      samples[2 * (first + i) + 1] += gain * sound.samples[from];
    }
  };
  // -1 stands for the start of the video, and mark 0 for the end of the first motion. The calls
  // below reach mark 1, so there must be at least two motions.
  const auto second = [&](int mark) { return mark < 0 ? 0 : marks[mark] / GiantCatVideo::kFrameRate; };
  const Sound meow = MeowSound();
  add(meow, second(-1) + 1.4f, 0.6f);
  add(PurrSound(), second(0) + 0.1f, 0.5f);
  add(meow, second(1) + 0.2f, 0.9f);
  add(meow, second(1) + 0.85f, 0.8f);
  return samples;
}

// Holds the scene, the camera and a temporary folder with the cat's model for as long as frames
// are drawn.
class Stage final {
 public:
  explicit Stage(const fs::path& assets) {
    // The types must be registered before Build parses a template that names "Animator", and the
    // model must be written and its folder added before "cat.glb" is looked up.
    RegisterRenderTypes();
    RegisterAnimationTypes();
    Time::SetFixedFrameTime(1.0f / GiantCatVideo::kFrameRate);
    scene_.emplace();
    folder_ = fs::temp_directory_path() /
              fmt::format("giant_cat_{}", std::chrono::steady_clock::now().time_since_epoch().count());
    CreateFolders(folder_);
    WriteFile(folder_ / "cat.glb", CatGlb());
    Resources::AddFolder(assets);
    Resources::AddFolder(folder_);
    Build();
  }

  ~Stage() {
    scene_.reset();
    // Passing an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  Image Render(const std::string& clip, float moment, float lift) {
    // The animator's speed is 0, so running the scene doesn't advance the clip: the pose depends
    // only on `moment`, a fraction of the clip. The pixels are read after the frame has been
    // drawn.
    animator_->PlayFrom(clip, moment);
    cat_->SetPosition({kSideShift, lift, 0});
    scene_->RunFrame();
    return camera_->targetTexture->ReadPixels();
  }

 private:
  void Build() {
    Json states;
    for (const auto& [name, seconds] : CatMotions()) {
      states.Append(Json::Object({{"name", name}, {"clip", "cat.glb#" + name}}));
    }
    const std::string json = fmt::format(
        R"({{"name": "Cat", "template": "cat.glb", "rotation": [0, {}, 0],
             "components": [{{"$type": "Animator", "speed": 0, "controller": {{"states": {}}}}}]}})",
        180 + kYaw, states.Dump());
    const Ref<SceneObject> cat = Resources::Source().Parse(json, "cat.json").As<Template>()->Root()->CopyDormant();
    cat->Enter({});
    cat_ = cat->GetTransform();
    animator_ = cat->GetComponent<Animator>();

    const Ref<SceneObject> eye = SceneObject::Create("Eye");
    const float half = GiantCatVideo::kViewHeight / 2;
    // Puts the ground at the fraction kFloor of the picture's height. With a view 2 metres high
    // and a floor of 0.1, the camera sits at 1 - 0.2 = 0.8 and sees from -0.2 to 1.8.
    eye->GetTransform()->SetPosition({0, half - GiantCatVideo::kFloor * GiantCatVideo::kViewHeight, -3});
    camera_ = eye->AddComponent<Camera>();
    camera_->orthographic = true;
    camera_->orthographicSize = half;
    // The clear background leaves alpha 0 around the cat, from which Compose makes the matte.
    camera_->backgroundColor = Color(0, 0, 0, 0);
    camera_->targetTexture = MakeAsset<RenderTexture>(GiantCatVideo::kPictureWidth, GiantCatVideo::kHeight);

    const Ref<SceneObject> sun = SceneObject::Create("Sun");
    sun->GetTransform()->SetEulerAngles({40, 25, 0});
    sun->AddComponent<Light>()->intensity = 1.1f;
  }

  std::optional<Scene> scene_;
  fs::path folder_;
  Ref<Transform> cat_;
  Ref<Animator> animator_;
  Ref<Camera> camera_;
};

}  // namespace

std::vector<float> GiantCatVideo::Marks() {
  std::vector<float> marks;
  int end = 0;
  // Each mark is the frame after a motion's last: motions of 90, 60 and 75 frames give 90, 150 and
  // 225.
  for (const auto& [name, seconds] : CatMotions()) marks.push_back(static_cast<float>(end += FramesOf(seconds)));
  return marks;
}

Image GiantCatVideo::Compose(const Image& picture) {
  const int width = picture.Width(), height = picture.Height();
  Image frame(2 * width, height);
  for (int y = 0; y < height; ++y) {
    const std::span<Pixel> row = frame.Row(y);
    std::ranges::copy(picture.Row(y), row.begin());
    for (int x = 0; x < std::min(kSeam, width); ++x) row[x].a = row[width - 1 - x].a = 0;
  }
  // This must come before the loop below, which makes the left half opaque and so erases the alpha
  // that tells cat from background.
  SpreadColour(frame, width);
  for (int y = 0; y < height; ++y) {
    const std::span<Pixel> row = frame.Row(y);
    for (int x = 0; x < width; ++x) {
      const std::uint8_t a = row[x].a;
      row[width + x] = {a, a, a, 255};
      row[x].a = 255;
    }
  }
  return frame;
}

void GiantCatVideo::Write(const fs::path& file, const fs::path& assets) {
  using std::chrono::nanoseconds;
  const std::vector<float> marks = Marks();
  const auto frames = static_cast<std::size_t>(marks.back());
  const std::vector<float> sound = Soundtrack(marks, frames);
  // Counts both channels: at 30 frames a second, 48000 / 30 * 2 = 3200. The frame rate must divide
  // 48000, or the sound would slip against the picture.
  constexpr std::size_t kSamplesPerFrame = 48000 / kFrameRate * 2;

  Stage stage(assets);
  Mp4Writer writer(file,
                   {.width = 2 * kPictureWidth,
                    .height = kHeight,
                    .frameRate = kFrameRate,
                    .bitRate = 3'000'000,
                    .keyFrameInterval = static_cast<double>(kKeyFrameFrames) / kFrameRate},
                   Mp4Writer::WhenBehind::Wait);
  int start = 0;
  std::size_t frame = 0;
  const auto motions = CatMotions();
  for (std::size_t segment = 0; segment < motions.size(); ++segment) {
    const int end = static_cast<int>(marks[segment]);
    for (int i = start; i < end; ++i, ++frame) {
      const float seconds = static_cast<float>(i - start) / kFrameRate;
      // Stops one step short of 1, so a looping motion doesn't show its first pose twice.
      const float moment = static_cast<float>(i - start) / static_cast<float>(end - start);
      // Only the first motion drops in. The height shrinks with the square: 0.3 metres at the
      // start, 0.075 after 0.15 seconds and 0 from 0.3 on.
      const float drop = segment == 0 ? std::max(0.0f, 1 - seconds / kDropSeconds) : 0;
      const Image picture = stage.Render(motions[segment].first, moment, kDropHeight * drop * drop);
      // Computed from the frame's number instead of adding up a rounded step, so errors don't
      // gather: at 30 frames a second, frame 30 falls on exactly one second.
      const nanoseconds time(std::int64_t{1'000'000'000} * static_cast<std::int64_t>(frame) / kFrameRate);
      writer.CommitFrame(Compose(picture), time);
      const auto from = sound.begin() + static_cast<std::ptrdiff_t>(frame * kSamplesPerFrame);
      writer.CommitSamples({from, from + kSamplesPerFrame}, time);
    }
    start = end;
  }
  writer.Finish();
}

}  // namespace quorva::samples
