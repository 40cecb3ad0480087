/*
 * Checks how a detector turns blend shape weights into playing events and effects. Detect builds a
 * face from JSON and keeps its renderer, Weigh sets the three weights, and the next step lets the
 * detector judge its events, in their authored order. The tests cover how conditions combine, how
 * long they must hold or fail before effects start or stop, and what disabling an event does to
 * effects under way. Detect must come before Weigh, which writes to the renderer that Detect
 * stored.
 */
#include "face/effects/expression_events.h"

#include "face/effects/register_types.h"
#include "platform/render/mesh.h"
#include "platform/scene/instantiate.h"
#include "tests/support/bus/bus_recorder.h"
#include "tests/support/near.h"
#include "tests/support/scene/scene_test.h"

namespace quorva::face {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A mesh of three blend shapes, and a detector on it whose events the test authors.
class ExpressionEvents : public test::SceneTest {
 protected:
  ExpressionEvents() {
    test::StartBus();
    RegisterEffectTypes();
  }

  // Takes the events as a JSON array and the children as raw JSON that follows the components, so
  // that text must begin with a comma or be empty. Doubled braces are literal ones to fmt. The
  // detector finds its renderer on its own object, by the path \".\".
  Ref<FacialExpressionEventDetector> Detect(std::string_view events, std::string_view children = "") {
    AddResource("face.json", fmt::format(R"({{"name": "Face", "components": [{{"$type": "SkinnedMeshRenderer"}},
        {{"$type": "FacialExpressionEventDetector", "skinnedMeshRenderer": ".", "events": {}}}]{}}})",
                                         events, children));
    const AssetRef<Template> face = Resources::Require<Template>("face");
    MeshData data;
    data.vertices.resize(3);
    data.subMeshes = {{0, 1, 2}};
    // The order gives the indices that Weigh and the authored conditions use: 0 is blink, 1 is jaw
    // and 2 is smile. One triangle is enough, as the tests read weights and never draw the face.
    for (const char* name : {"blink", "jaw", "smile"}) data.blendShapes.push_back({name, data.vertices, {}});
    // The mesh is built in code, so it is put on the template before the copy is made; the copy
    // then has its blend shapes from the start.
    face->Root()->GetComponent<SkinnedMeshRenderer>()->sharedMesh = MakeAsset<Mesh>(data);
    const Ref<SceneObject> made = Instantiate(face);
    // Takes off the (Clone) that instantiating adds to the name.
    made->SetName("Face");
    renderer = made->GetComponent<SkinnedMeshRenderer>();
    return made->GetComponent<FacialExpressionEventDetector>();
  }

  // Weights run to 100, not to 1. The detector sees them at the next step.
  void Weigh(float blink, float jaw, float smile) {
    renderer->SetBlendShapeWeight(0, blink);
    renderer->SetBlendShapeWeight(1, jaw);
    renderer->SetBlendShapeWeight(2, smile);
  }

  // The flags come in the order of the authored events, so a place in the result is the index that
  // an EventCondition uses.
  std::vector<bool> Playing(const Ref<FacialExpressionEventDetector>& detector) {
    std::vector<bool> playing;
    for (const FacialExpressionEvent& event : detector->Events()) playing.push_back(event.isPlaying());
    return playing;
  }

  // Empty until Detect has run, and replaced by each further call.
  Ref<SkinnedMeshRenderer> renderer;
};

TEST_F(ExpressionEvents, ConditionsCombineStrictlyFromLeftToRight) {
  AddResource("loop.json", R"({"$type": "ConditionGroup", "label": "loop"})");
  // The circuit joins a condition to the result of those before it, not to the one after it. For
  // the first condition it makes no difference in these events.
  const auto bs = [](int shape, const char* inequality, int value, const char* circuit = "And") {
    return fmt::format(
        R"({{"$type": "BSCondition", "blendshapeIndex": {}, "inequality": "{}", "value": {}, "logicCircuit": "{}"}})",
        shape, inequality, value, circuit);
  };
  // Thirteen events, 0 to 12. The third tells strict order from the usual precedence: with weights
  // 50.9, 20 and 80 it reads true OR false AND false, which is false from left to right but would
  // be true if AND bound tighter. Event 4 looks back at event 0, already judged in this frame,
  // while event 11 looks ahead at event 12 and so sees the frame before.
  const std::string events = fmt::format(
      R"([{{"conditions": [{}]}}, {{"conditions": [{}]}}, {{"conditions": [{}, {}, {}]}},
          {{"conditions": [{{"$type": "BSCondition"}}]}},
          {{"conditions": [{{"$type": "EventCondition", "index": 0}}]}},
          {{"conditions": [{{"$type": "EventCondition", "index": 1, "not": true}}]}},
          {{"conditions": [{{"$type": "EventCondition", "index": -1, "label": "below"}}]}},
          {{"conditions": [{{"$type": "ConditionGroup", "conditions": [{}, {}]}}]}},
          {{"conditions": []}},
          {{"conditions": ["loop"]}},
          {{"conditions": [{{"$type": "BSCondition", "type": "Event", "label": "odd", "blendshapeIndex": 2}}]}},
          {{"conditions": [{{"$type": "EventCondition", "index": 12}}]}}, {{"conditions": [{}]}}])",
      bs(0, "Equals", 50), bs(0, "Greater", 50), bs(1, "Less", 30), bs(2, "Greater", 90, "OR"), bs(0, "NotEquals", 50),
      bs(2, "Greater", 90), bs(1, "Less", 30, "OR"), bs(0, "Equals", 50));
  const auto detector = Detect(events);
  const auto loop = Resources::Require<ConditionGroup>("loop");
  // The detector already refers to this group by its name, so the change reaches the event that
  // uses it.
  loop->conditions.push_back(loop);  // A group that holds itself.
  Weigh(50.9f, 20, 80);
  Step();
  EXPECT_THAT(Playing(detector), ElementsAre(true,   // 50.9 is 50 as a whole number
                                             false,  // and not more
                                             false,  // (true or false) and false
                                             false,  // no shape chosen
                                             true,   // an earlier event of this frame
                                             true,   // not a stopped one
                                             false,  // no such event
                                             true,   // false or true
                                             false,  // nothing to hold
                                             false,  // a group met again inside itself
                                             false,  // a type that its kind does not have
                                             false,  // a later event: the previous frame's
                                             true))
      << "and the shapes weigh 50.9, 20 and 80";
  Step();
  EXPECT_TRUE(Playing(detector)[11]) << "the next frame sees the event after it";
  // The errors of both frames are taken together, so the checks ask only that each message is
  // among them. The label \"below\" follows directly on the message's text.
  const std::vector<std::string> errors = TakeErrors();
  EXPECT_THAT(errors, testing::Contains(HasSubstr("events.Length <= c.indexbelow")));
  EXPECT_THAT(errors, testing::Contains(HasSubstr("holds itself")));
  EXPECT_THAT(errors, testing::Contains(HasSubstr("\"odd\"")));
  // Breaks the circle of references, so that the group does not keep itself alive after the test.
  loop->conditions.clear();
}

TEST_F(ExpressionEvents, EffectsPlayOnceTheConditionsHoldLongEnoughAndStopOnceTheyFailLongEnough) {
  // The effect starts after 0.2 s in which the condition holds without a break, and stops after
  // 0.3 s in which it fails.
  Detect(
      R"([{"keepConditionTime": 0.2, "postponeTime": 0.3, "vfxes": ["Sparkles"],
           "conditions": [{"$type": "BSCondition", "blendshapeIndex": 0, "value": 60}]}])",
      R"(, "children": [{"name": "Glow"}, {"name": "Ear"},
          {"name": "Sparkles", "components": [{"$type": "VFXController",
            "OnPlay": [{"target": "Glow", "method": "SetActive", "argument": true}],
            "OnStop": [{"target": "Glow", "method": "SetActive", "argument": false}],
            "transformChangeDatas": [{"transform": "Ear", "targetLocalPosition": [0, 0.01, 0], "fadeInTime": 0.1, "fadeOutTime": 0.1}]}]}])");
  const Ref<VFXController> sparkles = Get<VFXController>("Sparkles");
  Weigh(80, 0, 0);
  StepSeconds(0.1f);
  Weigh(0, 0, 0);  // A single frame of failure starts the hold again.
  Step();
  Weigh(80, 0, 0);
  // The weight has now been high for 0.25 s in all, but only 0.15 s since the break, which is
  // short of 0.2. The next 0.1 s makes it 0.25 in a row, and the effect plays.
  StepSeconds(0.15f);
  EXPECT_FALSE(sparkles->IsPlaying());
  StepSeconds(0.1f);
  EXPECT_TRUE(sparkles->IsPlaying());
  EXPECT_TRUE(Named("Glow")->ActiveSelf());
  // Longer than the ear's fade of 0.1 s, so it has reached its target.
  StepSeconds(0.2f);
  EXPECT_THAT(Get("Ear")->LocalPosition(), test::Near(Vec3(0, 0.01f, 0)));
  Weigh(0, 0, 0);
  StepSeconds(0.2f);
  EXPECT_TRUE(sparkles->IsPlaying()) << "postponed";
  // The failure has now lasted 0.35 s, past the 0.3 s delay. The ear starts back only from this
  // stop, which is why its place is checked after a further step of time.
  StepSeconds(0.15f);
  EXPECT_FALSE(sparkles->IsPlaying());
  EXPECT_FALSE(Named("Glow")->ActiveSelf());
  StepSeconds(0.2f);
  EXPECT_THAT(Get("Ear")->LocalPosition(), test::Near(Vec3(0)));
}

TEST_F(ExpressionEvents, DisablingAPlayingEventLeavesItsEffectsAndEnablingPlaysThemAgain) {
  const auto detector =
      Detect(R"([{"vfxes": ["Bubbles"], "conditions": [{"$type": "BSCondition", "blendshapeIndex": 1, "value": 10}]}])",
             R"(, "children": [{"name": "Pops", "components": [{"$type": "AuthoredEventExcutor"}]},
          {"name": "Bubbles", "components": [{"$type": "VFXController",
            "OnPlay": [{"target": "Pops", "method": "Enable", "argument": false}],
            "OnUpdate": [{"target": "Pops", "method": "Enable", "argument": true}]}]}])");
  // No hold time is authored for this event, so one frame is enough to start it.
  Weigh(0, 50, 0);
  Step();
  EXPECT_TRUE(detector->Events()[0].isPlaying());
  // Disabling takes effect on the event at the next step, but does not stop the effects it has
  // started.
  detector->SetDisableEvent(0);
  detector->SetDisableEvent(-2);  // An authored index outside the events changes nothing.
  detector->SetEnableEvent(5);
  Step();
  EXPECT_FALSE(detector->Events()[0].isPlaying());
  EXPECT_TRUE(Get<VFXController>("Bubbles")->IsPlaying()) << "left as it was";
  // The jaw's weight is still 50, above the authored 10, so the event plays again in the next
  // frame without a new Weigh.
  detector->SetEnableEventAll();
  Step();
  EXPECT_TRUE(detector->Events()[0].isPlaying());
}

}  // namespace
}  // namespace quorva::face
