/*
 * Searches a transform hierarchy by name in two ways. The single finds test the start node itself
 * and stop at the first hit. The collecting ones begin at the target's children and append to the
 * caller's list, which they do not clear.
 */
#include "core/util/bones.h"

#include <algorithm>

#include "platform/base/text.h"

namespace quorva::core::UtilFunctions {
namespace {

template <class Matches>
Ref<Transform> FindDepthFirst(Ref<Transform> node, const Matches& matches) {
  if (matches(node->Name())) return node;
  for (int i = 0; i < node->ChildCount(); ++i) {
    if (const Ref<Transform> found = FindDepthFirst(node->Child(i), matches)) return found;
  }
  return nullptr;
}

// False means either no match or already listed. RecursiveFindParentBones treats both alike and
// goes on to search below the child.
bool AppendIfNewMatch(Ref<Transform> bone, std::string_view name, std::vector<Ref<Transform>>& list) {
  if (!Contains(bone->Name(), name) || std::ranges::count(list, bone) > 0) return false;
  list.push_back(bone);
  return true;
}

}  // namespace

Ref<Transform> RecursiveFindBone(Ref<Transform> target, std::string_view name) {
  return FindDepthFirst(target, [name](const std::string& own) { return Contains(own, name); });
}

Ref<Transform> RecursiveFindBoneEqual(Ref<Transform> target, std::string_view name) {
  return FindDepthFirst(target, [name](const std::string& own) { return own == name; });
}

void RecursiveFindBones(Ref<Transform> target, std::string_view name, std::vector<Ref<Transform>>& findList) {
  for (const Ref<Transform> child : target->Children()) {
    AppendIfNewMatch(child, name, findList);
    RecursiveFindBones(child, name, findList);
  }
}

void RecursiveFindParentBones(Ref<Transform> target, std::string_view name, std::vector<Ref<Transform>>& findList) {
  for (const Ref<Transform> child : target->Children()) {
    // With the name "Arm", a direct child Arm_L is appended and its child Arm_L_Twist is not
    // looked at. Below an unmatched child the full search takes over, and there nested matches are
    // all taken.
    if (!AppendIfNewMatch(child, name, findList)) RecursiveFindBones(child, name, findList);
  }
}

}  // namespace quorva::core::UtilFunctions
