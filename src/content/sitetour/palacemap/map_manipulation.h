#pragma once

#include <vector>

#include "ar/manipulation/map_manipulator.h"

/// It makes nothing: it refers to the manipulators authored with it, and `SetupManipulator` hands them the object that
/// they move.
namespace quorva::palacemap {

/// Chooses for each press which map manipulator moves the map: two fingers scale it, one on its ground moves it,
/// one beside it turns it.
class ARPlaceManipulatorManager final : public Behaviour {
 public:
  void SetupManipulator(Ref<SceneObject> parent);
  void Select();
  void DeSelect();
  bool IsSelect() const { return isSelect; }

  /// Scale, rotation, translation, elevation.
  std::vector<Ref<ar::ManipulatorForARMap>> manipulationList;
  Ref<ar::ManipulatorCustom> manipulationSelect;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void Enable(int chosen);
  Ref<ar::ManipulatorForARMap> Manipulator(int index) const;

  bool isSelect = false;

  QUORVA_DESCRIBE(ARPlaceManipulatorManager, Behaviour, Fields(manipulationList), Methods(Select, DeSelect));
};

}  // namespace quorva::palacemap
