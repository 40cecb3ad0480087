#pragma once

#include "ar/manipulation/own_translation_manipulator.h"

namespace quorva::ar {

/// Selects its object's manipulator on any touch that begins outside the interface, and deselects it on one that
/// begins on the interface, whether or not the touch meets the object.
class MiniAnimal_ManipulatorMgr : public Behaviour, public ITouchSelector {
 public:
  bool isSelect() const override { return isSelect_; }
  virtual void Select();
  virtual void DeSelect();
  /// Any element of the interface at that screen point counts.
  static bool IsPointerOverUIObject(Vec2 touchPos);

 protected:
  void Awake() override;
  void Update() override;

  bool isSelect_ = false;
  Ref<ManipulatorCustom> Manipulator_c;  ///< The first of its object.

 private:
  QUORVA_DESCRIBE(MiniAnimal_ManipulatorMgr, Behaviour, Methods(Select, DeSelect));
};

}  // namespace quorva::ar
