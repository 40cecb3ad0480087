#include "samples/models/aquarium.h"

#include <cmath>

#include "samples/models/model.h"
#include "samples/models/paint.h"
#include "samples/models/sculpture.h"

namespace quorva::samples {
namespace {

constexpr float kSoftness = 0.01f;
constexpr int kKeys = 24;  ///< Keys of each clip, evenly spaced.

Skeleton FishSkeleton() {
  Skeleton skeleton;
  skeleton.Add("root", "", {0, 0, 0});
  skeleton.Add("body", "root", {0, 0, 0});
  skeleton.Add("tail1", "body", {0, 0, -0.018f});
  skeleton.Add("tail2", "tail1", {0, 0, -0.036f});
  return skeleton;
}

Sculpture FishBody(const Skeleton& skeleton) {
  const int body = skeleton.IndexOf("body");
  const int tail1 = skeleton.IndexOf("tail1");
  const int tail2 = skeleton.IndexOf("tail2");
  Sculpture fish;
  fish.Add(Egg({0, 0, 0.004f}, {0.013f, 0.021f, 0.03f}), 0, body);
  fish.Add(Egg({0, 0.001f, 0.022f}, {0.012f, 0.017f, 0.02f}), 0.008f, body);
  fish.Add(Limb({0, 0, -0.016f}, 0.009f, {0, 0, -0.036f}, 0.004f), 0.008f, tail1);
  fish.Add(Egg({0, 0, -0.046f}, {0.0025f, 0.017f, 0.011f}), 0.004f, tail2);
  fish.Add(Egg({0, 0.02f, -0.004f}, {0.0025f, 0.01f, 0.02f}), 0.005f, body);
  fish.Add(Egg({0, -0.019f, -0.012f}, {0.0025f, 0.007f, 0.012f}), 0.004f, tail1);
  for (const float side : {-1.0f, 1.0f}) {
    fish.Add(Egg({side * 0.013f, -0.006f, 0.01f}, {0.002f, 0.007f, 0.009f}, {0, side * 30, 0}), 0.003f, body);
  }
  return fish;
}

/// Three white bands with thin black edges on orange.
Coat FishCoat() {
  const auto band = [](Vec3 point, float centre, float halfWidth) { return std::abs(point.z - centre) - halfWidth; };
  const Field white = [=](Vec3 p) {
    return std::min({band(p, 0.021f, 0.0045f), band(p, -0.001f, 0.005f), band(p, -0.037f, 0.0028f)});
  };
  return {Rgb(0xff7a1a), Rgb(0xfffdf6), Rgb(0x1c1410), white, [](Vec3) { return 1.0f; }, 0.0012f};
}

void AddEyes(Model& model, int bone) {
  for (const float side : {-1.0f, 1.0f}) {
    model.Add({"EyeWhite", Rgb(0xfffdf6), 0.3f},
              Globe({{side * 0.0105f, 0.006f, 0.03f}, Quat()}, Vec3(0.0042f), 12).BindTo(bone));
    model.Add({"Pupil", Rgb(0x101018), 0.2f},
              Globe({{side * 0.0135f, 0.006f, 0.031f}, Quat()}, Vec3(0.0025f), 10).BindTo(bone));
  }
}

void AddKey(ModelChannel& channel, float time, std::initializer_list<float> values) {
  channel.times.push_back(time);
  channel.values.insert(channel.values.end(), values);
}

void AddKey(ModelChannel& channel, float time, Quat rotation) {
  const Vec4 xyzw = ToXYZW(rotation);
  AddKey(channel, time, {xyzw.x, xyzw.y, xyzw.z, xyzw.w});
}

/// For each moment from 0 to 1: the root's scale and turn, and the yaw of the body and of each tail bone.
struct FishPose {
  float scale = 1;
  Vec3 root;  ///< Euler angles.
  float body = 0;
  float tail1 = 0;
  float tail2 = 0;
};

ModelClip Bake(const Skeleton& skeleton, const char* name, float seconds, FishPose (*poseAt)(float)) {
  using enum ModelChannel::Property;
  ModelClip clip{.name = name, .length = seconds};
  clip.channels = {{skeleton.Path(0), Scale},
                   {skeleton.Path(0), Rotation},
                   {skeleton.Path(1), Rotation},
                   {skeleton.Path(2), Rotation},
                   {skeleton.Path(3), Rotation}};
  for (int key = 0; key <= kKeys; ++key) {
    const float moment = static_cast<float>(key) / kKeys;
    const FishPose pose = poseAt(moment);
    const float time = moment * seconds;
    AddKey(clip.channels[0], time, {pose.scale, pose.scale, pose.scale});
    AddKey(clip.channels[1], time, Euler(pose.root));
    AddKey(clip.channels[2], time, Euler(0, pose.body, 0));
    AddKey(clip.channels[3], time, Euler(0, pose.tail1, 0));
    AddKey(clip.channels[4], time, Euler(0, pose.tail2, 0));
  }
  return clip;
}

/// A tail beat of `degrees`, `beats` times over the clip.
FishPose Beat(float moment, float beats, float degrees) {
  const float wave = 2 * kPi * beats * moment;
  return {.body = -0.2f * degrees * std::sin(wave),
          .tail1 = degrees * std::sin(wave - 0.6f),
          .tail2 = 0.8f * degrees * std::sin(wave - 1.4f)};
}

FishPose Intro(float moment) {
  FishPose pose = Beat(moment, 4, 30);
  pose.scale = SmoothStep(0, 0.45f, moment);
  pose.root = {0, 25 * std::sin(2 * kPi * moment) * (1 - moment), 0};
  return pose;
}
FishPose Idle(float moment) { return Beat(moment, 2, 12); }
FishPose Swim(float moment) { return Beat(moment, 2, 26); }
FishPose Spin(float moment) {
  FishPose pose = Beat(moment, 3, 30);
  pose.root = {0, 360 * SmoothStep(0, 1, moment), 0};
  return pose;
}
FishPose Flip(float moment) {
  FishPose pose = Beat(moment, 3, 20);
  pose.root = {-360 * SmoothStep(0, 1, moment), 0, 0};
  return pose;
}

Surface Lens(Vec3 centre, float radius, float depth) {
  return Globe({centre, Quat()}, {radius, radius * 0.85f, depth}, 24);
}

}  // namespace

Bytes ClownfishGlb() {
  Model model{.meshName = "Fish", .skeleton = FishSkeleton()};
  const Coat coat = FishCoat();
  model.Add(coat.ToFinish(), coat.Paint(FishBody(model.skeleton).Cast(0.0018f, 2400, kSoftness)));
  AddEyes(model, model.skeleton.IndexOf("body"));
  model.clips.push_back(Bake(model.skeleton, "Intro", 1.6f, Intro));
  model.clips.push_back(Bake(model.skeleton, "Idle", 2, Idle));
  model.clips.push_back(Bake(model.skeleton, "Swim", 0.8f, Swim));
  model.clips.push_back(Bake(model.skeleton, "Spin", 1.2f, Spin));
  model.clips.push_back(Bake(model.skeleton, "Flip", 1.2f, Flip));
  return WriteGlb(model);
}

Bytes SwimGogglesGlb() {
  constexpr float kLensX = 0.031f;
  constexpr float kFront = -0.012f;  // Before the bridge of the nose.
  Model model{.meshName = "Goggles"};
  const Finish rim{"Rim", Rgb(0xffd23a), 0.4f};
  const Finish glass{"Glass", Rgb(0x3fb6e8), 0.05f};
  const Finish strap{"Strap", Rgb(0x2a7fd4), 0.7f};
  for (const float side : {-1.0f, 1.0f}) {
    const Vec3 centre(side * kLensX, 0.002f, kFront);
    model.Add(rim, Lens(centre, 0.022f, 0.006f));
    model.Add(glass, Lens(centre + Vec3(0, 0, -0.004f), 0.018f, 0.004f));
    model.Add(strap, Globe({{side * 0.062f, 0.004f, 0.012f}, Euler(0, side * 40, 0)}, {0.003f, 0.006f, 0.03f}, 16));
  }
  model.Add(rim, Globe({{0, 0.004f, kFront}, Quat()}, {0.012f, 0.0025f, 0.0025f}, 12));
  return WriteGlb(model);
}

Bytes WaterSurfacePng() {
  return PaintPng(128, 512, [](Vec2 uv) {
    // The line lies a little below the top edge.
    const float line = 0.04f + 0.012f * std::sin(uv.x * 2 * kPi * 3) + 0.006f * std::sin(uv.x * 2 * kPi * 7 + 1);
    const float depth = 1 - uv.y - line;
    if (depth < 0) return Color::Clear();
    if (depth < 0.008f) return Rgb(0xe8fbff).WithAlpha(0.85f);
    const float shade = Clamp01(depth / 0.9f);
    return Lerp(Rgb(0x5cc8f0), Rgb(0x1d6fb8), shade).WithAlpha(Lerp(0.38f, 0.5f, shade));
  });
}

}  // namespace quorva::samples
