/*
 * Checks four components that accompany a performer and work through bus events: stage, effects,
 * material and animation. The fixture puts them on one object and the performer on another.
 * Convert feeds them package data as the content would, the tests then send spawn or change
 * events, and the results are read from the animator's state, the materials and the recorded
 * events. Since the fades take time, the checks depend on how much time has been stepped before
 * each of them.
 */
#include <gmock/gmock.h>

#include "content/volumetric/performer_contents.h"
#include "content/volumetric/register_types.h"
#include "content/volumetric/staging/staged_performer.h"
#include "core/bus/channels.h"
#include "platform/animation/animator.h"
#include "platform/audio/register_types.h"
#include "platform/physics/register_types.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "tests/support/bus/bus_recorder.h"
#include "tests/support/phone/phone_test.h"

namespace quorva::test {
namespace {

using namespace volumetric;
using Bus = core::MessageCustomer_Base;
using core::C_QUORVA4D;

/// The animator's fades, each half a second long.
constexpr const char* kAnimator = R"({"$type": "AnimatorController", "states": [
  {"name": "FadeOut", "clip": {"curves": [{"property": "materialFloat._Progress", "keys": [[0, 0], [0.5, 1]]}]}},
  {"name": "FadeIn", "clip": {"curves": [{"property": "materialFloat._Progress", "keys": [[0, 1], [0.5, 0]]}]}},
  {"name": "CustomAnimation", "clip": {"curves": []}}]})";

/// The four companions of the volumetric video content, beside a performer.
class Companions : public PhoneTest {
 protected:
  Companions() {
    RegisterAudioTypes();
    RegisterPhysicsTypes();
    RegisterContentTypes();
    RegisterPerformerContents();
    StartBus();
    // The recorder can only be made once the bus has started, which is why it is an optional
    // filled here and not a plain member.
    heard_.emplace(std::initializer_list<core::EventAddress>{C_QUORVA4D::Cb_ChangeAnimation, C_QUORVA4D::Cb_VideoPlay});
    // The resources are added before anything is spawned, because the components below refer to
    // them by name.
    AddResource("fades.json", kAnimator);
    AddResource("default_material.json", R"({"$type": "Material", "shader": "shaders/Unlit"})");
    AddResource("package_material.json",
                R"({"$type": "Material", "shader": "shaders/Unlit", "colors": {"_Color": "#FF0000"}})");
    Spawn(R"({"name": "Content", "components": [
      {"$type": "Quorva4D_StageBehavior"}, {"$type": "Quorva4D_VFXBehavior"},
      {"$type": "Quorva4D_MaterialBehavior", "defaultMaterial": "default_material"},
      {"$type": "Quorva4D_AnimationBehavior", "DefaultAniamtor": "fades"}]})");
    performer = Spawn(R"({"name": "Performer", "scale": [0.001, 0.001, 0.001], "components": [
      {"$type": "QuorvaAR4DCustom"}, {"$type": "MeshFilter"},
      {"$type": "MeshRenderer", "materials": [{"shader": "shaders/Unlit"}]}, {"$type": "BoxCollider"},
      {"$type": "Animator"}],
      "children": [{"name": "Shadow", "components": [{"$type": "MeshFilter", "mesh": "builtin/quad"},
        {"$type": "MeshRenderer", "materials": [{"shader": "shaders/Transparent"}]}]}]})")
                    ->GetComponent<QuorvaAR4DCustom>();
    // The test holds the shadow's own material and passes it along with the events, so the alpha
    // that the fades write can be read from it directly.
    shadow = Get<MeshRenderer>("Shadow")->OwnMaterial();
  }

  // Wraps the payload in a data object of the given type, loads it as a resource and announces it
  // as converted. The payload is pasted in as raw JSON, so a plain string must bring its own
  // quotes, as in "wave.mp4" with them included.
  void Convert(const std::string& tag, const std::string& payload, const char* type) {
    // The growing number gives each call a new file, object1.json first, so no call loads the data
    // of an earlier one.
    const std::string file = fmt::format("object{}.json", ++objects_);
    AddResource(file, fmt::format(R"({{"$type": "{}", "m_VOPTag": "{}", "m_VOPData": {}}})", type, tag, payload));
    const auto vop = Resources::Require<core::IVOPDataProperty>(file);
    // This is the key that the stage later reports as its current one.
    vop->QELdata = "dancer";
    Bus::ImmediateSendEventMessage(core::C_ContentEvent::Cb_MainVOPConvert, "4DP", "node", vop);
  }

  std::string State() { return performer->GetAnimator()->CurrentState().name; }
  AssetRef<Material> PerformerMaterial() { return performer->GetMeshRender()->SharedMaterial(); }

  Ref<QuorvaAR4DCustom> performer;
  AssetRef<Material> shadow;
  std::optional<BusRecorder> heard_;
  BusRecorder& heard() { return *heard_; }
  int objects_ = 0;
};

TEST_F(Companions, TheFirstSpawnGivesTheMaterialAndFadesTheShadowIn) {
  Convert("Material", R"({"material": "package_material"})", "Quorva4D_Material_VOP_Property");
  Bus::SendEventMessage(C_QUORVA4D::Cb_SpawnTweeingAnimation, shadow, performer);
  Step(2);
  EXPECT_EQ(PerformerMaterial()->MainColor(), Color(1, 0, 0, 1)) << "the package's material, converted last";
  // FadeOut moves _Progress from 0 to 1, and it is the state that runs while the performer
  // appears.
  EXPECT_EQ(State(), "FadeOut");
  EXPECT_EQ(shadow->MainColor().a, 0) << "the shadow starts hidden, and waits a quarter second";
  StepSeconds(1.4f);
  EXPECT_FLOAT_EQ(shadow->MainColor().a, 1);
}

TEST_F(Companions, AMaterialFollowedByAnotherObjectLeavesTheDefault) {
  Convert("Material", R"({"material": "package_material"})", "Quorva4D_Material_VOP_Property");
  // The video is now the last object converted, so the material before it no longer applies at the
  // spawn.
  Convert("Video", R"("wave.mp4")", "VOPStringProperty");
  Bus::SendEventMessage(C_QUORVA4D::Cb_SpawnTweeingAnimation, shadow, performer);
  Step(2);
  EXPECT_EQ(PerformerMaterial()->MainColor(), Color(1, 1, 1, 1)) << "the default material, not the package's red";
}

TEST_F(Companions, AChangeOfVideoRunsFadeInThenTheMaterialThenPlaysTheNewVideo) {
  Bus::SendEventMessage(C_QUORVA4D::Cb_SpawnTweeingAnimation, shadow, performer);
  StepSeconds(1.5f);
  Bus::SendEventMessage(C_QUORVA4D::Cb_Change4DObject, shadow, performer, std::string("dance.mp4"));
  Step(3);
  // FadeIn moves _Progress back from 1 to 0, and it runs first, to take the old video away.
  EXPECT_EQ(State(), "FadeIn");
  EXPECT_EQ(heard().Count(C_QUORVA4D::Cb_ChangeAnimation), 0) << "it waits for the fade";
  StepSeconds(0.3f);
  // A second change during the fade starts it again; only one change goes on.
  Bus::SendEventMessage(C_QUORVA4D::Cb_Change4DObject, shadow, performer, std::string("dance.mp4"));
  StepSeconds(0.35f);
  // About 0.65 s after the first change its half-second fade would be over, but the second change
  // is only 0.35 s old. A count of 0 therefore proves that the fade was started again.
  EXPECT_EQ(heard().Count(C_QUORVA4D::Cb_ChangeAnimation), 0);
  StepSeconds(0.5f);
  // Now 0.85 s after the second change, the fade is over. A count of 2 would mean that the first
  // change had gone on as well.
  EXPECT_EQ(heard().Count(C_QUORVA4D::Cb_ChangeAnimation), 1);
  // The test must stop if the event is missing, because the next lines read its arguments.
  ASSERT_EQ(heard().Count(C_QUORVA4D::Cb_VideoPlay), 1);
  EXPECT_TRUE(heard().Last(C_QUORVA4D::Cb_VideoPlay)[0].As<bool>());
  EXPECT_EQ(heard().Last(C_QUORVA4D::Cb_VideoPlay)[1].As<std::string>(), "dance.mp4");
  EXPECT_EQ(State(), "FadeOut") << "the new video fades in";
  StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(shadow->MainColor().a, 0) << "the shadow fades out in half a second";
}

// The stage is selected first, then two events arrive without a usable performer: one carries a
// string, the other a null object. Neither may start a change or use up the selection.
TEST_F(Companions, EventsWithoutAPerformerChangeNothingAndKeepTheSelection) {
  Convert("Stage", R"({"stageObj": null, "bgmList": []})", "Quorva4D_Stage_VOP_Property");
  Bus::SendEventMessage(C_QUORVA4D::Cb_Spawn, std::string("not a performer"));
  Bus::SendEventMessage(C_QUORVA4D::Cb_Change4DObject, shadow, Ref<SceneObject>(), std::string("x.mp4"));
  Step(2);
  EXPECT_EQ(heard().Count(C_QUORVA4D::Cb_ChangeAnimation), 0);
  // The key stays empty although a stage has been converted: it is set only when a performer
  // spawns.
  EXPECT_EQ(Bus::SendUniqueEventMessage<std::string>(C_QUORVA4D::Req_U_CurrentStageKey), "");
  Bus::SendEventMessage(C_QUORVA4D::Cb_Spawn, performer);
  Step(2);
  EXPECT_EQ(Bus::SendUniqueEventMessage<std::string>(C_QUORVA4D::Req_U_CurrentStageKey), "dancer")
      << "the kept selection is applied to the next performer";
}

}  // namespace
}  // namespace quorva::test
