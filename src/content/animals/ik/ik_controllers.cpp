/*
 * Runs the frame loop that turns a model toward its target. The shared base class holds the loop
 * and the solver, while the derived controllers supply the target, the tuning and the check before
 * a start. The solver comes from the object of the virtual-target manager, so that manager must be
 * set before starting. Each frame fades the solver's weight and then turns the pivots.
 */
#include "content/animals/ik/ik_controllers.h"

#include "ar/session/ar_camera_manager.h"
#include "core/logging/dev_tool.h"
#include "platform/animation/ccd_solver.h"
#include "platform/animation/trailing_bones.h"

namespace quorva::animals {

void LookAtIKController::Awake() {
  // They would fight the solver for the same bones.
  if (const auto spine = GetComponent<SpineAnimator>()) spine->SetEnabled(false);
  if (const auto tail = GetComponentInChildren<TailAnimator>()) tail->SetEnabled(false);
}

Ref<SceneObject> LookAtIKController::ShadowPlane() const {
  return VirtualTargetManager()->GetComponent<IKVirtualTargetManager>()->ShadowPlane;
}

Ref<Transform> LookAtIKController::VirtualTargetManager() const {
  return m_IKVirtualMgr ? m_IKVirtualMgr->GetTransform() : nullptr;
}

void LookAtIKController::SetVirtualTargetManager(Ref<Transform> manager) {
  m_IKVirtualMgr = manager->GetComponent<IKVirtualTargetManager>();
}

void LookAtIKController::Start_IKSystem() {
  // A start while the loop runs must do nothing, or two loops would fade the same weight and turn
  // the same pivots.
  if (!CanStart() || task_.IsRunning()) return;
  solver_ = m_IKVirtualMgr->GetComponent<CcdSolver>();
  solver_->SetEnabled(true);
  b_useIKSystem = true;
  task_ = StartTask(IKSystem());
}

void LookAtIKController::Stop_IKSystem() {
  // Only the first stop after a start goes further, so being disabled after an explicit stop is
  // harmless.
  if (!std::exchange(b_useIKSystem, false)) return;
  task_.Stop();
  // The list is not built until the loop's first frame, so an early stop may find no pivots to put
  // back.
  if (m_IKVirtualMgr && m_IKVirtualMgr->VirtualTargetDatas) {
    for (const VirtualTargetData& data : *m_IKVirtualMgr->VirtualTargetDatas) data.InitIKForce();
  }
  if (solver_) solver_->SetEnabled(false);
  core::DevTool::SystemLog("IKSystem", "{} Stop IK System", Name());
}

Task LookAtIKController::IKSystem() {
  co_await EndOfFrame();
  core::DevTool::SystemLog("IKSystem", "{} Start IK System", Name());
  while (true) {
    FadeWeight();
    TurnPivots();
    co_await NextFrame();
  }
}

// Each step covers a share of what remains, so the fade slows as it goes. At weight 0.5, with a
// rate of 5 and a frame of 0.02 seconds, a rise adds a tenth of the missing 0.5 and gives 0.55.
void LookAtIKController::FadeWeight() {
  const AnimalMoveData& tuning = Tuning();
  const float weight = solver_->PositionWeight();
  if (useAnimBone() && weight > tuning.IK_WEIGHT_RANGE.x) {
    solver_->SetPositionWeight(Lerp(weight, 0, Time::Delta() * tuning.WEIGHT_DOWN_TIME));
  } else if (weight < tuning.IK_WEIGHT_RANGE.y) {
    solver_->SetPositionWeight(Lerp(weight, 1, Time::Delta() * tuning.WEIGHT_UP_TIME));
  }
}

void LookAtIKController::TurnPivots() {
  const Ref<Transform> model = GetTransform();
  const Ref<Transform> target = Target();
  // Only the sign counts, so the target may be anywhere in the half-space ahead. With forward (0,
  // 0, 1), an offset of (3, 0, 1) gives 1 and is followed, while (3, 0, -1) gives -1 and is not.
  // Exactly sideways gives 0, which is not in front.
  const bool inFront = target && Dot(model->Forward(), target->Position() - model->Position()) > 0;

  // Needed before the loop below, which reads through the optional list.
  m_IKVirtualMgr->Init_VirtualTargetData();
  for (const VirtualTargetData& data : *m_IKVirtualMgr->VirtualTargetDatas) {
    inFront ? data.TargetIKLerp(target->Position()) : data.InitIKLerp();
  }
}

void AnimalIKController::Awake() {
  LookAtIKController::Awake();
  if (!m_cAnimalMgr) m_cAnimalMgr = GetComponentInParent<AnimalManager>();
  m_animalMoveData = m_cAnimalMgr->MoveSettingData;
}

Ref<Transform> AnimalIKController::Target() const {
  return LookAtMoveTarget() ? m_cAnimalMgr->MoveTargetObj() : m_cAnimalMgr->LookTargetObj();
}

bool AnimalIKController::CanStart() const {
  if (m_IKVirtualMgr) return true;
  LogError("IKVirtual Manager is null");
  return false;
}

void ModelIKController::Start_IKSystem(Ref<Transform> target) {
  // Set before the start, which is refused without a target. If the loop already runs, the start
  // is ignored but the new target still counts, as it is read again each frame.
  lookAtTarget = target;
  Start_IKSystem();
}

bool ModelIKController::CanStart() const {
  if (m_IKVirtualMgr && lookAtTarget) return true;
  LogError("IKVirtual Manager is null or Target is null");
  return false;
}

void ExternalIKController::StartIK() {
  const auto model = GetComponentInChildren<ModelIKController>();
  if (model) model->Start_IKSystem(model->Target() ? model->Target() : ar::ARCameraManager::ARCamera()->GetTransform());
}

void ExternalIKController::StopIK() {
  if (const auto model = GetComponentInChildren<ModelIKController>()) model->Stop_IKSystem();
}

}  // namespace quorva::animals
