#include "platform/base/object.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <unordered_set>
#include <utility>
#include <vector>

namespace quorva {
namespace {

struct Thing final : Object {};

// Two interfaces that sit at different distances from the object in each kind below.
struct Shape {
  virtual ~Shape() = default;
  int corners = 0;
};
struct Sound {
  virtual ~Sound() = default;
  double pitch = 0;
};
struct Base : Object {};
template <int N>
struct Plain : Base {
  char padding[N + 1] = {};
};
template <int N>
struct Shaped : Sound, Plain<N>, Shape {};
template <int N>
struct Sounding final : Plain<N>, Sound {};
struct Both final : Shape, Base, Sound {};

TEST(RefTest, ADeadHandleKeepsItsIdentityApartFromTheNullOneAndFromItsSlotsNextTenant) {
  std::unordered_set<Ref<Thing>> handles{Ref<Thing>()};
  Ref<Thing> dead;
  {
    Thing thing;
    dead = &thing;
    handles.insert(dead);
    EXPECT_TRUE(dead);
  }
  EXPECT_FALSE(dead);
  EXPECT_FALSE(dead == Ref<Thing>()) << "a dead handle is not a null one";
  EXPECT_EQ(handles.size(), 2u);
  EXPECT_TRUE(handles.contains(dead));
  EXPECT_TRUE(handles.contains(Ref<Thing>()));

  Thing next;  // Takes the dead one's slot under a new generation.
  const Ref<Object> nextHandle = &next;
  EXPECT_EQ(nextHandle.Id().slot, dead.Id().slot);
  EXPECT_FALSE(nextHandle == dead);
  EXPECT_FALSE(handles.contains(nextHandle.As<Thing>()));
  EXPECT_TRUE(nextHandle == Ref<Thing>(&next)) << "handles of two types to one object are equal";
}

/// Where a cast is remembered for each kind of object, every answer must still be `dynamic_cast`'s, for kinds at
/// every distance from their `Object`, and for more kinds than are remembered at once, taken in turn.
TEST(RefTest, CastsGiveWhatDynamicCastGivesForEveryKindInAnyOrder) {
  std::vector<std::unique_ptr<Object>> objects;
  const auto add = [&]<int... N>(std::integer_sequence<int, N...>) {
    (objects.push_back(std::make_unique<Plain<N>>()), ...);
    (objects.push_back(std::make_unique<Shaped<N>>()), ...);
    (objects.push_back(std::make_unique<Sounding<N>>()), ...);
  };
  add(std::make_integer_sequence<int, 24>());
  objects.push_back(std::make_unique<Both>());
  objects.push_back(std::make_unique<Thing>());

  const auto check = [](Object* object) {
    const Ref<Object> ref = object;
    EXPECT_EQ(ref.As<Shape>().Get(), dynamic_cast<Shape*>(object));
    EXPECT_EQ(ref.As<Sound>().Get(), dynamic_cast<Sound*>(object));
    EXPECT_EQ(ref.As<Base>().Get(), dynamic_cast<Base*>(object));
    EXPECT_EQ(ref.As<Both>().Get(), dynamic_cast<Both*>(object));
    EXPECT_EQ(ref.As<Object>().Get(), object);
    EXPECT_EQ(Ref<Shape>(dynamic_cast<Shape*>(object)).Get(), dynamic_cast<Shape*>(object));
  };
  for (int round = 0; round < 3; ++round) {
    for (const std::unique_ptr<Object>& object : objects) check(object.get());
    for (auto object = objects.rbegin(); object != objects.rend(); ++object) check(object->get());
    for (size_t i = 0; i < objects.size(); i += 7) check(objects[i].get());
  }
  const Ref<Shape> dead = dynamic_cast<Shape*>(objects[objects.size() - 2].get());
  ASSERT_TRUE(dead);
  objects.clear();
  EXPECT_EQ(dead.Get(), nullptr);
}

TEST(ObjectDeathTest, AnObjectMadeRetiredOrLookedUpOffTheMainThreadEndsTheProcess) {
#ifdef NDEBUG
  GTEST_SKIP() << "optimised builds do not check the thread";
#else
  testing::FLAGS_gtest_death_test_style = "threadsafe";
  const auto onAnotherThread = [](auto work) { std::thread(work).join(); };
  const Thing mainThings;  // The first object, if no test before made one, names the main thread.
  EXPECT_DEATH(onAnotherThread([] { Thing thing; }), "made on a thread other than the main thread");
  auto kept = std::make_unique<Thing>();
  EXPECT_DEATH(onAnotherThread([&] { kept.reset(); }), "retired on a thread other than the main thread");
  const Ref<Thing> ref = kept.get();
  EXPECT_DEATH(onAnotherThread([&] { EXPECT_TRUE(ref); }), "looked up on a thread other than the main thread");
  EXPECT_DEATH(onAnotherThread([&] { (void)ref.Get(); }), "looked up on a thread other than the main thread");
  EXPECT_TRUE(ref) << "the main thread goes on looking up as before";
#endif
}

}  // namespace
}  // namespace quorva
