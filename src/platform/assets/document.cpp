/*
 * Turns authored JSON into assets. Create picks the class and Fill reads the fields, except that a
 * template goes through TreeReader, which builds its objects first and reads component fields
 * second. While fields are read, the document holds the root and the current object, and
 * FindObject resolves references against them. Assets written inline come back through FindAsset
 * into the same document, so trees can nest.
 */
#include "platform/assets/document.h"

#include <filesystem>

#include "platform/assets/resources.h"
#include "platform/assets/template.h"
#include "platform/reflect/type_builder.h"
#include "platform/scene/layer.h"

namespace quorva {
namespace detail {
namespace {

/// Files can nest in each other, and each level multiplies what lies under it.
constexpr int kMostObjects = 50'000;
// Also bounds how deep the functions that walk a built tree recurse.
constexpr int kDeepestTree = 256;

// Searches depth first, beginning with `under` itself, and goes on below a match, so nested
// objects of the same name are all found.
void CollectNamed(Ref<Transform> under, std::string_view name, std::vector<Ref<Transform>>& found) {
  if (under->Name() == name) found.push_back(under);
  for (int i = 0; i < under->ChildCount(); ++i) CollectNamed(under->Child(i), name, found);
}

/// The one object that the path leads to from a descendant of `root` with the name of its first step.
Ref<Transform> FindUnique(Ref<Transform> root, std::string_view path) {
  const std::size_t slash = path.find('/');
  std::vector<Ref<Transform>> found;
  CollectNamed(root, path.substr(0, slash), found);
  // For "Neck/Head" the search is for "Neck", and "Head" is then looked up from each match. A path
  // without a slash leaves an empty rest, which has to lead to the match itself.
  for (Ref<Transform>& start : found) start = start->Find(slash == path.npos ? "" : path.substr(slash + 1));
  // Dropped before counting, so two objects named "Neck" are no ambiguity if just one of them has
  // a "Head".
  std::erase_if(found, [](Ref<Transform> one) { return !one; });
  if (found.empty()) Fail("there is no object \"{}\"", path);
  if (found.size() > 1) Fail("\"{}\" could be any of {} objects", path, found.size());
  return found.front();
}

// Gives the depth of a new child: 0 without a parent, 1 under the root, 2 under a child of the
// root.
int DepthUnder(Ref<Transform> parent) { return parent ? 1 + DepthUnder(parent->Parent()) : 0; }

/// Counts an object that is about to be made at that depth, as a copy of `tree` if there is one.
void CheckSize(Ref<Transform> tree, int depth, int& count) {
  // The count runs on through the whole file, so many small copies reach the limit just as one
  // large copy does.
  if (depth > kDeepestTree || ++count > kMostObjects) Fail("the tree is too large");
  for (int i = 0; tree && i < tree->ChildCount(); ++i) CheckSize(tree->Child(i), depth + 1, count);
}

}  // namespace

/// Builds a dormant tree in two passes, so that a field can refer to an object further down the file.
class TreeReader final {
 public:
  explicit TreeReader(Document& document) : document_(document) {}

  Ref<SceneObject> Read(const Json& json) {
    // A field may hold another template inline, which a second TreeReader reads with this same
    // document. Putting both values back lets the outer tree go on resolving its own references,
    // after a failure too.
    const ScopeExit restore([this, root = document_.root_, current = document_.current_] {
      document_.root_ = root;
      document_.current_ = current;
    });
    try {
      Build(json, nullptr);
      // Set after Build, when every object and component exists, so that references can point
      // forward in the file.
      document_.root_ = root_->GetTransform();
      ReadFields(json);
    } catch (...) {
      // Children enter the tree as they are made, so destroying the root takes the half-built rest
      // with it.
      DestroyImmediate(root_);
      throw;
    }
    return root_;
  }

 private:
  template <class Visit>
  void ForEach(const Json& object, std::string_view key, Visit visit) {
    if (object[key].IsNull()) return;
    document_.Within(key, [&] {
      std::size_t index = 0;
      for (const Json& item : object[key].AsArray()) document_.Within(index++, [&] { visit(item); });
    });
  }

  template <class T>
  std::optional<T> Member(const Json& object, std::string_view key) {
    std::optional<T> value;
    document_.Within(key, [&] { ReadValue(value, object[key], document_); });
    return value;
  }

  void Build(const Json& json, Ref<Transform> parent) {
    // Called for its check alone; the result is not needed.
    json.AsObject();
    const Ref<SceneObject> object = ObjectFor(json, parent);
    ReadObjectKeys(json, *object);

    // Taken before anything is added, so it lists what the object had from its template and not
    // what this file adds.
    std::vector<Ref<Component>> inherited = object->GetComponents();
    ForEach(json, "components", [&](const Json& entry) {
      const TypeInfo& type = TypeOf(Member<std::string>(entry, "$type").value_or(""));
      const auto same =
          std::ranges::find_if(inherited, [&](Ref<Component> one) { return one && &one->Type() == &type; });
      // A matched component is struck from the list, so each is amended once. With one inherited
      // Light and two Light entries, the first entry amends it and the second adds another. The
      // match is by exact class, not by base class.
      components_.push_back(same == inherited.end() ? object->AddComponent(type) : std::exchange(*same, nullptr));
    });
    ForEach(json, "children", [&](const Json& child) { Build(child, object->GetTransform()); });
  }

  Ref<SceneObject> ObjectFor(const Json& json, Ref<Transform> parent) {
    if (const auto path = Member<std::string>(json, "find")) return FindUnique(parent, *path)->Owner();

    const auto base = Member<AssetRef<Template>>(json, "template");
    // A template gets its root when Fill ends, so one that is still being read has none yet.
    if (base && !(*base)->Root()) Fail("a template cannot start from itself");
    // Runs before the copy is made and counts its whole tree, so a file that multiplies itself
    // through templates stops before it takes the memory.
    CheckSize(base ? (*base)->Root()->GetTransform() : nullptr, DepthUnder(parent), objectCount_);
    // A root without a template is named after its file, "pet" for "models/pet.json"; a "name" key
    // can still replace this.
    const std::string name = parent ? "Object" : std::filesystem::path(document_.path_).stem();
    const Ref<SceneObject> object = base ? (*base)->Root()->CopyDormant() : SceneObject::CreateDormant(name);
    if (parent) {
      object->Enter(parent);
    } else {
      // Kept as soon as it exists, so that Read can destroy it if a later step throws.
      root_ = object;
    }
    return object;
  }

  void ReadObjectKeys(const Json& json, SceneObject& object) {
    if (const auto name = Member<std::string>(json, "name")) object.SetName(*name);
    if (const auto tag = Member<std::string>(json, "tag")) object.SetTag(*tag);
    if (const auto active = Member<bool>(json, "active")) object.SetActive(*active);

    Transform& transform = *object.GetTransform();
    if (const auto position = Member<Vec3>(json, "position")) transform.SetLocalPosition(*position);
    if (const auto rotation = Member<Quat>(json, "rotation")) transform.SetLocalRotation(*rotation);
    if (const auto scale = Member<Vec3>(json, "scale")) transform.SetLocalScale(*scale);

    if (const auto layer = Member<std::string>(json, "layer")) {
      // Reaches the objects that came with a copy. Children listed in this file are built later
      // and take the layer from their parent below, unless they name one.
      for (const auto part : object.GetComponentsInChildren<Transform>(Inactive::Include)) {
        part->Owner()->SetLayer(LayerNamed(*layer));
      }
    } else if (transform.Parent() && !json.Find("template") && !json.Find("find")) {
      object.SetLayer(transform.Parent()->Owner()->Layer());
    }
  }

  void ReadFields(const Json& json) {
    ForEach(json, "components", [&](const Json& entry) {
      // Relies on both passes walking the file in the same order, an object's components before
      // its children. A root with two components and a child with one use indices 0, 1 and 2.
      const Ref<Component> component = components_[nextComponent_++];
      // References that start with "." are resolved from this object.
      document_.current_ = component->GetTransform();
      component->Reflect().Read(entry, document_);
    });
    ForEach(json, "children", [&](const Json& child) { ReadFields(child); });
  }

  Document& document_;
  Ref<SceneObject> root_;
  std::vector<Ref<Component>> components_;  ///< In the order of the file.
  std::size_t nextComponent_ = 0;
  int objectCount_ = 0;
};

AssetRef<Asset> Document::Create(const Json& json, const std::type_info& otherwise) {
  // Must come before the lookup, so that "$type" can name these classes.
  Register<Template, SceneAsset>();
  json.AsObject();
  const TypeInfo& type = json.Find("$type") ? TypeOf(json["$type"].AsString()) : TypeOf(otherwise);
  return std::shared_ptr<Asset>(type.Create<Asset>());
}

void Document::Fill(Asset& asset, const Json& json) {
  if (auto* const tree = dynamic_cast<Template*>(&asset)) {
    // The layers that the file names first are the template's, and go back when it goes or if reading fails; so do
    // those of a template it starts from, for as long as its copy uses them.
    LayerLease layers;
    Ref<SceneObject> root;
    {
      const LayerLease::Scope scope(layers);
      // The tree is complete or has been destroyed by the time this returns, so the template keeps
      // its old root if reading fails.
      root = TreeReader(*this).Read(json);
    }
    for (const auto part : root->GetComponentsInChildren<Transform>(Inactive::Include)) {
      layers.Hold(part->Owner()->Layer());
    }
    return tree->Adopt(root, std::move(layers));
  }
  Reflected::Of(asset).Read(json, *this);
}

AssetRef<Asset> Document::FindAsset(const Json& json, AssetKind wanted) {
  if (json.IsObject()) {
    AssetRef<Asset> asset = Create(json, wanted.type);
    // Checked on the empty asset, before its fields are read.
    if (!wanted.fits(*asset)) Fail("a {} is not a {}", SimpleName(typeid(*asset)), SimpleName(wanted.type));
    Fill(*asset, json);
    return asset;
  }
  const std::string& path = json.AsString();
  if (path.empty()) return nullptr;
  const bool beside = path.starts_with("./") || path.starts_with("../");
  // In "models/pet.json", "./skin.png" becomes "models/./skin.png", while "skin.png" is looked up
  // from the top of the source.
  return source_.Require(beside ? (std::filesystem::path(path_).parent_path() / path).string() : path, wanted);
}

Ref<Object> Document::FindObject(std::string_view reference, bool (*fits)(Object&)) {
  if (!root_) return ReadContext::FindObject(reference, fits);
  if (reference.empty()) return nullptr;

  // "Head:Light" splits at 4 into the path "Head" and the class "Light". Without a colon the whole
  // reference is the path.
  const std::size_t colon = reference.rfind(':');
  const std::string_view path = reference.substr(0, colon);
  const Ref<Transform> found = path.starts_with('.') ? current_->Find(path) : FindUnique(root_, path);
  if (!found) Fail("there is no object \"{}\"", path);

  const TypeInfo* const named = colon == reference.npos ? nullptr : &TypeOf(reference.substr(colon + 1));
  // The object itself comes before its components, unless a class is named.
  if (!named && fits(*found->Owner())) return found->Owner();
  for (const Ref<Component> component : found->GetComponents()) {
    if (fits(*component) && (!named || component->Type().DerivesFrom(*named->type))) return component;
  }
  Fail("\"{}\" has no component that fits this field", reference);
}

Value Document::FindAnyAsset(const Json& json) {
  if (json.IsNull()) return {};
  return FindAsset(json, AssetKind::Of<Asset>());
}

}  // namespace detail

AssetRef<Asset> ReadAssetReference(const Json& json, ReadContext& context, AssetKind wanted) {
  if (auto* const document = dynamic_cast<detail::Document*>(&context)) return document->FindAsset(json, wanted);
  // Outside a document there is no folder to be relative to, so the path is empty and files come
  // from the shipped resources.
  return detail::Document(Resources::Source(), "").FindAsset(json, wanted);
}

}  // namespace quorva
