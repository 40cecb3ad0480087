#include "core/logging/dev_tool.h"

#include "core/logging/server_type.h"
#include "platform/base/text.h"
#include "platform/ui/event_system.h"

namespace quorva::core::DevTool {
namespace {

template <class Matches>
Ref<Transform> FindBreadthFirst(Ref<Transform> start, Matches matches) {
  std::vector<Ref<Transform>> queue{start};
  for (std::size_t next = 0; next < queue.size(); ++next) {
    const Ref<Transform> node = queue[next];
    if (matches(node->Name())) return node;
    for (int i = 0; i < node->ChildCount(); ++i) queue.push_back(node->Child(i));
  }
  return nullptr;
}

}  // namespace

void detail::LogFunction::Write(std::string_view category, fmt::string_view format, fmt::format_args args) const {
  if (IsLoggingOn() && IsLogged(level_))
    WriteLog(level_, fmt::format("== [{}{}] {} ", prefix_, category, fmt::vformat(format, args)));
}

bool IsPointerOverUIObject(Vec2 touchPos) { return EventSystem::Get().IsOverUi(touchPos); }

Ref<Transform> FindDeepChildByEqual(Ref<Transform> aParent, std::string_view aName) {
  return FindBreadthFirst(aParent, [aName](const std::string& name) { return name == aName; });
}

Ref<Transform> FindDeepChildByContain(Ref<Transform> aParent, std::string_view aName) {
  return FindBreadthFirst(aParent,
                          [piece = ToLower(aName)](const std::string& name) { return Contains(ToLower(name), piece); });
}

}  // namespace quorva::core::DevTool
