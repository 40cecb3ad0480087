#include "samples/performer/performer.h"

#include <unistd.h>

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/math/rotation.h"
#include "platform/math/scalar.h"
#include "platform/storage/files.h"
#include "platform/volumetric/volumetric_writer.h"
#include "samples/models/model.h"
#include "samples/models/paint.h"
#include "samples/models/sculpture.h"

namespace {
float Square(float value) { return value * value; }
}  // namespace

namespace quorva::samples {
namespace {

constexpr float kMillimetres = 1000;
constexpr float kBeat = 0.5f;  ///< 120 beats a minute.
constexpr int kSampleRate = 48000;
constexpr float kHeight = 1.68f;

/// The texture is a palette of bands along u, ordered so that the body's neighbouring colours are neighbours in it
/// too: a triangle across a seam then blends only those two.
enum Band { kShoes, kTrousers, kShirt, kSkin, kEyeWhite, kPupil, kMouth, kBandCount };

constexpr std::array<unsigned, kBandCount> kBandColors = {0x3a3340, 0x2f5fd0, 0xffd23f, 0xf2c29b,
                                                          0xffffff, 0x1c1c24, 0xc0392b};

struct Side {
  float sign;
  const char* name;
};
constexpr std::array<Side, 2> kSides = {{{1, "Left"}, {-1, "Right"}}};

std::string Sided(const char* bone, const Side& side) { return std::string(bone) + side.name; }
Vec3 Mirror(Vec3 point, const Side& side) { return {point.x * side.sign, point.y, point.z}; }
/// The figure is sculpted facing +z, but the contents turn a performer's -z to the viewer. A half turn
/// about the vertical, not a mirror, so that its right hand stays its right.
Vec3 TurnRound(Vec3 point) { return {-point.x, point.y, -point.z}; }

Skeleton DancerSkeleton() {
  Skeleton skeleton;
  skeleton.Add("hips", "", {0, 0.84f, 0});
  skeleton.Add("spine", "hips", {0, 0.96f, 0});
  skeleton.Add("chest", "spine", {0, 1.12f, 0});
  skeleton.Add("neck", "chest", {0, 1.3f, 0});
  skeleton.Add("head", "neck", {0, 1.38f, 0});
  for (const Side& side : kSides) {
    skeleton.Add(Sided("upperArm", side).c_str(), "chest", Mirror({0.2f, 1.27f, 0}, side));
    skeleton.Add(Sided("foreArm", side).c_str(), Sided("upperArm", side), Mirror({0.34f, 1.04f, 0}, side));
    skeleton.Add(Sided("hand", side).c_str(), Sided("foreArm", side), Mirror({0.43f, 0.82f, 0.02f}, side));
    skeleton.Add(Sided("thigh", side).c_str(), "hips", Mirror({0.095f, 0.8f, 0}, side));
    skeleton.Add(Sided("shin", side).c_str(), Sided("thigh", side), Mirror({0.1f, 0.45f, 0.01f}, side));
    skeleton.Add(Sided("foot", side).c_str(), Sided("shin", side), Mirror({0.1f, 0.08f, 0}, side));
  }
  return skeleton;
}

Sculpture SculptBody(const Skeleton& skeleton) {
  Sculpture body;
  body.Add(Egg({0, 0.84f, 0}, {0.18f, 0.11f, 0.12f}), 0, skeleton.IndexOf("hips"));
  body.Add(Egg({0, 0.97f, 0}, {0.165f, 0.13f, 0.115f}), 0.04f, skeleton.IndexOf("spine"));
  body.Add(Egg({0, 1.14f, 0}, {0.19f, 0.17f, 0.125f}), 0.04f, skeleton.IndexOf("chest"));
  body.Add(Limb({0, 1.26f, 0}, 0.055f, {0, 1.4f, 0}, 0.05f), 0.03f, skeleton.IndexOf("neck"));
  body.Add(Egg({0, 1.5f, 0.005f}, {0.15f, 0.155f, 0.145f}), 0.02f, skeleton.IndexOf("head"));
  for (const Side& side : kSides) {
    const auto at = [&](const char* bone) { return skeleton.PositionOf(Sided(bone, side)); };
    body.Add(Limb(at("upperArm"), 0.055f, at("foreArm"), 0.046f), 0.03f, skeleton.IndexOf(Sided("upperArm", side)));
    body.Add(Limb(at("foreArm"), 0.044f, at("hand"), 0.036f), 0.015f, skeleton.IndexOf(Sided("foreArm", side)));
    body.Add(Egg(Mirror({0.45f, 0.76f, 0.025f}, side), {0.042f, 0.062f, 0.032f}), 0.02f,
             skeleton.IndexOf(Sided("hand", side)));
    body.Add(Egg(Mirror({0.425f, 0.79f, 0.06f}, side), {0.016f, 0.03f, 0.016f}, {-30, 0, 0}), 0.01f,
             skeleton.IndexOf(Sided("hand", side)));  // The thumb.
    body.Add(Limb(at("thigh"), 0.082f, at("shin"), 0.062f), 0.04f, skeleton.IndexOf(Sided("thigh", side)));
    body.Add(Limb(at("shin"), 0.06f, at("foot") + Vec3(0, 0.03f, 0), 0.048f), 0.02f,
             skeleton.IndexOf(Sided("shin", side)));
    body.Add(Egg(Mirror({0.1f, 0.045f, 0.045f}, side), {0.058f, 0.045f, 0.115f}), 0.02f,
             skeleton.IndexOf(Sided("foot", side)));
  }
  return body;
}

Band BandOfBone(const std::string& bone) {
  if (bone.starts_with("foot")) return kShoes;
  if (bone == "hips" || bone.starts_with("thigh") || bone.starts_with("shin")) return kTrousers;
  if (bone == "spine" || bone == "chest" || bone.starts_with("upperArm")) return kShirt;
  return kSkin;
}

Vec2 UvOf(Band band, float height) {
  return {(static_cast<float>(band) + 0.5f) / static_cast<float>(kBandCount), Clamp01(height / kHeight)};
}

/// Each vertex takes the colours of the bones that hold it, weighted as they hold it. Where two bones share a vertex
/// their bands are neighbours, so the seam between two colours runs smoothly across the triangles, where the weights
/// are even.
void Colour(Surface& surface, const Skeleton& skeleton, std::optional<Band> band = {}) {
  for (Vertex& vertex : surface.vertices) {
    float u = 0;
    for (int i = 0; i < 4; ++i) {
      const Band own = band ? *band : BandOfBone(skeleton.Bones()[vertex.skin.bones[i]].name);
      u += vertex.skin.weights[i] * UvOf(own, 0).x;
    }
    vertex.uv = {u, Clamp01(vertex.position.y / kHeight)};
  }
}

/// Eyes, pupils and the smile, which move with the head.
std::vector<Surface> SculptFace(const Skeleton& skeleton) {
  const int head = skeleton.IndexOf("head");
  std::vector<Surface> pieces;
  const auto add = [&](const Sculpture& piece, Band band, std::size_t triangles) {
    Surface surface = piece.Cast(0.003f, triangles, 1);
    surface.BindTo(head);
    Colour(surface, skeleton, band);
    pieces.push_back(std::move(surface));
  };
  for (const Side& side : kSides) {
    Sculpture white;
    white.Add(Egg(Mirror({0.052f, 1.53f, 0.128f}, side), {0.032f, 0.038f, 0.022f}));
    add(white, kEyeWhite, 300);
    Sculpture pupil;
    pupil.Add(Egg(Mirror({0.05f, 1.525f, 0.146f}, side), {0.015f, 0.019f, 0.01f}));
    add(pupil, kPupil, 150);
  }
  Sculpture smile;
  Vec3 last;
  for (int i = 0; i <= 8; ++i) {
    const float x = -0.06f + 0.015f * i;
    const float y = 1.425f + 0.025f * (x / 0.06f) * (x / 0.06f);
    const float z = 0.145f * std::sqrt(std::max(0.0f, 1 - Square(x / 0.15f) - Square((y - 1.5f) / 0.155f))) - 0.004f;
    const Vec3 point(x, y, z);
    if (i > 0) smile.Add(Limb(last, 0.011f, point, 0.011f), 0.005f);
    last = point;
  }
  add(smile, kMouth, 500);
  return pieces;
}

/// The dance, as each bone's turn at time `t`, and the root's shift.
struct DancePose {
  Vec3 shift;
  std::vector<Quat> turns;
};

DancePose OnTheSpot(const Skeleton& skeleton, float t) {
  const float sway = std::sin(2 * kPi * t / (2 * kBeat));  // Side to side over two beats.
  const float bounce = 0.5f + 0.5f * std::cos(2 * kPi * t / kBeat);
  DancePose pose{{0.05f * sway, -0.035f * (1 - bounce), 0}, std::vector<Quat>(skeleton.Bones().size(), Quat())};
  const auto turn = [&](const std::string& bone, Vec3 degrees) { pose.turns[skeleton.IndexOf(bone)] = Euler(degrees); };
  turn("hips", {0, 20 * std::sin(2 * kPi * t / (4 * kBeat)), 6 * sway});
  turn("spine", {0, 0, -4 * sway});
  turn("chest", {0, -8 * std::sin(2 * kPi * t / (4 * kBeat)), -5 * sway});
  turn("neck", {0, 0, 4 * sway});
  turn("head", {-9 * (1 - bounce), 0, 7 * sway});
  for (const Side& side : kSides) {
    // The arms wave in turn: one up while the other comes down.
    const float up = 0.5f + 0.5f * side.sign * sway;
    turn(Sided("upperArm", side), {-15 * up, 0, side.sign * (25 + 120 * up)});
    turn(Sided("foreArm", side), {0, 0, side.sign * (10 + 40 * up)});
    turn(Sided("hand", side), {0, 0, side.sign * 20 * std::sin(2 * kPi * t / kBeat)});
    // Each leg steps on every other beat.
    const float step = std::max(0.0f, side.sign * std::sin(2 * kPi * t / (2 * kBeat)));
    const float bend = 1 - bounce;
    turn(Sided("thigh", side), {-(12 * bend + 35 * step), 0, 0});
    turn(Sided("shin", side), {25 * bend + 60 * step, 0, 0});
    turn(Sided("foot", side), {-10 * step, 0, 0});
  }
  return pose;
}

float SmoothStep(float from, float to, float t) {
  const float x = Clamp01((t - from) / (to - from));
  return x * x * (3 - 2 * x);
}

/// The right hand high, its forearm swinging twice a second, while the head nods and the body sways a little.
DancePose Wave(const Skeleton& skeleton, float t) {
  const float sway = std::sin(2 * kPi * t / (4 * kBeat));
  DancePose pose{{0.02f * sway, 0, 0}, std::vector<Quat>(skeleton.Bones().size(), Quat())};
  const auto turn = [&](const std::string& bone, Vec3 degrees) { pose.turns[skeleton.IndexOf(bone)] = Euler(degrees); };
  const float raised = SmoothStep(0, 0.6f, t);  // The hand goes up in the first moments.
  const float swing = std::sin(2 * kPi * 2 * t);
  turn("hips", {0, 5 * sway, 3 * sway});
  turn("chest", {0, -4 * sway, -2 * sway});
  turn("neck", {8 * std::max(0.0f, std::sin(2 * kPi * t)), 0, 0});
  turn("head", {12 * std::max(0.0f, std::sin(2 * kPi * t)), 0, -6 * raised});
  for (const Side& side : kSides) {
    const bool waving = side.sign < 0;
    if (waving) {
      turn(Sided("upperArm", side), {-10 * raised, 0, side.sign * (25 + 115 * raised)});
      turn(Sided("foreArm", side), {0, 0, side.sign * raised * (40 + 25 * swing)});
      turn(Sided("hand", side), {0, 0, side.sign * 15 * raised * swing});
    } else {
      turn(Sided("upperArm", side), {0, 0, side.sign * (-18 + 3 * sway)});
      turn(Sided("foreArm", side), {0, 0, side.sign * 8});
    }
    turn(Sided("thigh", side), {-3 * std::max(0.0f, side.sign * sway), 0, 0});
    turn(Sided("shin", side), {6 * std::max(0.0f, side.sign * sway), 0, 0});
  }
  return pose;
}

/// Claps every second, but not while it turns round.
constexpr std::array<double, 6> kClaps = {1, 2, 3, 7, 8, 9};

/// Steps from side to side, turns round once between the fourth and the sixth second, and claps in front of its
/// chest.
DancePose Steps(const Skeleton& skeleton, float t) {
  const float across = std::sin(2 * kPi * t / (4 * kBeat));
  const float bounce = 0.5f + 0.5f * std::cos(2 * kPi * t / kBeat);
  DancePose pose{{0.12f * across, -0.03f * (1 - bounce), 0}, std::vector<Quat>(skeleton.Bones().size(), Quat())};
  const auto turn = [&](const std::string& bone, Vec3 degrees) { pose.turns[skeleton.IndexOf(bone)] = Euler(degrees); };
  float clap = 0;
  for (const double at : kClaps) clap = std::max(clap, std::exp(-Square((t - static_cast<float>(at)) / 0.15f)));
  const float round = 360 * SmoothStep(4, 6, t);
  turn("hips", {0, round + 12 * std::sin(2 * kPi * t / (2 * kBeat)), 4 * across});
  turn("chest", {0, -6 * std::sin(2 * kPi * t / (2 * kBeat)), -3 * across});
  turn("head", {-6 * (1 - bounce), 0, 5 * across});
  for (const Side& side : kSides) {
    // Level with the shoulders at a clap, and swung forward until the hands meet; held out while turning.
    const float out = SmoothStep(3.6f, 4.2f, t) * (1 - SmoothStep(5.8f, 6.4f, t));
    const float lift = 35 + 23.7f * std::max(clap, out);
    const float forward = (50 + 56 * clap) * (1 - out);
    turn(Sided("upperArm", side), {0, -side.sign * forward, side.sign * lift});
    turn(Sided("foreArm", side), {0, 0, side.sign * 9.3f});
    const float step = std::max(0.0f, side.sign * std::sin(2 * kPi * t / (2 * kBeat)));
    const float bend = 1 - bounce;
    turn(Sided("thigh", side), {-(10 * bend + 30 * step), 0, 0});
    turn(Sided("shin", side), {20 * bend + 50 * step, 0, 0});
    turn(Sided("foot", side), {-8 * step, 0, 0});
  }
  return pose;
}

DancePose Move(const PerformerTake& take, const Skeleton& skeleton, float t) {
  switch (take.motion) {
    case PerformerMotion::Wave:
      return Wave(skeleton, t);
    case PerformerMotion::Dance:
      return Steps(skeleton, t);
    case PerformerMotion::OnTheSpot:
      break;
  }
  return OnTheSpot(skeleton, t);
}

/// Where each bone's rest space lies at this pose.
std::vector<Pose> Place(const Skeleton& skeleton, const DancePose& dance) {
  std::vector<Pose> placed(skeleton.Bones().size());
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const Bone& bone = skeleton.Bones()[i];
    const Pose local{bone.parent < 0 ? bone.position + dance.shift : skeleton.LocalPosition(static_cast<int>(i)),
                     dance.turns[i]};
    placed[i] = bone.parent < 0 ? local : placed[bone.parent] * local;
  }
  return placed;
}

void AppendSkinned(volumetric::FrameMesh& mesh, const Surface& surface, const Skeleton& skeleton,
                   const std::vector<Pose>& placed, int charts) {
  const auto first = static_cast<std::uint32_t>(mesh.positions.size());
  const auto skinned = [&](const Vertex& vertex) {
    Vec3 point(0);
    for (int k = 0; k < 4; ++k) {
      const float weight = vertex.skin.weights[k];
      if (weight <= 0) continue;
      const int bone = vertex.skin.bones[k];
      point += weight * (placed[bone] * (vertex.position - skeleton.Bones()[bone].position));
    }
    return point * kMillimetres;
  };
  const auto count = static_cast<std::uint32_t>(surface.vertices.size());
  for (int chart = 0; chart < charts; ++chart) {
    for (const Vertex& vertex : surface.vertices) {
      mesh.positions.push_back(skinned(vertex));
      mesh.uvs.push_back(vertex.uv);
    }
  }
  for (std::size_t i = 0; i < surface.triangles.size(); ++i) {
    const std::uint32_t chart = first + count * static_cast<std::uint32_t>(i % charts);
    for (int corner = 0; corner < 3; ++corner) mesh.indices.push_back(chart + surface.triangles[i][corner]);
  }
}

/// The palette, lit a little from above, with a soft glow sweeping up the body as a stage light would.
Image PaintTexture(int side, float t) {
  Image image(side, side);
  for (int y = 0; y < side; ++y) {
    const float v = 1 - (y + 0.5f) / side;  // Rows run from the top.
    const float light =
        0.8f + 0.2f * v + 0.08f * std::max(0.0f, std::cos(2 * kPi * (v - t / (4 * kBeat))) - 0.6f) / 0.4f;
    for (int x = 0; x < side; ++x) {
      const int band = std::min(kBandCount - 1, x * kBandCount / side);
      const Color color = Rgb(kBandColors[band]);
      const float shade = band == kEyeWhite || band == kPupil ? 1 : light;
      image.At(x, y) = {static_cast<std::uint8_t>(std::min(255.0f, color.r * shade * 255)),
                        static_cast<std::uint8_t>(std::min(255.0f, color.g * shade * 255)),
                        static_cast<std::uint8_t>(std::min(255.0f, color.b * shade * 255)), 255};
    }
  }
  return image;
}

struct Dancer {
  explicit Dancer(std::size_t triangles)
      : skeleton(DancerSkeleton()), body(SculptBody(skeleton).Cast(0.01f, triangles, 0.05f)) {
    Colour(body, skeleton);
    face = SculptFace(skeleton);
  }

  /// The mesh, standing on the floor, and how far it was raised to stand there (millimetres).
  volumetric::FrameMesh Pose(const std::vector<quorva::Pose>& placed, int charts, float* raised = nullptr) const {
    volumetric::FrameMesh mesh;
    AppendSkinned(mesh, body, skeleton, placed, charts);
    for (const Surface& piece : face) AppendSkinned(mesh, piece, skeleton, placed, charts);
    // The feet stay on the floor: the lowest point of each frame stands at zero.
    float lowest = mesh.positions.front().y;
    for (const Vec3& position : mesh.positions) lowest = std::min(lowest, position.y);
    for (Vec3& position : mesh.positions) position = TurnRound(position - Vec3(0, lowest, 0));
    if (raised) *raised = -lowest;
    return mesh;
  }

  Skeleton skeleton;
  Surface body;
  std::vector<Surface> face;
};

/// The dancer of that many triangles, sculpted the first time that a take asks for it and kept for the process:
/// sculpting and casting it is most of what baking a take costs, and every take of a count has the same dancer.
const Dancer& DancerOf(std::size_t triangles) {
  struct Sculpted {
    std::once_flag once;
    std::optional<Dancer> dancer;
  };
  static std::mutex mutex;
  static std::map<std::size_t, std::unique_ptr<Sculpted>> sculpted;
  Sculpted* entry = nullptr;
  {
    const std::scoped_lock lock(mutex);
    std::unique_ptr<Sculpted>& found = sculpted[triangles];
    if (!found) found = std::make_unique<Sculpted>();
    entry = found.get();
  }
  // Takes of other counts are sculpted meanwhile on other threads; one of the same count waits for this.
  std::call_once(entry->once, [&] { entry->dancer.emplace(triangles); });
  return *entry->dancer;
}

std::chrono::nanoseconds TimeOf(const PerformerTake& take, int frame) {
  return std::chrono::nanoseconds(static_cast<std::int64_t>(frame) * 1'000'000'000 / take.frameRate);
}

template <class Writer>
void WriteTake(Writer& writer, const PerformerTake& take) {
  const std::vector<float> tune = PerformerTune(take);
  BakePerformer(take, [&](const volumetric::FrameMesh& mesh, Image texture, int frame) {
    writer.AddFrame(mesh, std::move(texture), static_cast<std::uint32_t>(frame), TimeOf(take, frame));
    const std::size_t from = static_cast<std::size_t>(frame) * kSampleRate / take.frameRate * 2;
    const std::size_t to = static_cast<std::size_t>(frame + 1) * kSampleRate / take.frameRate * 2;
    writer.AddSound(std::vector<float>(tune.begin() + from, tune.begin() + to), TimeOf(take, frame));
  });
}

volumetric::WriterFormat FormatOf(const PerformerTake& take) {
  return {.textureWidth = take.textureSide,
          .textureHeight = take.textureSide,
          .frameRate = take.frameRate,
          .bitRate = 6'000'000};
}

}  // namespace

void BakePerformer(const PerformerTake& take,
                   const std::function<void(const volumetric::FrameMesh& mesh, Image texture, int frame)>& frame) {
  const Dancer& plain = DancerOf(take.triangles);
  const Dancer& grown = DancerOf(take.grownTriangles);
  for (int i = 0; i < take.frameCount; ++i) {
    const float t = static_cast<float>(i) / take.frameRate;
    const Dancer& dancer = 2 * i < take.frameCount ? plain : grown;
    const std::vector<Pose> placed = Place(dancer.skeleton, Move(take, dancer.skeleton, t));
    frame(dancer.Pose(placed, std::max(take.charts, 1)), PaintTexture(take.textureSide, t), i);
  }
}

std::vector<float> PerformerTune(const PerformerTake& take) {
  const std::size_t frames = static_cast<std::size_t>(take.frameCount) * kSampleRate / take.frameRate;
  std::vector<float> samples(frames * 2);
  // A bouncy tune of eighth notes over a bass on the beat, each note a plucked tone that dies away.
  constexpr std::array<int, 16> kMelody = {12, 16, 19, 16, 21, 19, 16, 14, 12, 16, 19, 24, 21, 19, 17, 16};
  constexpr std::array<int, 4> kBass = {0, -5, -3, -7};
  const auto pluck = [&](double start, double length, double hertz, float loudness, float pan) {
    const auto first = static_cast<std::size_t>(start * kSampleRate);
    const auto count = static_cast<std::size_t>(length * kSampleRate);
    for (std::size_t i = 0; i < count && first + i < frames; ++i) {
      const double time = static_cast<double>(i) / kSampleRate;
      const double tone = std::sin(2 * M_PI * hertz * time) + 0.3 * std::sin(4 * M_PI * hertz * time);
      const float value = static_cast<float>(tone * std::exp(-5 * time) * std::min(1.0, time * 200)) * loudness;
      samples[2 * (first + i)] += value * (1 - pan);
      samples[2 * (first + i) + 1] += value * (1 + pan);
    }
  };
  constexpr double kMiddleC = 261.63;
  const double seconds = static_cast<double>(frames) / kSampleRate;
  for (int note = 0; note * kBeat / 2 < seconds; ++note) {
    const int melody = kMelody[note % kMelody.size()];
    pluck(note * kBeat / 2, kBeat, kMiddleC * std::exp2(melody / 12.0), 0.22f, 0.3f);
    if (note % 2 == 0) {
      const int bass = kBass[(note / 4) % kBass.size()];
      pluck(note * kBeat / 2, kBeat * 1.5, kMiddleC / 2 * std::exp2(bass / 12.0), 0.3f, -0.3f);
    }
  }
  // Each clap a burst of noise, a little brighter on the first sample, dying away in a tenth of a second.
  std::uint32_t noise = 0x9e3779b9u;
  for (const double at : PerformerClaps(take)) {
    const auto first = static_cast<std::size_t>(at * kSampleRate);
    for (std::size_t i = 0; i < kSampleRate / 10 && first + i < frames; ++i) {
      noise = noise * 1664525u + 1013904223u;
      const float white = static_cast<float>(noise >> 8) / static_cast<float>(1 << 24) * 2 - 1;
      const float value = 0.6f * white * std::exp(-40.0f * static_cast<float>(i) / kSampleRate);
      samples[2 * (first + i)] += value;
      samples[2 * (first + i) + 1] += value;
    }
  }
  for (float& sample : samples) sample = std::clamp(sample, -1.0f, 1.0f);
  return samples;
}

PerformerTake WaveTake() { return {.frameCount = 180, .motion = PerformerMotion::Wave}; }

PerformerTake DanceTake() { return {.frameCount = 300, .motion = PerformerMotion::Dance}; }

std::vector<double> PerformerClaps(const PerformerTake& take) {
  if (take.motion != PerformerMotion::Dance) return {};
  const double length = static_cast<double>(take.frameCount) / take.frameRate;
  std::vector<double> claps;
  for (const double at : kClaps) {
    if (at < length) claps.push_back(at);
  }
  return claps;
}

std::vector<Vec3> PerformerRightHand(const PerformerTake& take) {
  const Dancer& plain = DancerOf(take.triangles);
  const Dancer& grown = DancerOf(take.grownTriangles);
  const int hand = plain.skeleton.IndexOf("handRight");
  const Vec3 wrist = plain.skeleton.Bones()[hand].position;
  const Vec3 centre = Mirror({0.45f, 0.76f, 0.025f}, kSides[1]);  // The hand's egg, as sculpted.
  std::vector<Vec3> path;
  for (int i = 0; i < take.frameCount; ++i) {
    const float t = static_cast<float>(i) / take.frameRate;
    const Dancer& dancer = 2 * i < take.frameCount ? plain : grown;
    const std::vector<Pose> placed = Place(dancer.skeleton, Move(take, dancer.skeleton, t));
    float raised = 0;
    dancer.Pose(placed, 1, &raised);
    path.push_back(TurnRound(placed[hand] * (centre - wrist) * kMillimetres + Vec3(0, raised, 0)));
  }
  return path;
}

std::map<std::string, Bytes> PerformerArt() {
  std::map<std::string, Bytes> art;
  for (const auto& [name, take] : {std::pair("wave", WaveTake()), std::pair("dance", DanceTake())}) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / fmt::format("quorva_{}_{}.mp4", name, static_cast<int>(::getpid()));
    WritePerformerFile(file, take);
    art.emplace(fmt::format("art/performer/{}.mp4", name), ReadFile(file));
    std::filesystem::remove(file);
  }
  return art;
}

void WritePerformerFile(const std::filesystem::path& path, const PerformerTake& take) {
  std::filesystem::create_directories(path.parent_path());
  volumetric::Writer writer(path, FormatOf(take));
  WriteTake(writer, take);
  writer.Finish(TimeOf(take, take.frameCount));
}

std::filesystem::path WritePerformerStream(const std::filesystem::path& folder, const std::string& stem,
                                           const PerformerTake& take) {
  volumetric::StreamWriter writer(folder, stem, FormatOf(take), 2);
  WriteTake(writer, take);
  return writer.Finish(TimeOf(take, take.frameCount));
}

}  // namespace quorva::samples
