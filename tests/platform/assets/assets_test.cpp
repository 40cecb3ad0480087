/*
 * Loads templates, scenes and plain assets from JSON resources and from bundle files, and checks
 * references, errors, lifetimes and layers. Two small types, an asset and a behaviour, carry the
 * kinds of reference that a file can hold. Resources are loaded by path or instantiated as copies;
 * bundles are first written to the data folder and then opened, at once or through a task. Failed
 * loads through Resources return null and log an error that TakeErrors collects, while parsing
 * directly throws.
 */
#include <thread>

#include "platform/assets/bundle.h"
#include "platform/assets/text_asset.h"
#include "platform/base/text.h"
#include "platform/reflect/type_builder.h"
#include "platform/scene/event.h"
#include "platform/scene/layer.h"
#include "platform/scene/layer_lease.h"
#include "platform/storage/files.h"
#include "tests/support/scene/scene_test.h"

namespace quorva {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Recipe final : public Asset {
 public:
  int eggs = 0;
  AssetRef<Recipe> side;
  AssetRef<Template> dish;
  QUORVA_DESCRIBE(Recipe, Asset, Fields(eggs, side, dish));
};

class Bell final : public Behaviour {
 public:
  void Ring(int times) { rings += times; }

  struct Link {
    Ref<Transform> target;
    QUORVA_DESCRIBE(Link, void, Fields(target));
  };

  Ref<Bell> next;
  Ref<SceneObject> tower;
  std::vector<Shared<Link>> links;
  AssetRef<Recipe> recipe;
  Event<int> onRung;
  int rings = 0;
  bool sawWholeScene = false;

 private:
  // Notes whether an object called Last, which the scene file lists after this one, is already
  // there when this one wakes.
  void Awake() override { sawWholeScene = static_cast<bool>(SceneObject::Find("/Last")); }

  QUORVA_DESCRIBE(Bell, Behaviour, Fields(next, tower, links, recipe, onRung, rings), Methods(Ring));
};

class Assets : public test::SceneTest {
 protected:
  // Cake and cream refer to each other, once by a path relative to the file and once by a full
  // one, so loading must cope with a circle. In the tower, "." is the object itself and a bare
  // name is looked up among its parts. Of the three listeners, the first passes on the emitted
  // number, while the others have fixed arguments.
  Assets() {
    Register<Recipe, Bell>();
    AddResource("food/cake.json", R"({"$type": "Recipe", "eggs": 3, "side": "./cream"})");
    AddResource("food/cream.json", R"({"$type": "Recipe", "side": "food/cake.json"})");
    AddResource("tower.json", R"({
      "name": "Tower", "layer": "Town",
      "components": [{"$type": "Bell", "next": "Small", "tower": ".", "links": [{"target": "./Top/Small"}], "recipe": "food/cake",
                      "onRung": [{"target": "Small:Bell", "method": "Ring"}, {"target": "Small", "method": "Ring", "argument": 10},
                                 {"target": "Top", "method": "SetActive", "argument": false}]}],
      "children": [{"name": "Top", "children": [{"name": "Small", "components": [{"$type": "Bell", "rings": 100}]}]}]})");
  }
};

TEST_F(Assets, ACopyRefersToItsOwnPartsAndSharesAssets) {
  const auto tower = Resources::Require<Template>("tower");
  const Ref<Bell> first = Instantiate(tower)->GetComponent<Bell>();
  const Ref<SceneObject> outside = SceneObject::Create("Outside");
  // The outside object is no part of what is copied, so the copy keeps pointing at it, while
  // references to parts turn to the copy's own parts.
  first->tower = outside;
  const Ref<Bell> second = Instantiate(first);

  EXPECT_EQ(second->Name(), "Tower(Clone)(Clone)");
  EXPECT_EQ(second->links.at(0)->target, second->GetTransform()->Find("Top/Small"));
  EXPECT_EQ(second->tower, outside);
  EXPECT_EQ(second->recipe->side->side, first->recipe);
  // Just the tower names a layer; the parts below it take it over.
  EXPECT_EQ(second->next->Owner()->Layer(), LayerNamed("Town"));
  // The template's own objects stay inactive; copies of them are what runs.
  EXPECT_FALSE(tower->Root()->GetComponent<Bell>()->IsActiveAndEnabled());

  // The copy's small bell starts at 100 and gets the emitted 2 and the fixed 10, so 112. The last
  // listener switches off Top, and with it the bell below. The first tower hears nothing.
  second->onRung.Emit(2);
  EXPECT_EQ(std::pair(first->next->rings, second->next->rings), std::pair(100, 112));
  EXPECT_FALSE(second->next->IsActiveAndEnabled());
}

TEST_F(Assets, ASceneBuildsOnTemplatesAndIsWholeBeforeItWakes) {
  // The entry changes the tower instead of adding to it: its Bell is merged into the one from the
  // template, which keeps "next" as it was. "find" reaches Small although it lies below Top, and
  // "recipe" is written in place.
  AddResource("town.json", R"({"$type": "SceneAsset", "children": [
    {"template": "tower", "name": "Chapel", "components": [{"$type": "Bell", "tower": "Last", "recipe": {"eggs": 9}}],
     "children": [{"find": "Small", "position": [0, 5, 0], "children": [{"name": "Clapper"}]}]},
    {"name": "Last"}]})");
  const Ref<SceneObject> passing = SceneObject::Create("Passing"), staying = SceneObject::Create("Staying");
  staying->SetPersistent(true);
  LoadScene(Resources::Require<SceneAsset>("town"), SceneLoad::Replace);

  const Ref<Bell> bell = Get<Bell>("Chapel");
  // Replacing the scene removes Passing and spares the persistent object. The bell woke after Last
  // was made, although Last comes later in the file.
  EXPECT_TRUE(bell->sawWholeScene && staying && !passing);
  EXPECT_EQ(bell->GetComponents<Bell>().size(), 1u);
  EXPECT_EQ(std::tuple(bell->tower->Name(), bell->next->Name(), bell->recipe->eggs), std::tuple("Last", "Small", 9));
  EXPECT_EQ(SceneObject::Find("/Chapel/Top/Small/Clapper")->GetTransform()->Position().y, 5);
}

TEST_F(Assets, ABrokenFileIsOneErrorWithItsPlaceAndLeavesNothing) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({"children": [{"name": "A"}, {"components": [{"$type": "Gong"}]}]})",
       "bad.json: children[1].components[0]: unknown class \"Gong\""},
      {R"({"components": [{"$type": "Recipe"}]})", "Recipe is not a kind of Component"},
      {R"({"components": [{"$type": "Bell", "next": "Nobody"}]})", "components[0].next: there is no object \"Nobody\""},
      {R"({"components": [{"$type": "Bell", "next": "A"}], "children": [{"name": "A"}]})", "no component that fits"},
      {R"({"components": [{"$type": "Bell", "tower": "A"}], "children": [{"name": "A"}, {"name": "A"}]})", "any of 2"},
      {R"({"components": [{"$type": "Bell", "recipe": "tower"}]})", "\"tower\" is not a Recipe"},
      {R"({"components": [{"$type": "Bell", "recipe": "../../etc/passwd"}]})", "is not an asset path"},
      {R"({"children": [{"template": "bad"}]})", "cannot start from itself"},
      {R"({"position": [1, 2]})", "bad.json: position: expected 3 numbers"},
      {R"({"children": [)", "bad.json: parse error at line 1"},
  };
  // Each bad file must give null and exactly one error that holds the expected text, with the
  // place inside the file where there is one.
  for (const auto& [text, error] : cases) {
    AddResource("bad.json", text);
    EXPECT_FALSE(Resources::Load<Template>("bad"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error)));
  }
  EXPECT_FALSE(Resources::Load<Template>("missing"));
  // Objects built before the error was met must be gone too.
  EXPECT_TRUE(scene->Roots().empty());
}

TEST_F(Assets, APathThatWandersIsFollowedAtOnce) {
  std::string wandering;
  // A path of a million characters. With two children named Twin, trying both at each "./Twin/../"
  // would double the work 100,000 times over, so the search has to merge the ways that meet again
  // in the same object.
  for (int i = 0; i < 100'000; ++i) wandering += "./Twin/../";
  const auto towerWithBellAt = [&](std::string_view name) {
    return fmt::format(R"({{"components": [{{"$type": "Bell", "tower": "{}{}"}}],
                           "children": [{{"name": "Twin"}}, {{"name": "Twin"}}, {{"name": "Top"}}]}})",
                       wandering, name);
  };
  const auto found = Resources::Source().Parse(towerWithBellAt("Top"), "a.json").As<Template>();
  EXPECT_EQ(found->Root()->GetComponent<Bell>()->tower->Name(), "Top");
  // A name that is missing is the harder case, as no early match can end the search.
  EXPECT_THROW(Resources::Source().Parse(towerWithBellAt("Cellar"), "a.json"), Error);
}

TEST_F(Assets, AShallowFileCannotStackUpATreeOfAnyDepth) {
  // The JSON stays a few levels deep however large the height is: each entry finds the object made
  // last and hangs the next one below it. A height of 3 gives 0, then 1 under 0, then 2 under 1.
  // The limit must therefore count the depth of the built tree, not of the text.
  const auto stack = [](int height) {
    std::string text = R"({"children": [{"name": "0"})";
    for (int i = 1; i < height; ++i)
      text += fmt::format(R"(, {{"find": "{}", "children": [{{"name": "{}"}}]}})", i - 1, i);
    return Resources::Source().Parse(text + "]}", "a.json");
  };
  EXPECT_TRUE(stack(200));
  EXPECT_THROW(stack(300), Error);
}

TEST_F(Assets, UnloadingSparesWhatIsHeld) {
  AddResource("menu.json", R"({"$type": "Recipe", "dish": "tower"})");
  auto menu = Resources::Require<Recipe>("menu");
  // A Ref to the root does not keep the template alive. The menu does, through its dish, until it
  // is let go itself.
  const Ref<SceneObject> root = menu->dish->Root();
  Resources::UnloadUnused();
  EXPECT_TRUE(root);
  menu = nullptr;
  Resources::UnloadUnused();
  EXPECT_FALSE(root);
  // The two recipes can also be read as plain text.
  EXPECT_THAT(Resources::LoadAll<TextAsset>("food"), testing::SizeIs(2));
}

// The path is taken by value, so the coroutine owns it while suspended. The bundle is a reference,
// so the caller's variable has to outlive the task; callers step until it is set.
Task OpenInto(Shared<Bundle>& bundle, std::filesystem::path file) { bundle = co_await Bundle::OpenAsync(file); }

TEST_F(Assets, ABundleFallsBackOnResourcesAndItsAssetsMayOutliveIt) {
  const auto bytes = [](std::string_view text) { return Bytes(text.begin(), text.end()); };
  const std::filesystem::path file = dataFolder / "lunch.bundle";
  // Soup is listed first though its file sorts last, so LoadFirst goes by the list and not by file
  // name. "a" is found inside the bundle, while "tower" is not there and comes from the resources.
  Bundle::Write(file, {.assets = {{"Soup", "z.json"}, {"Bread", "a.json"}}},
                {{"z.json", bytes(R"({"$type": "Recipe", "side": "a", "dish": "tower"})")},
                 {"a.json", bytes(R"({"$type": "Recipe", "eggs": 1})")}});
  for (const bool destroyAssets : {false, true}) {
    Shared<Bundle> bundle;
    StartOwnerlessTask(OpenInto(bundle, file));
    ASSERT_TRUE(StepUntil([&] { return bool(bundle); }));
    const auto soup = bundle->LoadFirst<Recipe>();
    // Names are matched without regard to case.
    EXPECT_EQ(soup->side, bundle->LoadNamed<Recipe>("bread"));
    const auto tower = soup->dish;
    // Unloading with true destroys the bundle's assets even though soup still refers to one. The
    // tower belongs to the resources and stays either way.
    bundle->Unload(destroyAssets);
    EXPECT_EQ(bool(soup), !destroyAssets);
    EXPECT_TRUE(tower);
  }
  // Half a file must fail on opening, with an error that names the file.
  std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
  EXPECT_THAT([&] { Bundle::Open(file); }, testing::ThrowsMessage<Error>(HasSubstr("lunch.bundle")));
}

TEST_F(Assets, ABundleOpenedInTheBackgroundDecodesThereAndLoadsAsIfItHadNot) {
  // A ".eggs" file is a number, decoded ahead where it can be; a load counts its decoding on the main thread.
  static std::vector<std::thread::id> decodedOn;
  const auto parse = [](const AssetFile& file) {
    decodedOn.push_back(std::this_thread::get_id());
    const std::string text(AsText(file.bytes));
    // isdigit is undefined for negative values, hence the cast from char.
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))) Fail("\"{}\" is no number of eggs", text);
    return std::stoi(text);
  };
  RegisterAssetDecoder<int>(".eggs", parse);
  RegisterAssetLoader(".eggs", [parse](const AssetFile& file) {
    const auto recipe = MakeAsset<Recipe>();
    // Takes the result decoded ahead if there is one, and otherwise runs parse now.
    recipe->eggs = file.Decoded<int>(parse);
    return recipe;
  });
  const std::filesystem::path file = dataFolder / "eggs.bundle";
  Bundle::Write(file, {.assets = {{"Omelette", "omelette.eggs"}, {"Bad", "bad.eggs"}}},
                {{"omelette.eggs", Bytes{'4'}}, {"bad.eggs", Bytes{'x'}}});

  std::vector<std::string> errors[2];
  for (const bool background : {false, true}) {
    decodedOn.clear();
    Shared<Bundle> bundle;
    if (background) {
      StartOwnerlessTask(OpenInto(bundle, file));
      ASSERT_TRUE(StepUntil([&] { return bool(bundle); }));
      EXPECT_THAT(decodedOn, testing::SizeIs(2));
      // Both files, the bad one included, were decoded before the bundle was handed over, and not
      // on this thread.
      EXPECT_THAT(decodedOn, testing::Each(testing::Ne(std::this_thread::get_id())));
    } else {
      bundle = Bundle::Open(file);
    }
    // Cleared so that the next count shows just the decoding done by the loads.
    decodedOn.clear();
    EXPECT_EQ(bundle->LoadNamed<Recipe>("omelette")->eggs, 4);
    EXPECT_FALSE(bundle->LoadNamed<Recipe>("bad"));
    // After a background opening the loads decode nothing more. The bad file's failure is kept
    // from the decoding ahead and is logged when the file is loaded, in the same words as without
    // it.
    EXPECT_THAT(decodedOn, testing::SizeIs(background ? 0 : 2));
    errors[background] = TakeErrors();
    bundle->Unload(true);
  }
  EXPECT_THAT(errors[true], ElementsAre(HasSubstr("bad.eggs: \"x\" is no number of eggs")));
  EXPECT_EQ(errors[true], errors[false]);
}

TEST_F(Assets, ADecoderSharesWhatAnotherDecodedAheadOnceAndNeverItself) {
  // A ".nest" adds up the eggs of the files that it names; each ".eggs" file is decoded once, wherever it is needed.
  static std::map<std::string, int> decodes;
  const auto countEggs = [](const AssetFile& file) {
    ++decodes[file.path];
    return std::stoi(std::string(AsText(file.bytes)));
  };
  const auto addUp = [](const AssetFile& file) {
    int eggs = 0;
    for (const std::string& name : Split(AsText(file.bytes), " ")) {
      // The result is null for a file that is absent, decoded to another type, or the one being
      // decoded now; such names add nothing to the sum.
      if (const std::shared_ptr<int> found = file.source.DecodedAhead<int>(name)) eggs += *found;
    }
    return eggs;
  };
  RegisterAssetDecoder<int>(".eggs", countEggs);
  RegisterAssetDecoder<int>(".nest", addUp);
  RegisterAssetDecoder<std::string>(".word", [](const AssetFile& file) { return std::string(AsText(file.bytes)); });
  for (const char* extension : {".eggs", ".nest"}) {
    RegisterAssetLoader(extension, [countEggs, addUp](const AssetFile& file) {
      const auto recipe = MakeAsset<Recipe>();
      recipe->eggs = file.path.ends_with(".nest") ? file.Decoded<int>(addUp) : file.Decoded<int>(countEggs);
      return recipe;
    });
  }
  const auto text = [](std::string_view words) { return Bytes(words.begin(), words.end()); };
  const std::filesystem::path file = dataFolder / "nest.bundle";
  Bundle::Write(file, {.assets = {{"Nest", "nest.nest"}, {"Two", "two.eggs"}}},
                {{"nest.nest", text("two.eggs three.eggs nest.nest absent.eggs five.word")},
                 {"two.eggs", text("2")},
                 {"three.eggs", text("3")},
                 {"five.word", text("5")}});
  decodes.clear();
  Shared<Bundle> bundle;
  StartOwnerlessTask(OpenInto(bundle, file));
  ASSERT_TRUE(StepUntil([&] { return bool(bundle); }));
  EXPECT_EQ(bundle->LoadNamed<Recipe>("nest")->eggs, 5);
  EXPECT_EQ(bundle->LoadNamed<Recipe>("two")->eggs, 2);
  // An entry without a name in the list can still be loaded by its path.
  EXPECT_EQ(bundle->Load<Recipe>("three.eggs")->eggs, 3);
  // Each file was decoded once, although the nest needed both and each was then loaded as well.
  // The map sorts its keys, so "three" comes before "two".
  EXPECT_THAT(decodes, ElementsAre(std::pair("three.eggs", 1), std::pair("two.eggs", 1)));
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(Assets, ABundleInflatesOnlyTheEntriesThatAreRead) {
  const std::filesystem::path file = dataFolder / "bomb.bundle";
  const std::string recipe = R"({"$type": "Recipe", "eggs": 2})";
  // The zeros are 64 MiB that pack to very little. Opening the bundle and loading the cake must
  // not unpack them; reading them is refused with an error, while an absent entry is simply
  // nullopt.
  Bundle::Write(file, {.assets = {{"Cake", "cake.json"}}},
                {{"cake.json", Bytes(recipe.begin(), recipe.end())}, {"zeros.bin", Bytes(64 << 20, 0)}});
  const Shared<Bundle> bundle = Bundle::Open(file);
  EXPECT_EQ(bundle->LoadNamed<Recipe>("cake")->eggs, 2);
  EXPECT_THAT([&] { bundle->ReadBytes("zeros.bin"); }, testing::ThrowsMessage<Error>(HasSubstr("packed size")));
  EXPECT_EQ(bundle->ReadBytes("absent"), std::nullopt);
}

TEST_F(Assets, ATemplatesOwnLayersGoBackWithItAndOneThatAsksTooManyTakesNone) {
  const auto names = [](std::string_view stem, int count) {
    std::string children;
    for (int i = 0; i < count; ++i) children += fmt::format(R"({}{{"layer": "{}{}"}})", i ? ", " : "", stem, i);
    return fmt::format(R"({{"children": [{}]}})", children);
  };
  // Names of their own in each run, as a name that the player's code asked for stays for the process's life.
  static int run = 0;
  const std::string own = fmt::format("Own{}_", ++run);
  const int free = FreeLayerCount();
  ASSERT_GT(free, 2);
  // One name more than there are free layers. The load fails, and the names it had already taken
  // must be given back.
  AddResource("greedy.json", names("Greedy", free + 1));
  EXPECT_FALSE(Resources::Load<Template>("greedy"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no layer is free")));
  EXPECT_EQ(FreeLayerCount(), free);

  // Two templates share a name; it stays while either holds it, and a copy made from one holds its base's layers.
  AddResource("first.json", names(own, free - 1));
  AddResource("second.json", fmt::format(R"({{"template": "first", "children": [{{"layer": "{}0"}}]}})", own));
  {
    auto first = Resources::Require<Template>("first");
    const int layer = first->Root()->GetTransform()->Child(0)->Owner()->Layer();
    EXPECT_EQ(FreeLayerCount(), 1);
    auto second = Resources::Require<Template>("second");
    first = nullptr;
    Resources::UnloadUnused();
    // The first template is gone, but the second was built on it and holds all its layers, so the
    // count does not move.
    EXPECT_EQ(FreeLayerCount(), 1);
    // This call also asks for the name from outside any template, which keeps it for good. That is
    // why the last count is one short of the start.
    EXPECT_EQ(LayerNamed(own + "0"), layer) << "still held by the copy";
  }
  Resources::UnloadUnused();
  EXPECT_EQ(FreeLayerCount(), free - 1) << "the player's own code asked for the first name: it stays for good";
}

TEST_F(Assets, ACopyThatOutlivesItsTemplateKeepsItsLayerFromOthers) {
  static int run = 0;
  const std::string own = fmt::format("Kept{}", ++run);
  const int free = FreeLayerCount();
  AddResource("kept.json", fmt::format(R"({{"layer": "{}"}})", own));
  AddResource("stranger.json", fmt::format(R"({{"layer": "Stranger{}"}})", run));
  Ref<SceneObject> copy;
  {
    auto kept = Resources::Require<Template>("kept");
    copy = Instantiate(kept);
  }
  // The template goes here, as nothing holds it any more; the copy remains with its layer number.
  Resources::UnloadUnused();
  EXPECT_EQ(FreeLayerCount(), free - 1) << "the copy holds its layer's name";
  {
    const auto stranger = Resources::Require<Template>("stranger");
    // Had the layer been freed with its template, the stranger could have been given the same
    // number and the two would share a layer.
    EXPECT_NE(stranger->Root()->Layer(), copy->Layer());
  }
  // The stranger's layer has to be back before the last count, which is then about the copy's
  // layer alone.
  Resources::UnloadUnused();
  DestroyImmediate(copy);
  EXPECT_EQ(FreeLayerCount(), free) << "and gives it back when it goes";
}

}  // namespace
}  // namespace quorva
