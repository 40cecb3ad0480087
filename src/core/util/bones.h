#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/transform.h"

namespace quorva::core::UtilFunctions {

/// The first transform, depth first from `target` itself, whose name contains `name`, or equals it.
Ref<Transform> RecursiveFindBone(Ref<Transform> target, std::string_view name);
Ref<Transform> RecursiveFindBoneEqual(Ref<Transform> target, std::string_view name);

/// Appends the descendants whose names contain `name` and that are not listed yet. The second does not look under
/// a direct child that it appends.
void RecursiveFindBones(Ref<Transform> target, std::string_view name, std::vector<Ref<Transform>>& findList);
void RecursiveFindParentBones(Ref<Transform> target, std::string_view name, std::vector<Ref<Transform>>& findList);

}  // namespace quorva::core::UtilFunctions
