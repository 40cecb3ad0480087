/*
 * Turns a file's accessors into flat lists of floats or indexes. `ReadNumbers` checks the shape
 * and length, takes the stored numbers or zeros, and lets `ApplySparse` overwrite single elements.
 * `Decode` picks the stored type at run time, and `DecodeAs` copies the numbers out of the bytes
 * that `ReadView` has checked against their buffer.
 */
#include "platform/render/model/accessor.h"

#include <tiny_gltf.h>

#include <cstring>

namespace quorva::gltf {
namespace {

/// Bounds what an accessor without data of its own can make us allocate.
constexpr size_t kMaxNumbers = size_t{1} << 24;

/// Where a run of elements lies, and how its numbers are stored.
struct Run {
  int view;
  // In bytes, from the start of the view rather than of the buffer.
  size_t offset;
  // In elements, each of `components` numbers.
  size_t count;
  size_t components;
  int type;
  bool normalized = false;
};

template <class Stored, class Number>
std::vector<Number> DecodeAs(const tinygltf::Model& file, const Run& run) {
  const ByteView bytes = ReadView(file, run.view);
  const size_t size = sizeof(Stored) * run.components;
  // A stride of 0 in the file means packed elements, so the element's own size takes its place.
  // `ReadView` has already checked the view's index.
  const size_t stride = std::max(file.bufferViews[run.view].byteStride, size);
  // Must come before the check below, where `count - 1` would wrap around.
  if (run.count == 0) return {};
  // Subtracts step by step, since adding or multiplying sizes from a file could overflow. The last
  // element needs only its own size, not a whole stride: 40 bytes with offset 4, size 12 and
  // stride 16 give (40 - 4 - 12) / 16 = 1, so two elements fit.
  if (run.offset > bytes.size() || size > bytes.size() - run.offset ||
      run.count - 1 > (bytes.size() - run.offset - size) / stride) {
    Fail("an accessor runs past the end of its buffer view");
  }

  std::vector<Number> numbers(run.count * run.components);
  for (size_t i = 0; i < numbers.size(); ++i) {
    Stored stored;
    // Copied bytewise because the offset need not suit the alignment of `Stored`. With 3
    // components, number 7 is component 1 of element 2.
    std::memcpy(&stored, &bytes[run.offset + i / run.components * stride + i % run.components * sizeof stored],
                sizeof stored);
    numbers[i] = static_cast<Number>(stored);
    if constexpr (std::is_floating_point_v<Number> && std::is_integral_v<Stored>) {
      // The signed types reach one step further below zero than above: -128 / 127 is about -1.008,
      // and is raised to -1.
      if (run.normalized)
        numbers[i] = std::max(numbers[i] / static_cast<float>(std::numeric_limits<Stored>::max()), -1.0f);
    }
  }
  return numbers;
}

template <class Number>
std::vector<Number> Decode(const tinygltf::Model& file, const Run& run) {
  if (run.type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE) return DecodeAs<uint8_t, Number>(file, run);
  if (run.type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT) return DecodeAs<uint16_t, Number>(file, run);
  if (run.type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT) return DecodeAs<uint32_t, Number>(file, run);
  // Indexes are read as unsigned integers only; for them a signed or float type falls through to
  // the failure.
  if constexpr (std::is_floating_point_v<Number>) {
    if (run.type == TINYGLTF_COMPONENT_TYPE_BYTE) return DecodeAs<int8_t, Number>(file, run);
    if (run.type == TINYGLTF_COMPONENT_TYPE_SHORT) return DecodeAs<int16_t, Number>(file, run);
    if (run.type == TINYGLTF_COMPONENT_TYPE_FLOAT) return DecodeAs<float, Number>(file, run);
  }
  Fail("an accessor has the wrong component type {}", run.type);
}

template <class Number>
void ApplySparse(const tinygltf::Model& file, const tinygltf::Accessor& accessor, size_t components,
                 std::vector<Number>& numbers) {
  // The names bind by position, so their order must stay that of the library's struct.
  const auto& [count, isSparse, indices, values] = accessor.sparse;
  // A negative count becomes huge in the cast, and `DecodeAs` then refuses it.
  const auto places = Decode<uint32_t>(file, {indices.bufferView, static_cast<size_t>(indices.byteOffset),
                                              static_cast<size_t>(count), 1, indices.componentType});
  // Reads as many elements as there are places, which keeps `changes` in range in the loop below.
  const auto changes = Decode<Number>(file, {values.bufferView, static_cast<size_t>(values.byteOffset), places.size(),
                                             components, accessor.componentType, accessor.normalized});
  for (size_t i = 0; i < places.size(); ++i) {
    if (places[i] >= accessor.count) Fail("a sparse accessor names a missing element");
    // With 3 components, a change to element 5 replaces numbers 15 to 17.
    std::copy_n(&changes[i * components], components, &numbers[places[i] * components]);
  }
}

template <class Number>
std::vector<Number> ReadNumbers(const tinygltf::Model& file, int index, size_t components) {
  if (ComponentCount(file, index) != components)
    Fail("accessor {} does not have {} numbers an element", index, components);
  const tinygltf::Accessor& accessor = file.accessors[index];
  // Dividing the limit avoids an overflow in `count * components`. For three components it allows
  // 5,592,405 elements.
  if (accessor.count > kMaxNumbers / components) Fail("accessor {} is too long", index);

  // An accessor without a view starts as zeros, which the sparse part may then change.
  std::vector<Number> numbers = accessor.bufferView < 0
                                    ? std::vector<Number>(accessor.count * components)
                                    : Decode<Number>(file, {accessor.bufferView, accessor.byteOffset, accessor.count,
                                                            components, accessor.componentType, accessor.normalized});
  if (accessor.sparse.isSparse) ApplySparse(file, accessor, components, numbers);
  return numbers;
}

}  // namespace

ByteView ReadView(const tinygltf::Model& file, int index) {
  const tinygltf::BufferView& view = At(file.bufferViews, index, "buffer view");
  const ByteView buffer = At(file.buffers, view.buffer, "buffer").data;
  // The offset is compared first, so that the subtraction cannot wrap around.
  if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset) {
    Fail("buffer view {} runs past the end of its buffer", index);
  }
  return buffer.subspan(view.byteOffset, view.byteLength);
}

size_t ComponentCount(const tinygltf::Model& file, int accessor) {
  // The library gives -1 for an unknown type. As a `size_t` that is huge, and so equals no count
  // that a caller asks for.
  return tinygltf::GetNumComponentsInType(At(file.accessors, accessor, "accessor").type);
}

std::vector<float> ReadFloats(const tinygltf::Model& file, int accessor, size_t components) {
  std::vector<float> numbers = ReadNumbers<float>(file, accessor, components);
  // Stored floats can be NaN, which would defeat later comparisons such as the one for sorted
  // times.
  if (!std::ranges::all_of(numbers, [](float number) { return std::isfinite(number); })) {
    Fail("accessor {} holds a number that is not finite", accessor);
  }
  return numbers;
}

std::vector<uint32_t> ReadIndexes(const tinygltf::Model& file, int accessor) {
  return ReadNumbers<uint32_t>(file, accessor, 1);
}

}  // namespace quorva::gltf
