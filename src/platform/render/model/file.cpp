#include "platform/render/model/file.h"

#include <tiny_gltf.h>

#include <cstring>

#include "platform/base/text.h"
#include "platform/reflect/json.h"

namespace quorva::gltf {
namespace {

using Reader = std::function<Bytes(const std::string&)>;

/// The library's test of the binary chunk's length forgets the chunk's header, and would read that far past the end.
constexpr size_t kChunkHeaderSize = 8;

bool IsBinary(ByteView bytes) { return AsText(bytes).starts_with("glTF"); }

std::string_view JsonText(ByteView bytes) {
  constexpr size_t kLengthAt = 12;
  constexpr size_t kTextAt = kLengthAt + kChunkHeaderSize;
  if (!IsBinary(bytes)) return WithoutByteOrderMark(AsText(bytes));
  if (bytes.size() < kTextAt) Fail("the file is cut short");
  uint32_t length = 0;
  std::memcpy(&length, &bytes[kLengthAt], sizeof length);
  return Trim(AsText(bytes).substr(kTextAt, length), std::string_view(" \0", 2));
}

/// For an image in a buffer, the library has not checked the range that it passes.
bool KeepEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                 int size, void*) {
  if (image->bufferView < 0) image->image.assign(bytes, bytes + size);
  return true;
}

bool ReadWholeFile(Bytes* bytes, std::string* error, const std::string& path, void* reader) {
  try {
    *bytes = (*static_cast<Reader*>(reader))(path);
    return true;
  } catch (...) {
    *error = CurrentErrorText();
    return false;
  }
}

void CheckExtensions(const tinygltf::Model& file) {
  for (const std::string& name : file.extensionsRequired) {
    if (name != "KHR_materials_unlit" && name != "KHR_mesh_quantization")
      Fail("the extension {} is not supported", name);
  }
}

}  // namespace

std::shared_ptr<const tinygltf::Model> Parse(ByteView bytes, Reader readBeside) {
  // Our parser refuses nesting so deep that the library's would overflow the stack.
  Json::Parse(JsonText(bytes));

  tinygltf::TinyGLTF parser;
  parser.SetImageLoader(KeepEncoded, nullptr);
  parser.SetFsCallbacks({[](const std::string&, void*) { return true; },
                         [](const std::string& path, void*) { return path; }, ReadWholeFile, nullptr, &readBeside});

  Bytes padded(bytes.size() + kChunkHeaderSize);
  std::ranges::copy(bytes, padded.begin());
  const auto file = std::make_shared<tinygltf::Model>();
  std::string error;
  std::string warning;
  const bool parsed =
      IsBinary(bytes)
          ? parser.LoadBinaryFromMemory(file.get(), &error, &warning, padded.data(), bytes.size())
          : parser.LoadASCIIFromString(file.get(), &error, &warning, AsText(bytes).data(), bytes.size(), "");
  if (!parsed) Fail("{}", Trim(Replace(error, "\n", " ")));
  CheckExtensions(*file);
  return file;
}

Decoded Decode(ByteView bytes, std::function<Bytes(const std::string&)> readBeside) {
  Decoded decoded{.file = Parse(bytes, std::move(readBeside))};
  const std::vector<tinygltf::Image>& images = decoded.file->images;
  for (int index = 0; index < static_cast<int>(images.size()); ++index) {
    const tinygltf::Image& image = images[index];
    try {
      decoded.images.emplace(
          index, DecodeImage(image.bufferView < 0 ? image.image : ReadView(*decoded.file, image.bufferView)));
    } catch (const Error&) {
    }
  }
  return decoded;
}

}  // namespace quorva::gltf
