/*
 * Converts values to and from JSON, part by part for the maths types and through a table of
 * type-erased calls for lists. Vectors, rectangles, rotations and colours can be read from an
 * object, where parts that are not named keep their value, or from an array in a fixed order.
 * Larger types build on the codecs of smaller ones, and nested members and list elements are read
 * within the context under their key or index. A failed read may leave a list partly filled, but
 * leaves a curve as it was.
 */
#include "platform/reflect/codec.h"

#include <cstddef>

namespace quorva {
namespace {

using Part = std::pair<const char*, float*>;

/// Reads a list of at least `required` numbers, or an object that names any of them.
void ReadParts(std::initializer_list<Part> parts, const Json& json, std::size_t required) {
  if (json.IsObject()) {
    for (const auto& [name, part] : parts) {
      if (const Json* const member = json.Find(name)) *part = member->AsFloat();
    }
    return;
  }
  const Json::Array& items = json.AsArray();
  // With three of four parts required, three or four numbers pass, and two or five fail before
  // anything is written. Parts beyond the numbers given keep their value.
  if (items.size() < required || items.size() > parts.size()) {
    Fail("expected {} numbers, found {}", parts.size(), items.size());
  }
  for (std::size_t i = 0; i < items.size(); ++i) *parts.begin()[i].second = items[i].AsFloat();
}

template <class T>
void ReadMember(T& value, const Json& object, std::string_view key, ReadContext& context) {
  // Unlike ReadParts, this does not test whether the key is there, but hands ReadValue whatever
  // the lookup gives.
  object.AsObject();
  context.Within(key, [&] { ReadValue(value, object[key], context); });
}

}  // namespace

void Codec<bool>::Read(bool& value, const Json& json, ReadContext&) { value = json.AsBool(); }
Json Codec<bool>::Write(const bool& value) { return value; }

void Codec<float>::Read(float& value, const Json& json, ReadContext&) { value = json.AsFloat(); }
Json Codec<float>::Write(const float& value) { return value; }

void Codec<double>::Read(double& value, const Json& json, ReadContext&) { value = json.AsDouble(); }
Json Codec<double>::Write(const double& value) { return value; }

void Codec<std::string>::Read(std::string& value, const Json& json, ReadContext&) { value = json.AsString(); }
Json Codec<std::string>::Write(const std::string& value) { return value; }

void Codec<Json>::Read(Json& value, const Json& json, ReadContext&) { value = json; }
Json Codec<Json>::Write(const Json& value) { return value; }

void Codec<Vec2>::Read(Vec2& v, const Json& json, ReadContext&) { ReadParts({{"x", &v.x}, {"y", &v.y}}, json, 2); }
Json Codec<Vec2>::Write(const Vec2& v) { return Json::Object({{"x", v.x}, {"y", v.y}}); }

void Codec<Vec2i>::Read(Vec2i& v, const Json& json, ReadContext& context) {
  // Starting from the current value lets an object that names only one coordinate keep the other.
  Vec2 real(v);
  Codec<Vec2>::Read(real, json, context);
  v = {RoundToInt(real.x), RoundToInt(real.y)};
}
Json Codec<Vec2i>::Write(const Vec2i& v) { return Json::Object({{"x", v.x}, {"y", v.y}}); }

void Codec<Vec3>::Read(Vec3& v, const Json& json, ReadContext&) {
  ReadParts({{"x", &v.x}, {"y", &v.y}, {"z", &v.z}}, json, 3);
}
// Each longer vector extends the shorter one: x and y come from Vec2, z is added here, and Vec4
// adds w.
Json Codec<Vec3>::Write(const Vec3& v) { return Codec<Vec2>::Write(Vec2(v)).Set("z", v.z); }

void Codec<Vec4>::Read(Vec4& v, const Json& json, ReadContext&) {
  ReadParts({{"x", &v.x}, {"y", &v.y}, {"z", &v.z}, {"w", &v.w}}, json, 4);
}
Json Codec<Vec4>::Write(const Vec4& v) { return Codec<Vec3>::Write(Vec3(v)).Set("w", v.w); }

void Codec<Rect>::Read(Rect& r, const Json& json, ReadContext&) {
  ReadParts({{"x", &r.x}, {"y", &r.y}, {"width", &r.width}, {"height", &r.height}}, json, 4);
}
Json Codec<Rect>::Write(const Rect& r) {
  return Codec<Vec2>::Write(r.Min()).Set("width", r.width).Set("height", r.height);
}

void Codec<Quat>::Read(Quat& q, const Json& json, ReadContext&) {
  ReadParts({{"x", &q.x}, {"y", &q.y}, {"z", &q.z}, {"w", &q.w}}, json, 3);
  // Three numbers are angles that ReadParts has just parked in x, y and z, so [0, 90, 0] becomes
  // Euler(0, 90, 0). Four numbers, or an object, are taken as the quaternion's components and are
  // not normalised here.
  if (json.IsArray() && json.AsArray().size() == 3) q = Euler(q.x, q.y, q.z);
}
Json Codec<Quat>::Write(const Quat& q) { return Codec<Vec4>::Write(ToXYZW(q)); }

void Codec<Color>::Read(Color& c, const Json& json, ReadContext&) {
  // Alpha is the optional part: three numbers leave it as it was.
  if (!json.IsString()) return ReadParts({{"r", &c.r}, {"g", &c.g}, {"b", &c.b}, {"a", &c.a}}, json, 3);
  const std::optional<Color> parsed = Color::Parse(json.AsString());
  if (!parsed) Fail("\"{}\" is not a colour", json.AsString());
  // Assigned only after parsing has succeeded, so a bad string leaves the old colour.
  c = *parsed;
}
Json Codec<Color>::Write(const Color& c) { return Json::Object({{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}}); }

void Codec<Color32>::Read(Color32& c, const Json& json, ReadContext& context) {
  // Numbers are on a scale of 0 to 255, so the current colour is scaled up first; channels that
  // the JSON leaves out then survive the trip back unchanged.
  Color channels = c.ToColor() * 255;
  Codec<Color>::Read(channels, json, context);
  // A number is scaled down again, 51 to 0.2, but a parsed string has replaced every channel with
  // a colour that needs no scaling.
  c = Color32::From(json.IsString() ? channels : channels * (1 / 255.0f));
}
Json Codec<Color32>::Write(const Color32& c) { return Json::Object({{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}}); }

void Codec<Pose>::Read(Pose& pose, const Json& json, ReadContext& context) {
  ReadMember(pose.position, json, "position", context);
  ReadMember(pose.rotation, json, "rotation", context);
}
Json Codec<Pose>::Write(const Pose& pose) {
  return Json::Object(
      {{"position", Codec<Vec3>::Write(pose.position)}, {"rotation", Codec<Quat>::Write(pose.rotation)}});
}

void Codec<Bounds>::Read(Bounds& bounds, const Json& json, ReadContext& context) {
  ReadMember(bounds.center, json, "center", context);
  ReadMember(bounds.size, json, "size", context);
}
Json Codec<Bounds>::Write(const Bounds& bounds) {
  return Json::Object({{"center", Codec<Vec3>::Write(bounds.center)}, {"size", Codec<Vec3>::Write(bounds.size)}});
}

void Codec<Curve>::Read(Curve& curve, const Json& json, ReadContext&) {
  // The keys are collected aside, so a failure halfway leaves the curve untouched.
  std::vector<Keyframe> keys;
  for (const Json& item : json.AsArray()) {
    Keyframe& key = keys.emplace_back();
    // In an array, time and value are required and the tangents may follow: [0, 1] leaves both
    // tangents at the defaults of a new key.
    ReadParts(
        {{"time", &key.time}, {"value", &key.value}, {"inTangent", &key.inTangent}, {"outTangent", &key.outTangent}},
        item, 2);
  }
  curve = Curve(std::move(keys));
}
Json Codec<Curve>::Write(const Curve& curve) {
  Json::Array keys;
  // The order must match the one in which Read lists the parts, because an array carries no names.
  for (const Keyframe& key : curve.Keys())
    keys.push_back(Json::Array{key.time, key.value, key.inTangent, key.outTangent});
  return keys;
}

// This type packs its elements as bits, so there is no bool in the list to read into. Each goes
// through a local variable instead, and the list's growing size serves as the index.
void Codec<std::vector<bool>>::Read(std::vector<bool>& list, const Json& json, ReadContext& context) {
  list.clear();
  for (const Json& item : json.AsArray()) {
    bool value = false;
    context.Within(list.size(), [&] { ReadValue(value, item, context); });
    list.push_back(value);
  }
}
Json Codec<std::vector<bool>>::Write(const std::vector<bool>& list) {
  Json::Array items;
  for (const bool value : list) items.push_back(Codec<bool>::Write(value));
  return items;
}

namespace detail {

void* ElementOf(const void* list, std::size_t index, const ListType& type) {
  // The stride is in bytes: with a stride of 12, element 3 begins 36 bytes in.
  return static_cast<std::byte*>(type.data(list)) + index * type.stride;
}

// Each element is read in place, after those before it; if one fails, the list keeps only those before it, as it
// would had each been read aside and then added.
void ReadList(void* list, const Json& json, ReadContext& context, const ListType& type) {
  // Emptied before the JSON is looked at, so a value that is not an array also leaves the list
  // empty, and no old element shows through where an object names only some parts.
  type.truncate(list, 0);
  const Json::Array& items = json.AsArray();
  // All the elements are made at once, with no function to fill them, and the loop then reads into
  // each.
  type.replace(list, items.size(), nullptr, nullptr);
  for (std::size_t index = 0; index < items.size(); ++index) {
    try {
      context.Within(index, [&] { type.element.read(ElementOf(list, index, type), items[index], context); });
    } catch (...) {
      // If the item at index 2 of 5 fails, elements 0 and 1 stay, and the error goes on to the
      // caller.
      type.truncate(list, index);
      throw;
    }
  }
}

Json WriteList(const void* list, const ListType& type) {
  Json::Array items;
  const std::size_t size = type.size(list);
  items.reserve(size);
  for (std::size_t i = 0; i < size; ++i) items.push_back(type.element.write(ElementOf(list, i, type)));
  return items;
}

// Into new elements, which replace the old only once all are copied: `from` may be `to`, or hold it.
void CopyList(void* to, const void* from, const RefMap& counterparts, const ListType& type) {
  // The fill function below captures nothing, so all it needs travels through one untyped pointer
  // to this struct. The struct lives on the stack and is valid only during the call to replace.
  struct Copying {
    const void* from;
    const RefMap& counterparts;
    const ListType& type;
  } const copying{from, counterparts, type};
  type.replace(
      to, type.size(from),
      [](void* elements, const void* state) {
        const Copying& copying = *static_cast<const Copying*>(state);
        const std::size_t size = copying.type.size(copying.from);
        for (std::size_t i = 0; i < size; ++i) {
          // The target address is worked out by hand, since the new elements are a bare block and
          // not yet the list's own; ElementOf still finds the old ones.
          copying.type.element.copy(static_cast<std::byte*>(elements) + i * copying.type.stride,
                                    ElementOf(copying.from, i, copying.type), copying.counterparts);
        }
      },
      &copying);
}

}  // namespace detail

}  // namespace quorva
