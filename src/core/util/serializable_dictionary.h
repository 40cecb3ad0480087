#pragma once

#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/base/ordered_map.h"

namespace quorva::core {

/// A map that packages store as two lists: {"keys": [...], "values": [...]}.
template <class TKey, class TValue>
class SerializableDictionary final : public OrderedMap<TKey, TValue> {
 public:
  using OrderedMap<TKey, TValue>::OrderedMap;

  /// A new map from the lists as they were last loaded or stored, without the changes since.
  SerializableDictionary Cloning() const {
    SerializableDictionary clone = *this;
    clone.OnAfterDeserialize();
    return clone;
  }

  void OnBeforeSerialize() {
    keys.clear();
    values.clear();
    for (const auto& [key, value] : *this) {
      keys.push_back(key);
      values.push_back(value);
    }
  }

  /// Throws if the lists differ in length, or at a repeated key.
  void OnAfterDeserialize() {
    this->clear();
    if (keys.size() != values.size()) {
      Fail(
          "there are {} keys and {} values after deserialization. Make sure that both key and value types are "
          "serializable.",
          keys.size(), values.size());
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (!this->TryAdd(keys[i], values[i])) Fail("key {} repeats an earlier one", i);
    }
  }

  std::vector<TKey> keys;
  std::vector<TValue> values;
};

/// Enumerators compare as their numbers, so the ordinary map serves.
template <class TKey, class TValue>
requires std::is_enum_v<TKey>
using EnumDictionary = OrderedMap<TKey, TValue>;

}  // namespace quorva::core

template <class TKey, class TValue>
struct quorva::Codec<quorva::core::SerializableDictionary<TKey, TValue>> {
  using Map = core::SerializableDictionary<TKey, TValue>;

  static void Read(Map& map, const Json& json, ReadContext& context) {
    if (!json.AsObject().empty() && !json.Find("keys")) Fail("expected \"keys\" and \"values\"");
    context.Within("keys", [&] { ReadValue(map.keys, json["keys"], context); });
    context.Within("values", [&] { ReadValue(map.values, json["values"], context); });
    map.OnAfterDeserialize();
  }
  static Json Write(Map map) {
    map.OnBeforeSerialize();
    return Json::Object({{"keys", Codec<std::vector<TKey>>::Write(map.keys)},
                         {"values", Codec<std::vector<TValue>>::Write(map.values)}});
  }
  static void Copy(Map& to, const Map& from, const RefMap& counterparts) {
    Codec<OrderedMap<TKey, TValue>>::Copy(to, from, counterparts);
    to.OnBeforeSerialize();
  }
};
