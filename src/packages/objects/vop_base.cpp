/*
 * Holds the identity of a package object and the defaults that its subclasses build on: where its
 * file lies, which extension its type has, and how it loads over frames. The type comes from the
 * virtual `Type()`, so one table serves all subclasses.
 */
#include "packages/objects/vop_base.h"

namespace quorva::packages {

// An empty `path` makes `LoadPath` fall back to the package folder joined with the file name.
VOPBase::VOPBase(IQEL& qel, const VOPJsonInfo& info, std::filesystem::path path)
    : mParent(&qel), mId(info.vopID), mName(info.vopFileName), mVersion(info.vopVer), mPath(std::move(path)) {}

std::string_view VOPBase::GetExtension() const {
  static constexpr std::pair<VOPType, std::string_view> kExtensions[] = {{VOPType::Content, ".prefab"},
                                                                         {VOPType::Scene, ".unity"},
                                                                         {VOPType::Avatar, ".vop"},
                                                                         {VOPType::ScriptableObject, ".asset"},
                                                                         {VOPType::QuorvaARAnimal, ".asset"},
                                                                         {VOPType::Texture, ".jpg"},
                                                                         {VOPType::Material, ".mat"},
                                                                         {VOPType::Animator, ".controller"},
                                                                         {VOPType::AnimationClip, ".anim"},
                                                                         {VOPType::Audio, ".wav"},
                                                                         {VOPType::MetaData, ".map"},
                                                                         {VOPType::Assembly, ".dll"},
                                                                         {VOPType::Video, ".mp4"},
                                                                         {VOPType::TextureRaw, ".jpg"}};
  for (const auto& [type, extension] : kExtensions) {
    if (type == Type()) return extension;
  }
  // Reached by types without a row, such as `Miscellaneous`; they get this word, not an empty
  // text.
  return "null";
}

Task VOPBase::CoLoad() {
  // A virtual call, so the subclass's own load runs here, as for scenes and materials, whose rules
  // choose this path.
  Load();
  co_await NextFrame();
}

IQEL& VOPBase::GetQEL() const {
  // `GetPath` comes through here too, so a blank object fails on it instead of following a null
  // pointer.
  if (!mParent) Fail("a blank object has no package");
  return *mParent;
}

}  // namespace quorva::packages
