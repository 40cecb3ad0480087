/*
 * Parses glTF bytes into a model and can decode its pictures and meshes ahead of use. Parse runs
 * the library with callbacks that share one Reading: ReadWholeFile notes the path that it served,
 * and KeepEncoded, which follows for the same image, stores the bytes undecoded and files that
 * path under the image's index. Decode builds on Parse; it drops pictures and meshes that fail one
 * by one, while a failure in Parse itself reaches the caller.
 */
#include "platform/render/model/file.h"

#include <tiny_gltf.h>

#include <cstring>

#include "platform/base/text.h"
#include "platform/reflect/json.h"
#include "platform/render/model/geometry.h"

namespace quorva::gltf {
namespace {

using Reader = std::function<Bytes(const std::string&)>;

/// The library's test of the binary chunk's length forgets the chunk's header, and would read that far past the end.
constexpr size_t kChunkHeaderSize = 8;

bool IsBinary(ByteView bytes) { return AsText(bytes).starts_with("glTF"); }

// In the binary form, 12 bytes of header and 8 of the first chunk's length and type come first, so
// the text starts at byte 20. The size is checked before substr, which throws on a start past the
// end but cuts an overlong length.
std::string_view JsonText(ByteView bytes) {
  constexpr size_t kLengthAt = 12;
  constexpr size_t kTextAt = kLengthAt + kChunkHeaderSize;
  if (!IsBinary(bytes)) return WithoutByteOrderMark(AsText(bytes));
  if (bytes.size() < kTextAt) Fail("the file is cut short");
  uint32_t length = 0;
  std::memcpy(&length, &bytes[kLengthAt], sizeof length);
  return Trim(AsText(bytes).substr(kTextAt, length), std::string_view(" \0", 2));
}

/// The library reads an image's file just before it hands over its bytes, which tells which file that was.
struct Reading {
  Reader readBeside;
  std::string lastRead;
  std::map<int, std::string>* imageFiles;
};

/// For an image in a buffer, the library has not checked the range that it passes.
bool KeepEncoded(tinygltf::Image* image, int index, std::string*, std::string*, int, int, const unsigned char* bytes,
                 int size, void* reading) {
  // Such an image stays in its buffer, and Decode reaches it through ReadView.
  if (image->bufferView >= 0) return true;
  image->image.assign(bytes, bytes + size);
  // Only an image read from a file keeps its address.
  auto& [readBeside, lastRead, imageFiles] = *static_cast<Reading*>(reading);
  if (imageFiles && !image->uri.empty()) (*imageFiles)[index] = lastRead;
  return true;
}

// An exception ends here and goes on as text, since the library expects false and a message; Parse
// then fails with that message.
bool ReadWholeFile(Bytes* bytes, std::string* error, const std::string& path, void* reading) {
  try {
    auto& [readBeside, lastRead, imageFiles] = *static_cast<Reading*>(reading);
    *bytes = readBeside(path);
    lastRead = path;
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

std::shared_ptr<const tinygltf::Model> Parse(ByteView bytes, Reader readBeside,
                                             std::map<int, std::string>* imageFiles) {
  // Our parser refuses nesting so deep that the library's would overflow the stack.
  Json::Parse(JsonText(bytes));

  Reading reading{std::move(readBeside), {}, imageFiles};
  tinygltf::TinyGLTF parser;
  parser.SetImageLoader(KeepEncoded, &reading);
  // Each path is said to exist and is passed on unchanged, so readBeside alone decides what can be
  // read.
  parser.SetFsCallbacks({[](const std::string&, void*) { return true; },
                         [](const std::string& path, void*) { return path; }, ReadWholeFile, nullptr, &reading});

  // The length passed on is still that of `bytes`, so the spare room is not taken for content.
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

Decoded Decode(ByteView bytes, Reader readBeside,
               std::function<std::shared_ptr<TexturePixels>(const std::string&)> pictureBeside) {
  std::map<int, std::string> imageFiles;
  Decoded decoded{.file = Parse(bytes, std::move(readBeside), &imageFiles)};
  const tinygltf::Model& file = *decoded.file;
  for (int index = 0; index < std::ssize(file.images); ++index) {
    const tinygltf::Image& image = file.images[index];
    if (const auto found = imageFiles.find(index); found != imageFiles.end()) {
      // A null answer falls through to decoding the bytes that Parse kept.
      if (auto shared = pictureBeside(found->second)) {
        decoded.images.emplace(index, std::move(shared));
        continue;
      }
    }
    try {
      decoded.images.emplace(index, std::make_shared<TexturePixels>(TexturePixels::Of(DecodeImage(
                                        image.bufferView < 0 ? image.image : ReadView(file, image.bufferView)))));
    } catch (const Error&) {
    }
  }
  for (const tinygltf::Node& node : file.nodes) {
    // The skin is part of the key because bind poses depend on it: mesh 2 with skins 0 and 1 is
    // read twice, but two nodes with mesh 2 and skin 0 share one entry.
    if (node.mesh < 0 || decoded.meshes.contains({node.mesh, node.skin})) continue;
    try {
      MeshData mesh = ReadMesh(file, node.mesh, node.skin);
      mesh.Validate();
      // Measured before the mesh is moved away.
      const Bounds bounds = mesh.ComputeBounds();
      decoded.meshes.emplace(std::pair(node.mesh, node.skin), ReadyMesh{std::move(mesh), bounds});
    } catch (const Error&) {
    }
  }
  return decoded;
}

}  // namespace quorva::gltf
