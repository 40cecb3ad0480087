/*
 * Keeps a process-wide table of class descriptions and uses them to create, read, write, copy and
 * call objects known only by address. `RegisterType` fills two indexes, by name and by C++ type,
 * from which `FindType` and `TypeOf` answer. A description lists only its own fields and methods,
 * so the `Reflected` operations walk the chain of bases, with `toBase` adjusting the address at
 * each step.
 */
#include "platform/reflect/type_info.h"

#include <typeindex>
#include <unordered_map>

namespace quorva {
namespace {

struct Registry {
  std::unordered_map<std::string_view, const TypeInfo*> byName;
  std::unordered_map<std::type_index, const TypeInfo*> byType;
};

Registry& TheRegistry() {
  // Built on first use, so static initialisers may register in any order, and never deleted, so
  // look-ups still work while other statics are destroyed.
  static Registry* const registry = new Registry;
  return *registry;
}

const TypeInfo* Lookup(const auto& map, const auto& key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : found->second;
}

}  // namespace

namespace detail {

void AddField(TypeInfo& info, std::string_view name, const FieldType& type, void* (*address)(void* object)) {
  // Drops one underscore at most: "speed_" becomes "speed". The view still points at the caller's
  // characters, which must outlive `info`.
  if (name.ends_with('_')) name.remove_suffix(1);
  info.fields.push_back({name, type, address});
}

void AddMethod(TypeInfo& info, const MethodInfo& method) { info.methods.push_back(method); }

}  // namespace detail

bool TypeInfo::DerivesFrom(const std::type_info& other) const {
  return *type == other || (base && base->DerivesFrom(other));
}

void* TypeInfo::CreateAs(const std::type_info& wanted) const {
  if (!DerivesFrom(wanted)) Fail("{} is not a kind of {}", name, SimpleName(wanted));
  if (!create) Fail("{} cannot be created by itself", name);
  void* object = create();
  // A base part may lie at another address within the object, so the pointer is converted level by
  // level. The check above ensures that `wanted` is met before `base` runs out.
  for (const TypeInfo* level = this; *level->type != wanted; level = level->base) object = level->toBase(object);
  return object;
}

void RegisterType(const TypeInfo& type) {
  // An existing entry is kept and returned, so registering the same description again finds
  // itself, while a second class of that name fails before `byType` is touched.
  const TypeInfo* const holder = TheRegistry().byName.try_emplace(type.name, &type).first->second;
  if (holder != &type) Fail("two classes are named {}", type.name);
  TheRegistry().byType.try_emplace(*type.type, &type);
}

const TypeInfo* FindType(std::string_view name) { return Lookup(TheRegistry().byName, name); }
const TypeInfo* FindType(const std::type_info& type) { return Lookup(TheRegistry().byType, std::type_index(type)); }

const TypeInfo& TypeOf(std::string_view name) {
  const TypeInfo* const found = FindType(name);
  if (!found) Fail("unknown class \"{}\"", name);
  return *found;
}

const TypeInfo& TypeOf(const std::type_info& type) {
  const TypeInfo* const found = FindType(type);
  if (!found) Fail("the class {} is not registered", SimpleName(type));
  return *found;
}

template <class Visit>
void Reflected::ForEachField(const Visit& visit) const {
  if (type_.base) Base().ForEachField(visit);
  for (const FieldInfo& field : type_.fields) visit(field, field.address(address_));
}

void Reflected::Read(const Json& json, ReadContext& context) const {
  json.AsObject();
  ForEachField([&](const FieldInfo& field, void* address) {
    const Json* const member = json.Find(field.name);
    if (member) context.Within(field.name, [&] { field.type.read(address, *member, context); });
  });
  AfterLoad();
}

Json Reflected::Write() const {
  Json::Members members;
  ForEachField(
      [&](const FieldInfo& field, void* address) { members.emplace_back(field.name, field.type.write(address)); });
  return members;
}

void Reflected::CopyFrom(Reflected source, const RefMap& counterparts) const {
  // With one description on both sides the field lists match one to one, so the search by name and
  // type is skipped.
  if (&source.type_ == &type_) {
    if (type_.base) Base().CopyFrom(source.Base(), counterparts);
    for (const FieldInfo& field : type_.fields) {
      field.type.copy(field.address(address_), field.address(source.address_), counterparts);
    }
    return;
  }
  source.ForEachField([&](const FieldInfo& field, void* from) {
    if (void* const to = FindField(field.name, field.type.type)) field.type.copy(to, from, counterparts);
  });
}

void Reflected::AfterLoad() const {
  // Only the hook nearest to the object's class runs; a base's hook is not called after it.
  if (type_.afterLoad) return type_.afterLoad(address_);
  if (type_.base) Base().AfterLoad();
}

void Reflected::Release() const {
  ForEachField([](const FieldInfo& field, void* address) { field.type.release(address); });
}

void* Reflected::FindField(std::string_view name, const std::type_info& type) const {
  for (const FieldInfo& field : type_.fields) {
    if (field.name == name && field.type.type == type) return field.address(address_);
  }
  return type_.base ? Base().FindField(name, type) : nullptr;
}

bool Reflected::Call(std::string_view method, Arguments arguments) const {
  // Each pass searches the whole chain before the next begins. For an int argument, a base's
  // method taking an int therefore wins over a derived one taking a float.
  return CallFitting(method, arguments, false) || CallFitting(method, arguments, true) ||
         CallFitting(method, {}, false);
}

bool Reflected::CallFitting(std::string_view method, Arguments arguments, bool widen) const {
  for (const MethodInfo& candidate : type_.methods) {
    const bool matches = candidate.name == method && candidate.arity == arguments.size();
    // An overload that refuses the arguments has not run, so trying the next one is harmless.
    if (matches && candidate.call(address_, arguments, widen)) return true;
  }
  return type_.base && Base().CallFitting(method, arguments, widen);
}

}  // namespace quorva
