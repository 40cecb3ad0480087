/*
 * Supplies the default answers to references, which are refusals, and spells the place used in
 * error texts.
 */
#include "platform/reflect/read_context.h"

#include "platform/reflect/json.h"
#include "platform/reflect/value.h"

namespace quorva {

Ref<Object> ReadContext::FindObject(std::string_view path, bool (*)(Object&)) {
  Fail("\"{}\": only a scene or a template can refer to a scene object", path);
}

Value ReadContext::FindAnyAsset(const Json&) { Fail("only a scene, template or asset file can refer to an asset"); }

// Entering "items", then 2, then "name" gives items[2].name; the first key gets no dot.
void ReadContext::Enter(std::string_view key) { place_.append(place_.empty() ? "" : ".").append(key); }
void ReadContext::Enter(std::size_t index) { place_ += fmt::format("[{}]", index); }

}  // namespace quorva
