/*
 * Keeps the bone hierarchy and groups a model's surfaces by finish. Parents are stored as indices
 * into one list and looked up by name when a bone is added, so a parent must be added before its
 * children.
 */
#include "samples/models/model.h"

#include <algorithm>

namespace quorva::samples {

int Skeleton::Add(std::string name, std::string_view parent, Vec3 position) {
  bones_.push_back({std::move(name), bones_.empty() ? -1 : IndexOf(parent), position});
  return static_cast<int>(bones_.size()) - 1;
}

int Skeleton::Find(std::string_view name) const {
  const auto found = std::ranges::find(bones_, name, &Bone::name);
  return found == bones_.end() ? -1 : static_cast<int>(found - bones_.begin());
}

int Skeleton::IndexOf(std::string_view name) const {
  const int index = Find(name);
  if (index < 0) Fail("the skeleton has no bone \"{}\"", name);
  return index;
}

// Plain subtraction is enough because no bone is turned at rest.
Vec3 Skeleton::LocalPosition(int bone) const {
  const int parent = bones_[bone].parent;
  return bones_[bone].position - (parent < 0 ? Vec3() : bones_[parent].position);
}

std::string Skeleton::Path(int bone) const {
  const int parent = bones_[bone].parent;
  return parent < 0 ? bones_[bone].name : Path(parent) + "/" + bones_[bone].name;
}

void Model::Add(const Finish& finish, const Surface& surface) {
  // On a repeated name the first finish stays; the new one's colour and texture are ignored.
  const auto same = std::ranges::find_if(pieces, [&](const Piece& piece) { return piece.finish.name == finish.name; });
  if (same == pieces.end()) {
    pieces.push_back({finish, surface});
  } else {
    same->surface.Append(surface);
  }
}

}  // namespace quorva::samples
