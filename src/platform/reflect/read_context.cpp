#include "platform/reflect/read_context.h"

namespace quorva {

Ref<Object> ReadContext::FindObject(std::string_view path, bool (*)(Object&)) {
  Fail("\"{}\": only a scene or a template can refer to a scene object", path);
}

void ReadContext::Enter(std::string_view key) { place_.append(place_.empty() ? "" : ".").append(key); }
void ReadContext::Enter(std::size_t index) { place_ += fmt::format("[{}]", index); }

}  // namespace quorva
