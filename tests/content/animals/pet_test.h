#pragma once

#include "content/animals/motion/old_animal_animation_controller.h"
#include "content/animals/pet/animal_manager.h"
#include "tests/support/bus/bus_recorder.h"
#include "tests/support/near.h"
#include "tests/support/scene/scene_test.h"

namespace quorva::animals {

/// The pet content over the bus alone: the test stands in for the shell, the AR camera and the host's texts.
///
/// The resource "pet" is a small animal whose body has four triangles in two sub-meshes, and the blend shape "Slim".
/// Its controller plays the slot "Motion" once at the trigger "Play", and "LoopAnim" while "Loop" is set.
class PetTest : public test::SceneTest {
 protected:
  struct PackageObject {
    std::string name;
    std::string type;
    std::string tag;
    std::string payload;
  };

  PetTest();

  static PackageObject Animal(const std::string& prefab = "pet");
  static PackageObject BaseAnimator();

  /// An object that is named to select a motion, and brings these sets, each of which is JSON.
  static PackageObject Motions(const std::string& selected, const std::vector<std::string>& sets);

  /// Sets of one clip of a second. `clipKeys` are further members of its info, each with a comma after it.
  static std::string Once(const std::string& name, bool isTrigger = false, const std::string& clipKeys = "");
  static std::string Loop(const std::string& name, bool isTrigger = false);

  /// A node's whole sequence, at once. What it queues is not delivered yet.
  void SendNode(const std::string& type, const std::string& id, const std::vector<PackageObject>& objects);

  /// Selects the main node, with these objects besides the animal and its animator, and runs until the pet is bound.
  void SpawnPet(std::vector<PackageObject> objects = {});

  /// Selects the motion node whose id is the motion's name, and runs a frame.
  void Choose(const std::string& motion, const std::vector<std::string>& sets = {});

  Ref<AnimalManager> Pet() { return Get<AnimalManager>("Pet"); }
  Ref<Animator> PetAnimator() { return Get<Animator>("Model"); }
  Ref<OldAnimalAnimationController> Player() { return Get<OldAnimalAnimationController>("Model"); }

  /// The name of the clip that the animator is in.
  std::string Playing() { return PetAnimator()->CurrentState().clip->Name(); }

  /// The ids of the nodes that the host has been told to untoggle, once the queue has run.
  std::vector<std::string> Cancelled();

  Ref<Transform> camera;  ///< 1.5 m above the origin, looking along z.
  std::map<std::string, std::string> texts;
  std::optional<test::BusRecorder> heard;

 private:
  core::MessageCustomer_Base services_;
  AssetRef<Template> prefab_;  ///< Held, so that it keeps its mesh.
  int objectCount_ = 0;
};

}  // namespace quorva::animals
