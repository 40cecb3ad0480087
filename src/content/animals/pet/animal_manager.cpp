/*
 * Forwards commands for a pet to its move, animation and IK controllers, which Awake looks up
 * once. A controller added later is therefore not noticed. Start and stop commands check for their
 * controller first, so a pet may lack some of them.
 */
#include "content/animals/pet/animal_manager.h"

#include "core/logging/dev_tool.h"

namespace quorva::animals {
namespace {

void Complain(std::string_view text) { core::DevTool::SystemErrorLog("AnimalManager", text); }

}  // namespace

void AnimalManager::Awake() {
  if (!MoveSettingData) MoveSettingData = MakeAsset<AnimalMoveData>();
  // Without an assigned model the first child is taken, so such a pet needs at least one child.
  // The lookups below depend on this choice.
  if (!Animal) Animal = GetTransform()->Child(0)->Owner();
  m_cIKCtrl = Animal->GetComponent<IAnimalIKController>();
  m_cAnimationCtrl = Animal->GetComponent<IAnimationController>();
  m_cMoveCtrl = GetComponent<IAnimalMoveController>();
  // A missing IK or animation controller is logged but does not stop the pet from waking. A
  // missing move controller goes unreported.
  if (!m_cIKCtrl) Complain("IK Controller is null");
  if (!m_cAnimationCtrl) Complain("Animation Controller is null");
}

void AnimalManager::Set_AnimalAnimation(EAnimalAnimation animation) {
  if (m_cAnimationCtrl) m_cAnimationCtrl->Set_AnimalAnimation(animation);
}

void AnimalManager::Set_AniamtionMoveSpeed(float speed) {
  if (m_cAnimationCtrl) m_cAnimationCtrl->Set_AniamtionMoveSpeed(speed);
}

void AnimalManager::Set_AnimationPlaySpeed(float speed) {
  if (m_cAnimationCtrl) m_cAnimationCtrl->Set_AnimationPlaySpeed(speed);
}

void AnimalManager::Set_TurnAnimationOn() {
  if (m_cAnimationCtrl) m_cAnimationCtrl->Set_TurnAnimationOn();
}

void AnimalManager::Start_IKSystem() {
  if (m_cIKCtrl) m_cIKCtrl->Start_IKSystem();
}

void AnimalManager::Stop_IKSystem() {
  if (m_cIKCtrl) m_cIKCtrl->Stop_IKSystem();
}

void AnimalManager::Hide_ShadowPlane() {
  // The manager is fetched only as a check. If it or the IK controller is missing, the error is
  // logged and the shadow plane stays as it is.
  const Ref<Transform> manager = m_cIKCtrl ? m_cIKCtrl->VirtualTargetManager() : nullptr;
  if (!manager) return Complain("Virtual Target Manager is null");
  m_cIKCtrl->ShadowPlane()->SetActive(false);
}

void AnimalManager::Start_MoveToPath() {
  if (m_cMoveCtrl) m_cMoveCtrl->Start_MoveToPath();
}

void AnimalManager::Stop_MoveToPath() {
  if (m_cMoveCtrl) m_cMoveCtrl->Stop_MoveToPath();
}

void AnimalManager::Set_Moveable(bool moveable) {
  // The value is not kept for a pet without a move controller, so a controller cannot pick it up
  // later.
  if (m_cMoveCtrl) m_cMoveCtrl->IsMoveable = moveable;
}

void AnimalManager::AddWayPoint(Vec3 point) {
  if (m_cMoveCtrl) m_cMoveCtrl->AddWayPoint(point);
}

}  // namespace quorva::animals
