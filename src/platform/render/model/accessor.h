#pragma once

#include <algorithm>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/base/error.h"

namespace tinygltf {
class Model;
}

/// Reads glTF 2.0. Every index and size in a file is checked, and a fault throws.
namespace quorva::gltf {

/// The entry of one of a file's lists.
template <class List>
auto& At(List& list, int index, std::string_view what) {
  if (index < 0 || static_cast<size_t>(index) >= list.size()) Fail("there is no {} {}", what, index);
  return list[index];
}

ByteView ReadView(const tinygltf::Model& file, int view);

/// How many numbers make one element of the accessor.
size_t ComponentCount(const tinygltf::Model& file, int accessor);

/// The accessor's numbers, all finite. Its elements must have `components` each.
std::vector<float> ReadFloats(const tinygltf::Model& file, int accessor, size_t components);
std::vector<uint32_t> ReadIndexes(const tinygltf::Model& file, int accessor);

/// For vectors and matrices of floats.
template <class T>
std::vector<T> Read(const tinygltf::Model& file, int accessor) {
  constexpr size_t kComponents = sizeof(T) / sizeof(float);
  const std::vector<float> numbers = ReadFloats(file, accessor, kComponents);
  std::vector<T> elements(numbers.size() / kComponents);
  std::ranges::copy(numbers, reinterpret_cast<float*>(elements.data()));
  return elements;
}

}  // namespace quorva::gltf
