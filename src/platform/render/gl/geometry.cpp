#include "platform/render/gl/geometry.h"

#include <GLES3/gl3.h>

#include <span>
#include <utility>

#include "platform/render/gl/surface.h"

namespace quorva::gl {
namespace {

struct Attribute {
  std::span<const std::byte> bytes;
  GLint components;
  GLenum type;
  Vec4 fallback;
};

template <class T>
std::span<const std::byte> BytesOf(const std::vector<T>& list) {
  return std::as_bytes(std::span(list));
}

/// In the order of the locations in the shaders' common piece.
std::array<Attribute, 5> AttributesOf(const MeshData& mesh) {
  return {{{BytesOf(mesh.vertices), 3, GL_FLOAT, {}},
           {BytesOf(mesh.normals), 3, GL_FLOAT, {0, 1, 0, 0}},
           {BytesOf(mesh.colors), 4, GL_UNSIGNED_BYTE, Vec4(1)},
           {BytesOf(mesh.uv), 2, GL_FLOAT, {}},
           {BytesOf(mesh.uv2), 2, GL_FLOAT, {}}}};
}

/// Makes the bound buffer's storage at least `wanted` bytes long, keeping the storage that it has where that is long
/// enough; what the upload uses of it is then written whole. New storage for each upload cost the software renderer an
/// allocation, cleared and touched afresh page by page, and its release, every frame for a mesh changed every frame.
/// The set written in place was drawn two uploads before, and the software renderer places a draw's vertices as the
/// draw is called: the draws still queued read none of it.
void Reserve(GLenum target, size_t& bytes, size_t wanted) {
  if (bytes >= wanted) return;
  bytes = wanted;
  glBufferData(target, static_cast<GLsizeiptr>(wanted), nullptr, GL_DYNAMIC_DRAW);
}

size_t AttributeBytes(const MeshData& mesh) {
  size_t total = 0;
  for (const Attribute& attribute : AttributesOf(mesh)) total += attribute.bytes.size();
  return total;
}

size_t IndexBytes(const MeshData& mesh) {
  size_t total = 0;
  for (const auto& indexes : mesh.subMeshes) total += indexes.size() * sizeof(uint32_t);
  return total;
}

/// A buffer of that length that a mesh which went let go of, or a new one without storage.
Handle SpareOrNew(size_t bytes, size_t& storage) {
  Handle spare = TakeSpareBuffer(bytes);
  storage = spare ? bytes : 0;
  return spare ? std::move(spare) : Handle(Kind::Buffer);
}

void UploadAttributes(const MeshData& mesh, size_t& storage) {
  const auto attributes = AttributesOf(mesh);
  Reserve(GL_ARRAY_BUFFER, storage, AttributeBytes(mesh));

  size_t offset = 0;
  for (GLuint location = 0; location < attributes.size(); ++location) {
    const Attribute& attribute = attributes[location];
    if (attribute.bytes.empty()) {
      glDisableVertexAttribArray(location);
      glVertexAttrib4fv(location, &attribute.fallback.x);
      continue;
    }
    glBufferSubData(GL_ARRAY_BUFFER, offset, attribute.bytes.size(), attribute.bytes.data());
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, attribute.components, attribute.type, GL_TRUE, 0, reinterpret_cast<void*>(offset));
    offset += attribute.bytes.size();
  }
}

}  // namespace

void Geometry::Upload(const MeshData& mesh, uint64_t layout) {
  if (sets_[current_].layout) current_ = 1 - current_;
  Set& set = sets_[current_];
  // The places come first among the attributes and the normals next, so their offsets are as they were; the sub-meshes'
  // starts are too, as the upload before this one, into the other set, was of the same layout.
  if (set.layout && set.written == layout && set.places == mesh.vertices.size() && set.normals == mesh.normals.size()) {
    const std::span<const std::byte> places = BytesOf(mesh.vertices), normals = BytesOf(mesh.normals);
    glBindBuffer(GL_ARRAY_BUFFER, set.vertices.Name());
    glBufferSubData(GL_ARRAY_BUFFER, 0, places.size(), places.data());
    if (!normals.empty()) glBufferSubData(GL_ARRAY_BUFFER, places.size(), normals.size(), normals.data());
    return;
  }
  set.written = layout;
  set.places = mesh.vertices.size();
  set.normals = mesh.normals.size();
  if (!set.layout) {
    // A mesh made in the place of one that went, such as a performer's reopened, takes its storages where their
    // lengths are the same: written in place, as an upload again is, they cost no allocation.
    set.layout = Handle(Kind::VertexArray);
    set.vertices = SpareOrNew(AttributeBytes(mesh), set.vertexBytes);
    set.indexes = SpareOrNew(IndexBytes(mesh), set.indexBytes);
  }
  glBindVertexArray(set.layout.Name());
  glBindBuffer(GL_ARRAY_BUFFER, set.vertices.Name());
  UploadAttributes(mesh, set.vertexBytes);

  starts_.assign(1, 0);
  for (const auto& indexes : mesh.subMeshes) starts_.push_back(starts_.back() + indexes.size());
  // Each sub-mesh straight into its place, rather than all joined in memory first.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, set.indexes.Name());
  Reserve(GL_ELEMENT_ARRAY_BUFFER, set.indexBytes, starts_.back() * sizeof(uint32_t));
  for (size_t i = 0; i < mesh.subMeshes.size(); ++i) {
    const std::span<const std::byte> bytes = BytesOf(mesh.subMeshes[i]);
    if (!bytes.empty())
      glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, starts_[i] * sizeof(uint32_t), bytes.size(), bytes.data());
  }
}

void Geometry::GiveBack() {
  for (Set& set : sets_) {
    KeepSpareBuffer(std::move(set.vertices), set.vertexBytes);
    KeepSpareBuffer(std::move(set.indexes), set.indexBytes);
  }
  *this = {};
}

void Geometry::Draw(size_t subMesh) const {
  glBindVertexArray(sets_[current_].layout.Name());
  glDrawElements(GL_TRIANGLES, starts_.at(subMesh + 1) - starts_[subMesh], GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(starts_[subMesh] * sizeof(uint32_t)));
}

}  // namespace quorva::gl
