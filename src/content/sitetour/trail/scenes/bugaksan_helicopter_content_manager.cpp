/*
 * Plays a flight scene as a state machine that animation events move on. ContentMainVOPConvert()
 * gathers models and records, StartContent() builds the objects inactive and hands their root to
 * the plane spawner, and OnSpawned() shows them and creates `curScenarioState`. From then on
 * SetStep() changes that value, OnChangeScenario() turns it into animator integers, and the ends
 * of the clips come back through the OnEndAnimation methods, which choose the next step.
 */
#include "content/sitetour/trail/scenes/bugaksan_helicopter_content_manager.h"

#include "content/sitetour/trail/animation/animation_event_controller.h"
#include "core/components/target_tracking.h"
#include "core/logging/dev_tool.h"
#include "core/util/bones.h"
#include "platform/animation/animator.h"

namespace quorva::trail {

using Bus = core::MessageCustomer_Base;
using Step = HEL_CONTENT_SCENARIO;

namespace {

void SetInteger(const Ref<AnimationEventController>& events, std::string_view parameter, int value) {
  if (!events) return;
  if (const Ref<Animator> animator = events->GetAnimator()) animator->SetInteger(parameter, value);
}

}  // namespace

// Adds the spawner's message to what the base subscribes to. Without it OnSpawned() would not run
// and the scene would stay inactive.
void BugaksanHelicopterContentManager::SubscriptionBaseEventMessage(core::MessageCustomer_Base& customer) {
  BugaksanARContentManager::SubscriptionBaseEventMessage(customer);
  customer.Subscription_EventMessage(core::C_ARPlaneSpawn::Cb_ARPlaneSpawn, this,
                                     [this](Arguments args) { OnSpawned(args); });
}

void BugaksanHelicopterContentManager::ContentMainVOPConvert(const std::string&, const std::string&,
                                                             const AssetRef<core::IVOPDataProperty>& vop) {
  if (isTestMode) {
    if (testAsset) loadedCharPreset = testAsset->m_VOPData;
    if (testAsset2) additionalData = testAsset2->m_VOPData;
    return;
  }
  if (vop->VOPTag == HEL_CONTENT_DATA) {
    // The tag alone is not enough: a record of another class gives no result here, and the data
    // held so far stays.
    if (const auto record = vop.As<HELContentAdditionalDataVOPProperty>()) additionalData = record->m_VOPData;
  } else if (vop->VOPTag == HELICOPTER_VOP_TAG) {
    loadedHelModel = vop->VOPData().Or<AssetRef<Template>>();
  } else if (vop->VOPTag == CHAR_VOP_TAG) {
    loadedCharModel = vop->VOPData().Or<AssetRef<Template>>();
  } else if (vop->VOPTag == PRESET_VOP_TAG) {
    if (const auto record = vop.As<BugaksanCharacterDataVOPProperty>()) loadedCharPreset = record->m_VOPData;
  }
}

void BugaksanHelicopterContentManager::StartContent() {
  // Without a helicopter nothing is built and nothing is sent. A missing preset or character model
  // only leaves that part out, which is why later code tests those handles.
  if (!loadedHelModel) return;
  if (!additionalData.parentPrefab)
    return core::DevTool::SystemErrorLog("BugaksanHelicopter", "parent prefab not loaded");
  const Ref<Transform> root = Instantiate(additionalData.parentPrefab, GetTransform())->GetTransform();
  helicopter = Instantiate(loadedHelModel, root);
  // The door has a controller of its own, because its "Door" integer is driven apart from the
  // helicopter's "State".
  if (const Ref<Transform> door = core::UtilFunctions::RecursiveFindBone(helicopter->GetTransform(), "Door_Right")) {
    curHelDoorEvtCtrl = door->Owner()->GetComponent<AnimationEventController>();
    if (curHelDoorEvtCtrl) {
      curHelDoorEvtCtrl->endAnimEvent.Connect(this, &BugaksanHelicopterContentManager::OnEndAnimation_Door);
    }
  }
  curHelEvtCtrl = helicopter->GetComponent<AnimationEventController>();
  if (curHelEvtCtrl) curHelEvtCtrl->endAnimEvent.Connect(this, &BugaksanHelicopterContentManager::OnEndAnimation_Heli);

  if (loadedCharPreset.animPresetPrefab) {
    preset = Instantiate(loadedCharPreset.animPresetPrefab, root);
    Ref<SceneObject> character;
    if (loadedCharModel) {
      character = Instantiate(loadedCharModel, preset->GetTransform());
      if (const auto shadow = core::UtilFunctions::RecursiveFindBone(character->GetTransform(), "ShadowPlane")) {
        Destroy(shadow->Owner());
      }
    }
    curCharEvtCtrl = preset->GetComponent<AnimationEventController>();
    if (curCharEvtCtrl) {
      if (const Ref<Animator> animator = curCharEvtCtrl->GetAnimator()) {
        animator->SetController(loadedCharPreset.animatorController);
      }
      curCharEvtCtrl->endAnimEvent.Connect(this, &BugaksanHelicopterContentManager::OnEndAnimation_Char);
      curCharEvtCtrl->Initialize();
      // The door closes by time and not at the clip's end: with a `doorCloseTime` of 2, CloseDoor
      // is set two seconds into "Landing", while the character may still be moving.
      curCharEvtCtrl->AddCustomEvent("Landing", additionalData.doorCloseTime,
                                     {this, [this] { SetStep(Step::CloseDoor); }});
    }
    // A second animator on the model itself, below the preset's, so that the way down and the
    // body's clips run on separate controllers.
    if (character) {
      charPosAnimator = character->AddComponent<Animator>();
      // The preset is switched off just below and on again in OnSpawned(); the animator has to
      // keep its state across that.
      charPosAnimator->keepStateWhenInactive = true;
      charPosAnimator->SetController(additionalData.charPosController);
    }
    preset->SetActive(false);
  }
  helicopter->SetActive(false);
  // Sent last, so that OnSpawned() finds the helicopter and the preset complete even if the answer
  // comes within this call.
  Bus::SendEventMessage(core::C_ARPlaneSpawn::Cb_ARSpawn, root->Owner());
}

void BugaksanHelicopterContentManager::OnSpawned(Arguments) {
  // An existing state means that the scene is already running, so a further plane message does not
  // start it over.
  if (curScenarioState || !helicopter) return;
  helicopter->SetActive(true);
  if (preset) {
    preset->SetActive(true);
    // The preset is the helicopter's sibling under the root, not its child, so it has to track the
    // pivot to be carried along.
    if (const auto pivot = core::UtilFunctions::RecursiveFindBoneEqual(helicopter->GetTransform(), "Tracking_pivot")) {
      riding_ = preset->AddComponent<core::TargetTrackingWithYOffset>();
      riding_->StartTracking(pivot);
    }
  }
  curScenarioState.emplace(Step::Intro);
  curScenarioState->Subscribe(this, &BugaksanHelicopterContentManager::OnChangeScenario);
}

std::optional<HEL_CONTENT_SCENARIO> BugaksanHelicopterContentManager::Scenario() const {
  return curScenarioState ? std::optional(curScenarioState->Value()) : std::nullopt;
}

void BugaksanHelicopterContentManager::SetStep(Step step) {
  // Clip events that come before OnSpawned() has made the state are dropped.
  if (curScenarioState) curScenarioState->SetValue(step);
}

void BugaksanHelicopterContentManager::SetRiding(bool riding) {
  if (riding_) riding_->SetEnabled(riding);
}

// One round: Intro sets "Landing" and "State" to 0; the helicopter's "Intro" clip ends and gives
// OpenDoor, with "State" 1 and "Door" 1; the opened door gives Landing, with "Landing" 1; the
// timed event gives CloseDoor, with "Door" 2; the closed door gives Outro, with "State" 4. "State"
// uses the step's own number and stays at 1 through steps 2 and 3, where only character and door
// act.
void BugaksanHelicopterContentManager::OnChangeScenario(const Step& state) {
  const auto setCharacter = [this](int landing) {
    SetInteger(curCharEvtCtrl, "Landing", landing);
    if (charPosAnimator) charPosAnimator->SetInteger("Landing", landing);
  };
  switch (state) {
    case Step::Intro:
      setCharacter(0);
      SetInteger(curHelEvtCtrl, "State", 0);
      SetRiding(true);
      break;
    case Step::OpenDoor:
      SetInteger(curHelEvtCtrl, "State", 1);
      SetInteger(curHelDoorEvtCtrl, "Door", 1);
      break;
    case Step::Landing:
      setCharacter(1);
      // Tracking must stop here, or the preset would stay tied to the pivot and leave with the
      // helicopter.
      SetRiding(false);
      break;
    case Step::CloseDoor:
      SetInteger(curHelDoorEvtCtrl, "Door", 2);
      break;
    case Step::Outro:
      SetInteger(curHelEvtCtrl, "State", 4);
      break;
  }
}

void BugaksanHelicopterContentManager::OnEndAnimation_Door(const std::string& animName) {
  // Matched by part of the name, so a clip "Door_Close" ends in Outro and "Door_Open" in Landing;
  // other clips change nothing.
  if (animName.find("Close") != std::string::npos) {
    SetStep(Step::Outro);
  } else if (animName.find("Open") != std::string::npos) {
    SetStep(Step::Landing);
  }
}

void BugaksanHelicopterContentManager::OnEndAnimation_Heli(const std::string& animName) {
  // The helicopter's clips carry the names of steps: "Intro" reads as 0 and gives 1, OpenDoor. A
  // name that is no step is ignored.
  if (const std::optional<Step> step = ParseEnum<Step>(animName))
    SetStep(static_cast<Step>(static_cast<int>(*step) + 1));
}

void BugaksanHelicopterContentManager::OnEndAnimation_Char(const std::string& animName) {
  if (animName == additionalData.charEndAnimName) SetStep(Step::Intro);
}

}  // namespace quorva::trail
