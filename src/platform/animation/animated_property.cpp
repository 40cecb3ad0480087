/*
 * Finds what an animation curve drives and wraps it in two functions that read and write it as
 * four numbers. Find resolves the path to a transform, then looks at the fields of a component if
 * the curve names one, and otherwise at the object's own properties, blend shapes and material
 * values. Each way ends in Bind, which takes the value type from the getter and converts with Pack
 * and Unpack. The search is done once, while values are fetched from the target at each call.
 */
#include "platform/animation/animated_property.h"

#include "platform/base/text.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace quorva {
namespace {

using Found = std::optional<AnimatedProperty>;

Vec4 Pack(float value) { return {value, 0, 0, 0}; }
Vec4 Pack(Vec2 value) { return {value, 0, 0}; }
Vec4 Pack(Vec3 value) { return {value, 0}; }
Vec4 Pack(Vec4 value) { return value; }
Vec4 Pack(Quat value) { return ToXYZW(value); }
Vec4 Pack(Color value) { return value.ToVec4(); }

// Interpolated numbers need not fit the type. A bool is true from 0.5 on, an int is rounded, so
// that 1.7 gives 2, and a quaternion is brought back to length one, which cubic interpolation does
// not keep.
template <class T>
T Unpack(Vec4 v) {
  if constexpr (std::is_same_v<T, bool>) {
    return v.x >= 0.5f;
  } else if constexpr (std::is_same_v<T, int>) {
    return RoundToInt(v.x);
  } else if constexpr (std::is_same_v<T, float>) {
    return v.x;
  } else if constexpr (std::is_same_v<T, Quat>) {
    return Normalized(QuatXYZW(v.x, v.y, v.z, v.w));
  } else if constexpr (std::is_same_v<T, Color>) {
    return {v.x, v.y, v.z, v.w};
  } else {
    return T(v);
  }
}

/// `get` and `set` take the target first.
template <class Target>
AnimatedProperty Bind(Ref<Target> target, auto get, auto set) {
  using T = decltype(std::invoke(get, *target));
  // T is exactly what the getter returns, so a getter must return a value: a reference type would
  // match none of the cases in Unpack.
  return {target, [=] { return Pack(std::invoke(get, *target)); },
          [=](Vec4 value) { std::invoke(set, *target, Unpack<T>(value)); }, std::is_same_v<T, Quat>};
}

template <class T>
Found FindField(Ref<Component> component, const std::string& name) {
  if (!component->Reflect().FindField<T>(name)) return std::nullopt;
  const auto get = [name](Component& self) { return *self.Reflect().FindField<T>(name); };
  // A setter method is preferred to the bare field: for "fillAmount" it is "SetFillAmount".
  const auto set = [name, setter = "Set" + ToUpper(name.substr(0, 1)) + name.substr(1)](Component& self, T value) {
    const Reflected reflected = self.Reflect();
    const Value argument = value;
    if (reflected.Call(setter, std::span(&argument, 1))) return;
    // Without a setter the field is written directly, and AfterLoad runs only if the value
    // changed, so a curve that stands still does not repeat that work.
    if (std::exchange(*reflected.FindField<T>(name), value) != value) reflected.AfterLoad();
  };
  return Bind(component, get, set);
}

Found FindOnComponent(const Transform& object, const AnimationCurve& curve) {
  const TypeInfo* const type = FindType(curve.component);
  for (const Ref<Component> component : object.GetComponents()) {
    // Components of a derived type match too. A type name that is not known matches none.
    if (!type || !component->Type().DerivesFrom(*type->type)) continue;
    // The curve does not tell the type of its field, so the supported ones are tried in turn. If
    // none fits, the next matching component gets its chance.
    for (const auto find : {FindField<float>, FindField<bool>, FindField<int>, FindField<Vec2>, FindField<Vec3>,
                            FindField<Vec4>, FindField<Color>}) {
      if (Found found = find(component, curve.property)) return found;
    }
  }
  return std::nullopt;
}

Found FindBlendShape(Ref<SkinnedMeshRenderer> renderer, const std::string& name) {
  // The index is looked up once, so it belongs to the mesh the renderer has at this moment. A
  // missing renderer, mesh or shape gives -1 and no property.
  const int index = renderer && renderer->sharedMesh ? renderer->sharedMesh->BlendShapeIndex(name) : -1;
  if (index < 0) return std::nullopt;
  return Bind(
      renderer, [index](SkinnedMeshRenderer& self) { return self.BlendShapeWeight(index); },
      [index](SkinnedMeshRenderer& self, float weight) { self.SetBlendShapeWeight(index, weight); });
}

/// Drives the renderer's own copies of all its materials, whichever they are at the time.
template <class T>
Found FindMaterialValue(Ref<Renderer> renderer, const std::string& name, T (ShaderValues::*get)(std::string_view) const,
                        void (ShaderValues::*set)(const std::string&, T)) {
  if (!renderer) return std::nullopt;
  // The name is not checked, so any name is bound as long as there is a renderer. Reading uses the
  // shared material, or gives T() without one.
  return Bind(
      renderer, [=](Renderer& self) { return self.SharedMaterial() ? (*self.SharedMaterial().*get)(name) : T(); },
      [=](Renderer& self, T value) {
        for (const AssetRef<Material>& material : self.OwnMaterials()) {
          if (material) (*material.*set)(name, value);
        }
      });
}

Found FindOnObject(Ref<Transform> object, const std::string& property) {
  if (property == "localPosition") return Bind(object, &Transform::LocalPosition, &Transform::SetLocalPosition);
  if (property == "localScale") return Bind(object, &Transform::LocalScale, &Transform::SetLocalScale);
  // Both names bind to the quaternion, so whoever plays a curve of Euler angles must convert its
  // values before writing them.
  if (property == "localRotation" || property == "localEulerAngles") {
    return Bind(object, &Transform::LocalRotation, &Transform::SetLocalRotation);
  }
  if (property == "active") return Bind(object->Owner(), &SceneObject::ActiveSelf, &SceneObject::SetActive);

  // "blendShape.Smile" splits after its first dot into "blendShape." and "Smile". Without a dot,
  // npos + 1 wraps to 0, so the kind is empty and nothing is found.
  const std::string kind = property.substr(0, property.find('.') + 1);
  const std::string name = property.substr(kind.size());
  const Ref<Renderer> renderer = object->GetComponent<Renderer>();
  if (kind == "blendShape.") return FindBlendShape(renderer.As<SkinnedMeshRenderer>(), name);
  if (kind == "materialFloat.") return FindMaterialValue(renderer, name, &Material::GetFloat, &Material::SetFloat);
  if (kind == "materialColor.") return FindMaterialValue(renderer, name, &Material::GetColor, &Material::SetColor);
  return std::nullopt;
}

}  // namespace

std::optional<AnimatedProperty> AnimatedProperty::Find(const Transform& root, const AnimationCurve& curve) {
  // An empty path means the root itself.
  const Ref<Transform> object = curve.path.empty() ? root.GetTransform() : root.Find(curve.path);
  if (!object) return std::nullopt;
  return curve.component.empty() ? FindOnObject(object, curve.property) : FindOnComponent(*object, curve);
}

}  // namespace quorva
