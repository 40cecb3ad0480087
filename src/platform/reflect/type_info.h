#pragma once

#include <map>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/base/object.h"
#include "platform/reflect/json.h"
#include "platform/reflect/read_context.h"
#include "platform/reflect/value.h"

namespace quorva {

/// From the things of an original to their counterparts in its copy.
using RefMap = std::map<ObjectId, Ref<Object>>;

/// What can be done with a field of one type, given only its address.
struct FieldType {
  const std::type_info& type;
  void (*read)(void* field, const Json& json, ReadContext& context);
  Json (*write)(const void* field);
  void (*copy)(void* to, const void* from, const RefMap& counterparts);
  void (*release)(void* field);
};

struct FieldInfo {
  std::string_view name;
  const FieldType& type;
  void* (*address)(void* object);
};

struct MethodInfo {
  std::string_view name;
  std::size_t arity;

  /// False, without calling, if the arguments do not fit. `widen` lets an int stand for a float or an enumerator.
  bool (*call)(void* object, Arguments arguments, bool widen);
};

/// A class's description as a run-time table. It lives for ever.
struct TypeInfo {
  std::string_view name;
  const std::type_info* type = nullptr;
  const TypeInfo* base = nullptr;
  std::vector<FieldInfo> fields;  ///< Its own, without the base's; likewise `methods`.
  std::vector<MethodInfo> methods;
  void* (*toBase)(void* object) = nullptr;
  void* (*create)() = nullptr;  ///< Null for a class that cannot be made without arguments.
  void (*afterLoad)(void* object) = nullptr;

  /// What a base class has found out about this one at compile time, with a public `template <class T> TraitsOf()`.
  unsigned traits = 0;

  bool DerivesFrom(const std::type_info& other) const;

  /// A new instance, as its described base class `Base`. Throws if it is none, or cannot be made.
  template <class Base>
  std::unique_ptr<Base> Create() const {
    return std::unique_ptr<Base>(static_cast<Base*>(CreateAs(typeid(Base))));
  }

 private:
  void* CreateAs(const std::type_info& wanted) const;
};

namespace detail {

/// For "platform/reflect/type_builder.h": out of line, so that a field or a method that a description lists costs a
/// call there, not a copy of the vector's growth. A field's trailing underscore is left out of its name.
void AddField(TypeInfo& info, std::string_view name, const FieldType& type, void* (*address)(void* object));
void AddMethod(TypeInfo& info, const MethodInfo& method);

}  // namespace detail

/// Makes a class known by its name. Harmless twice; two classes of one name throw.
void RegisterType(const TypeInfo& type);

/// Null if not registered.
const TypeInfo* FindType(std::string_view name);
const TypeInfo* FindType(const std::type_info& type);

/// Throw if not registered.
const TypeInfo& TypeOf(std::string_view name);
const TypeInfo& TypeOf(const std::type_info& type);

/// A described object seen through its table: a view, for use within the current call.
class Reflected final {
 public:
  Reflected(void* address, const TypeInfo& type) : address_(address), type_(type) {}

  /// Sees a polymorphic object as the class that it really is, which must be registered.
  template <class T>
  static Reflected Of(T& object) {
    return {const_cast<void*>(dynamic_cast<const void*>(&object)), TypeOf(typeid(object))};
  }

  const TypeInfo& Type() const { return type_; }

  /// Missing keys keep their values and unknown keys are ignored. Ends with `AfterLoad`.
  void Read(const Json& json, ReadContext& context) const;

  /// In declaration order, the base's fields first.
  Json Write() const;

  /// Copies every field of `source` that this class has under the same name and type. Records are copied deeply,
  /// assets are shared, and `Ref`s go through `counterparts`. The caller runs `AfterLoad` when all is in place.
  void CopyFrom(Reflected source, const RefMap& counterparts = {}) const;
  void AfterLoad() const;

  /// Empties every described field that is not a plain number or flag.
  void Release() const;

  /// Null if there is no field of that name and type.
  template <class T>
  T* FindField(std::string_view name) const {
    return static_cast<T*>(FindField(name, typeid(T)));
  }

  /// Calls the method that fits the arguments best; one without parameters ignores them. False if there is none.
  bool Call(std::string_view method, Arguments arguments = {}) const;

 private:
  Reflected Base() const { return {type_.toBase(address_), *type_.base}; }
  void* FindField(std::string_view name, const std::type_info& type) const;
  bool CallFitting(std::string_view method, Arguments arguments, bool widen) const;
  template <class Visit>
  void ForEachField(const Visit& visit) const;

  void* address_;
  const TypeInfo& type_;
};

}  // namespace quorva
