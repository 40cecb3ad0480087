/*
 * Reads a file's animations into clips whose channels name their objects by path. For each
 * channel, `Keys` loads and checks the sampler's times and values, and `Take` picks out the
 * numbers of one property, mirrored or scaled to match what the builder sets on the objects.
 */
#include "platform/render/model/clips.h"

#include <tiny_gltf.h>

#include "platform/render/model/geometry.h"

namespace quorva::gltf {
namespace {

using Interpolation = ModelChannel::Interpolation;
using Property = ModelChannel::Property;

/// A sampler's keys. Each has `width` numbers; for a cubic one, so have the slopes before and after them.
class Keys final {
 public:
  // `components` is the size of the accessor's elements, `width` the numbers in one key. They
  // differ for blend shapes, whose weights are stored as single numbers, one after the other for
  // each shape.
  Keys(const tinygltf::Model& file, const tinygltf::AnimationSampler& sampler, size_t components, size_t width)
      : times_(ReadFloats(file, sampler.input, 1)),
        numbers_(ReadFloats(file, sampler.output, components)),
        width_(width),
        interpolation_(sampler.interpolation == "STEP"          ? Interpolation::Step
                       : sampler.interpolation == "CUBICSPLINE" ? Interpolation::Cubic
                                                                : Interpolation::Linear) {
    // Equal times pass. `ReadClip` relies on there being at least one.
    if (times_.empty() || !std::ranges::is_sorted(times_)) Fail("an animation's times are missing or out of order");
    // Keeps the reads in `Take` in range: 10 cubic keys of a rotation need 10 * 4 * 3 = 120
    // numbers.
    if (numbers_.size() != times_.size() * width_ * Rows()) Fail("an animation's times and values differ in number");
  }

  /// As many numbers of each key as there are `factors`, from `first` on, each times its factor.
  ModelChannel Take(const std::string& path, Property property, size_t first,
                    std::initializer_list<float> factors) const {
    const auto row = [&](size_t index) {
      std::vector<float> numbers;
      for (size_t key = 0; key < times_.size(); ++key) {
        // For a cubic rotation, row 1 of key 2 starts at (2 * 3 + 1) * 4 = 28.
        size_t at = (key * Rows() + index) * width_ + first;
        for (const float factor : factors) numbers.push_back(numbers_[at++] * factor);
      }
      return numbers;
    };
    if (interpolation_ != Interpolation::Cubic) return {path, property, "", interpolation_, times_, row(0)};
    // The file stores the slope before, the value and the slope after; the channel takes the value
    // first. Slopes get the same factors as values, so the curve is mirrored as a whole.
    return {path, property, "", interpolation_, times_, row(1), row(0), row(2)};
  }

 private:
  size_t Rows() const { return interpolation_ == Interpolation::Cubic ? 3 : 1; }

  std::vector<float> times_;
  std::vector<float> numbers_;
  size_t width_;
  Interpolation interpolation_;
};

void AddChannels(std::vector<ModelChannel>& channels, const tinygltf::Model& file,
                 const tinygltf::AnimationChannel& channel, const tinygltf::AnimationSampler& sampler,
                 const std::string& path) {
  if (channel.target_path == "translation") {
    // Negates x as `Place` does for the resting position.
    channels.push_back(Keys(file, sampler, 3, 3).Take(path, Property::Position, 0, {-1, 1, 1}));
  } else if (channel.target_path == "rotation") {
    channels.push_back(Keys(file, sampler, 4, 4).Take(path, Property::Rotation, 0, {1, -1, -1, 1}));
  } else if (channel.target_path == "scale") {
    channels.push_back(Keys(file, sampler, 3, 3).Take(path, Property::Scale, 0, {1, 1, 1}));
  } else if (channel.target_path == "weights") {
    // `ReadClip` has already checked the node's index, by looking up its path.
    const std::vector<std::string> shapes = ReadShapeNames(file, file.nodes[channel.target_node].mesh);
    const Keys keys(file, sampler, 1, shapes.size());
    for (size_t i = 0; i < shapes.size(); ++i) {
      // Splits one sampler into a channel for each shape. With 3 shapes and 2 keys, shape 1 takes
      // numbers 1 and 4. The factor is the one that `AddRenderer` uses for the resting weights.
      channels.emplace_back(keys.Take(path, Property::BlendShape, i, {100})).blendShape = shapes[i];
    }
  }
}

ModelClip ReadClip(const tinygltf::Model& file, int index, std::span<const std::string> paths) {
  const tinygltf::Animation& animation = At(file.animations, index, "animation");
  ModelClip clip{animation.name.empty() ? fmt::format("Animation{}", index) : animation.name};
  for (const tinygltf::AnimationChannel& channel : animation.channels) {
    const std::string& path = At(paths, channel.target_node, "node");
    // An empty path means that the node is not in the scene, so there is nothing to animate.
    if (!path.empty())
      AddChannels(clip.channels, file, channel, At(animation.samplers, channel.sampler, "sampler"), path);
  }
  // The clip lasts until the latest key of its channels; the times are sorted, so the last one is
  // enough.
  for (const ModelChannel& channel : clip.channels) clip.length = std::max(clip.length, channel.times.back());
  return clip;
}

}  // namespace

std::vector<ModelClip> ReadClips(const tinygltf::Model& file, std::span<const std::string> paths) {
  std::vector<ModelClip> clips;
  for (int index = 0; index < std::ssize(file.animations); ++index) clips.push_back(ReadClip(file, index, paths));
  return clips;
}

}  // namespace quorva::gltf
