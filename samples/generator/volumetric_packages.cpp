/*
 * Assembles the source files of several volumetric packages in one map from bundle path to bytes.
 * Small builders make JSON values for stages, animators, effect sequences, timelines and
 * materials; Add turns them into text, and Property wraps the ones that a package lists as its
 * .vop.json records. The files find each other only through path strings and through names such as
 * "Lights", "Spin" and "bgm", so both ends of such a link must change together. The takes supply
 * the videos, the ball's path, the clap times and the timeline lengths, which keeps the effects in
 * step with the performer.
 */
#include "samples/generator/volumetric_packages.h"

#include <algorithm>

#include "platform/reflect/json.h"
#include "platform/storage/files.h"
#include "samples/models/paint.h"
#include "samples/models/volumetric_props.h"
#include "samples/performer/performer.h"

namespace quorva::samples {
namespace {

namespace fs = std::filesystem;

/// Moments of the wave take, in seconds, all while its hand is up.
constexpr std::array kWaves = {0.8f, 2.4f, 4.0f};

Json Vector(Vec3 v) { return Json::Array{Json(v.x), Json(v.y), Json(v.z)}; }

// Stores the value as text indented by two spaces. A second call with the same path replaces the
// first file.
void Add(Bundle::Files& files, const std::string& path, const Json& json) {
  const std::string text = json.Dump(2);
  files[path] = Bytes(text.begin(), text.end());
}

// `data` may be an object or a plain string: the ball's record passes only the path of its
// template.
Json Property(const char* type, const char* tag, Json data) {
  return Json::Object({{"$type", type}, {"m_VOPTag", tag}, {"m_VOPData", std::move(data)}});
}

// The cast comes before the division so that a fraction of a second survives: 75 frames at 30 a
// second give 2.5.
float Seconds(const PerformerTake& take) { return static_cast<float>(take.frameCount) / take.frameRate; }

/// Where the ball sits in each frame, in metres: in the right hand's palm.
std::vector<Vec3> BallPath(const PerformerTake& take) {
  std::vector<Vec3> path;
  // The hand positions are in millimetres, so a height of 1250 becomes 1.25. One point is kept for
  // each position, in the same order, so the ball's path keeps the take's frames.
  for (const Vec3& hand : PerformerRightHand(take)) path.push_back(hand / 1000.0f);
  return path;
}

/// A stage: the podium, its ring of lights, which the state "Spin" turns, and its music.
Json StageTemplate(const std::string& podium, const std::string& animator) {
  // The controller's scale of 1000 brings a podium modelled in metres to the capture's
  // millimetres; the 0.001 in SpawnPoses then brings both back to metres, as 1000 * 0.001 = 1. The
  // animator is named by path, so the caller must add that file as well.
  return Json::Object(
      {{"name", "Stage"},
       {"components", Json::Array{Json::Object({{"$type", "Quorva4D_StageController"},
                                                {"StageAudio", "."},
                                                {"StageAnimator", "."},
                                                {"DefaultAnimationStateName", "Idle"},
                                                {"scale", 1000}}),
                                  Json::Object({{"$type", "AudioSource"}, {"playOnAwake", false}, {"volume", 0.6}}),
                                  Json::Object({{"$type", "Animator"}, {"controller", animator}})}},
       {"children",
        Json::Array{Json::Object({{"name", "Podium"}, {"template", podium}}),
                    Json::Object({{"name", "Lights"}, {"template", "art/volumetric/podium_lights.glb"}})}}});
}

Json StageAnimator(float secondsPerTurn) {
  // The path must equal the name of the "Lights" child in StageTemplate, or the curve has nothing
  // to turn. A key is a time followed by x, y and z, and the turn runs from 0 to 360 degrees about
  // y. Both ends are the same orientation, so the loop shows no jump.
  const Json spin =
      Json::Object({{"path", "Lights"},
                    {"property", "localEulerAngles"},
                    {"keys", Json::Array{Json::Array{0, 0, 0, 0}, Json::Array{secondsPerTurn, 0, 360, 0}}}});
  // "Idle" has no curves and leaves the lights still. It is the stage's default state, and "Spin"
  // is the one that the VFX records ask for by name.
  return Json::Object(
      {{"$type", "AnimatorController"},
       {"states", Json::Array{Json::Object({{"name", "Idle"}, {"clip", Json::Object({{"curves", Json::Array{}}})}}),
                              Json::Object({{"name", "Spin"},
                                            {"loop", true},
                                            {"clip", Json::Object({{"curves", Json::Array{spin}}})}})}}});
}

/// An effect sequence: one copy of `effect` for each moment of its timeline, at `place` (metres from the performer's
/// feet).
Json Sequence(const std::string& name, const std::string& effect, std::span<const float> moments, Vec3 place,
              const std::string& timeline) {
  Json::Array children;
  Json::Members bindings;
  for (std::size_t i = 0; i < moments.size(); ++i) {
    // Names count from 1, so three moments give Hearts1, Hearts2 and Hearts3. SequenceTimeline
    // builds its track names by the same rule, and the bindings tie each track to its child
    // through them.
    const std::string child = fmt::format("{}{}", name, i + 1);
    // A copy starts inactive, so that its effect waits until its Activation clip begins. Only the
    // number of moments matters here; their times go into the timeline, which must therefore be
    // built from the same list.
    children.push_back(
        Json::Object({{"name", child}, {"active", false}, {"position", Vector(place)}, {"template", effect}}));
    bindings.emplace_back(child, Json(child));
  }
  return Json::Object(
      {{"name", name + "Sequence"},
       {"scale", Vector(Vec3(1000))},
       {"components", Json::Array{Json::Object(
                          {{"$type", "Director"}, {"timeline", timeline}, {"bindings", Json::Object(bindings)}})}},
       {"children", children}});
}

Json SequenceTimeline(const std::string& name, std::span<const float> moments, float seconds, float duration) {
  Json::Array tracks;
  // A moment has a track of its own, so clips may overlap when moments lie closer together than
  // `seconds`. The hearts just meet: the first runs from 0.8 for 1.6 seconds and ends at 2.4,
  // where the second starts.
  for (std::size_t i = 0; i < moments.size(); ++i) {
    tracks.push_back(
        Json::Object({{"name", fmt::format("{}{}", name, i + 1)},
                      {"kind", "Activation"},
                      {"clips", Json::Array{Json::Object({{"start", moments[i]}, {"duration", seconds}})}}}));
  }
  return Json::Object({{"$type", "Timeline"}, {"duration", duration}, {"tracks", tracks}});
}

/// The ball, authored with its sync on the root and its clip as the one state.
Json BallTemplate(const std::string& glb) {
  // The part after "#" picks the clip inside the same GLB that gives the template its model, so
  // one file supplies both the ball and its motion.
  const Json controller =
      Json::Object({{"$type", "AnimatorController"},
                    {"states", Json::Array{Json::Object({{"name", "Take 001"}, {"clip", glb + "#Take 001"}})}}});
  return Json::Object({{"name", "SyncBall"},
                       {"template", glb},
                       {"components", Json::Array{Json::Object({{"$type", "Animator"}, {"controller", controller}}),
                                                  Json::Object({{"$type", "Quorva4D_FbxSync"}})}}});
}

Json Hologram() {
  return Json::Object({{"shader", "shaders/Volumetric/Hologram"},
                       {"colors", Json::Object({{"_MainColor", "#7FE9FF"}, {"_RimColor", "#B8F4FF"}})},
                       {"floats", Json::Object({{"_Alpha", 0.9}, {"_Brightness", 1.1}})}});
}

/// The performer lands at its capture's scale, millimetres to metres.
Json SpawnPoses() {
  // At 0.001 a figure 1600 units tall stands 1.6 metres high, and at the minimum of 0.0005 it
  // stands 0.8.
  return Json::Object({{"spawnPoseDatas", Json::Array{Json::Object({{"targetName", "4DP_Performer"},
                                                                    {"previewDistance", 1.5},
                                                                    {"previewScale", 0.001},
                                                                    {"maxDistance", 0},
                                                                    {"maxScale", 0.001},
                                                                    {"minScale", 0.0005}})}}});
}

/// Sparkles that burst outward at once.
Json Sparkles() {
  // With a rate of 0, the single burst of 60 at time 0 is the whole effect. The longest lifetime
  // is 0.8 seconds, so the last sparkle has gone before the 0.9-second clip that shows it ends.
  return Json::Object(
      {{"name", "Sparkles"},
       {"components",
        Json::Array{Json::Object(
            {{"$type", "ParticleSystem"},
             {"duration", 0.8},
             {"loop", false},
             {"rateOverTime", 0},
             {"bursts", Json::Array{Json::Object({{"time", 0}, {"count", 60}})}},
             {"emitter", Json::Object({{"shape", "Sphere"}, {"radius", 0.12}})},
             {"startLifetime", Json::Object({{"min", 0.5}, {"max", 0.8}})},
             {"startSpeed", Json::Object({{"min", 0.6}, {"max", 1.2}})},
             {"drag", 2},
             {"startSize", Json::Object({{"min", 0.08}, {"max", 0.14}})},
             {"startColor", Json::Object({{"min", "#fff3a8"}, {"max", "#ffffff"}})},
             {"sizeOverLifetime", Json::Array{Json::Array{0, 0.4}, Json::Array{0.2, 1}, Json::Array{1, 0}}},
             {"materials",
              Json::Array{Json::Object({{"shader", "shaders/Particles"},
                                        {"textures", Json::Object({{"_MainTex", "art/star.png"}})}})}}})}}});
}

}  // namespace

// Besides the two performer takes, `art` must hold "giant_cat/cat_motions.mp4". All three are
// looked up with at(), which fails on a missing path instead of yielding an empty video.
Bundle::Files VolumetricPackages(const Bundle::Files& art) {
  Bundle::Files files;
  const Bytes& wave = art.at("art/performer/wave.mp4");
  std::vector<float> claps;
  // Sequence and SequenceTimeline both take floats, so the clap times are narrowed once and the
  // same list serves both. The number of claps sets the number of sparkle copies.
  for (const double clap : PerformerClaps(DanceTake())) claps.push_back(static_cast<float>(clap));

  files["art/volumetric/podium_rose.glb"] = PodiumGlb(Rgb(0xe86a92));
  files["art/volumetric/podium_teal.glb"] = PodiumGlb(Rgb(0x2bb3a6));
  files["art/volumetric/podium_lights.glb"] = PodiumLightsGlb(Rgb(0xffe36e), Rgb(0xff7ab8));
  files["art/volumetric/house.glb"] = HouseGlb();
  // Each ball follows the hand of one take and must be packed with that take's video, or it would
  // drift away from the palm.
  files["art/volumetric/ball_wave.glb"] = HeldBallGlb(BallPath(WaveTake()));
  files["art/volumetric/ball_dance.glb"] = HeldBallGlb(BallPath(DanceTake()));

  // The wave, on its rose podium.
  files["dancer/dancer_1_wave.mp4"] = wave;
  Add(files, "dancer/stage.json", StageTemplate("art/volumetric/podium_rose.glb", "dancer/stage_animator.json"));
  Add(files, "dancer/stage_animator.json", StageAnimator(4));
  // The music's key "bgm" is repeated as the key of the VFX record below, so the two must stay
  // equal.
  Add(files, "dancer/dancer_2_stage.vop.json",
      Property(
          "Quorva4D_Stage_VOP_Property", "Stage",
          Json::Object({{"stageObj", "dancer/stage.json"},
                        {"bgmList", Json::Array{Json::Object({{"key", "bgm"}, {"cilp", "art/beat_loop.wav"}})}}})));
  // The hearts appear 1.35 metres up and 0.35 to the side. kWaves goes to this call and to the
  // timeline below, which gives both the same three children.
  Add(files, "dancer/hearts.json",
      Sequence("Hearts", "common/hearts.json", kWaves, {0.35f, 1.35f, 0.1f}, "dancer/hearts_timeline.json"));
  // The timeline lasts as long as the take, although the last hearts end at 4.0 + 1.6 = 5.6
  // seconds.
  Add(files, "dancer/hearts_timeline.json", SequenceTimeline("Hearts", kWaves, 1.6f, Seconds(WaveTake())));
  Add(files, "dancer/dancer_3_vfx.vop.json",
      Property("Quorva4D_VFX_VOP_Property", "VFX",
               Json::Object({{"timeLine", "dancer/hearts.json"}, {"key", "bgm"}, {"stageAnimationKey", "Spin"}})));
  Add(files, "dancer/dancer_4_animation.vop.json",
      Property("Quorva4D_Animation_VOP_Property", "Animation",
               Json::Object({{"aniamtor", Json::Object({{"$type", "AnimatorOverrideController"},
                                                        {"base", "volumetric/performer_animator"}})}})));
  Add(files, "dancer/ball_wave.json", BallTemplate("art/volumetric/ball_wave.glb"));
  Add(files, "dancer/dancer_5_ball.vop.json", Property("VOPGameObjectProperty", "SyncFBX", "dancer/ball_wave.json"));
  Add(files, "dancer/dancer_6_poses.vop.json", Property("VOPStringProperty", "SpawnPoseInfo", SpawnPoses()));
  // The 9 in the name puts this record behind the package's others when they are sorted by name.
  Add(files, "dancer/dancer_9_material.vop.json",
      Property("Quorva4D_Material_VOP_Property", "Material", Json::Object({{"material", Hologram()}})));

  // The dance, on its teal podium, with sparkles on its claps.
  files["dancer_dance/dance_1_dance.mp4"] = art.at("art/performer/dance.mp4");
  Add(files, "dancer_dance/stage.json",
      StageTemplate("art/volumetric/podium_teal.glb", "dancer_dance/stage_animator.json"));
  // A turn takes 2 seconds here against 4 for the wave, so these lights go round twice as fast.
  Add(files, "dancer_dance/stage_animator.json", StageAnimator(2));
  Add(files, "dancer_dance/dance_2_stage.vop.json",
      Property(
          "Quorva4D_Stage_VOP_Property", "Stage",
          Json::Object({{"stageObj", "dancer_dance/stage.json"},
                        {"bgmList", Json::Array{Json::Object({{"key", "bgm"}, {"cilp", "art/beat_loop.wav"}})}}})));
  Add(files, "dancer_dance/sparkles.json", Sparkles());
  Add(files, "dancer_dance/clap_sparkles.json",
      Sequence("Sparkles", "dancer_dance/sparkles.json", claps, {0, 1.25f, 0.25f},
               "dancer_dance/sparkles_timeline.json"));
  // This uses the dance's own length and clap list; those of the wave would put the sparkles off
  // the beat.
  Add(files, "dancer_dance/sparkles_timeline.json", SequenceTimeline("Sparkles", claps, 0.9f, Seconds(DanceTake())));
  Add(files, "dancer_dance/dance_3_vfx.vop.json",
      Property("Quorva4D_VFX_VOP_Property", "VFX",
               Json::Object(
                   {{"timeLine", "dancer_dance/clap_sparkles.json"}, {"key", "bgm"}, {"stageAnimationKey", "Spin"}})));
  Add(files, "dancer_dance/dance_4_animation.vop.json",
      Property("Quorva4D_Animation_VOP_Property", "Animation",
               Json::Object({{"aniamtor", Json::Object({{"$type", "AnimatorOverrideController"},
                                                        {"base", "volumetric/performer_animator"}})}})));
  Add(files, "dancer_dance/ball_dance.json", BallTemplate("art/volumetric/ball_dance.glb"));
  Add(files, "dancer_dance/dance_5_ball.vop.json",
      Property("VOPGameObjectProperty", "SyncFBX", "dancer_dance/ball_dance.json"));
  Add(files, "dancer_dance/dance_9_material.vop.json",
      Property("Quorva4D_Material_VOP_Property", "Material", Json::Object({{"material", Hologram()}})));

  // For the manager's content: the wave with its stage and its sizes.
  files["dancer_info/info_1_wave.mp4"] = wave;
  // The stage is the one in the "dancer" folder, so a change to that stage shows here too.
  Add(files, "dancer_info/info_2_stage.vop.json",
      Property(
          "Quorva4D_Stage_VOP_Property", "Stage",
          Json::Object({{"stageObj", "dancer/stage.json"},
                        {"bgmList", Json::Array{Json::Object({{"key", "bgm"}, {"cilp", "art/beat_loop.wav"}})}}})));
  // The default size, 0.0012, lies between the two sizes of the range, 0.0006 and 0.0016.
  Add(files, "dancer_info/info_3_size.vop.json",
      Property("Quorva4D_VideoInfoProperty", "VideoInfo",
               Json::Object({{"ObjectSize", Json::Array{0.0006, 0.0016}}, {"ObjectDefaultSize", 0.0012}})));

  // A package whose video is an ordinary one, not a capture.
  files["dancer_broken/broken_1_video.mp4"] = art.at("giant_cat/cat_motions.mp4");

  // The streamed dance: its video is the node's playlist; the package holds what lands the performer at its scale and
  // the hologram.
  Add(files, "dancer_stream/stream_6_poses.vop.json", Property("VOPStringProperty", "SpawnPoseInfo", SpawnPoses()));
  Add(files, "dancer_stream/stream_9_material.vop.json",
      Property("Quorva4D_Material_VOP_Property", "Material", Json::Object({{"material", Hologram()}})));

  // The house, whose performer its template authors.
  Add(files, "house/house.json", Json::Object({{"name", "House"}, {"template", "art/volumetric/house.glb"}}));
  Add(files, "house/house_1_house.vop.json", Property("VOPGameObjectProperty", "GameObject", "house/house.json"));
  return files;
}

}  // namespace quorva::samples
