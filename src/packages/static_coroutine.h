#pragma once

#include <string_view>

#include "core/behaviour/scene_singleton.h"
#include "platform/scene/behaviour.h"

namespace quorva::packages {

/// Runs the tasks of library code that has no component of its own. A `core::Singleton`: `Instance` is made when
/// there is none.
class StaticCoroutine final : public core::Singleton<StaticCoroutine> {
 public:
  static constexpr std::string_view objName = "[Static Coroutine]";
  static constexpr std::string_view kFullName = objName;

  static void Run(Task task) { Instance()->StartTask(std::move(task)); }

 private:
  QUORVA_DESCRIBE(StaticCoroutine, core::Singleton<StaticCoroutine>);
};

}  // namespace quorva::packages
