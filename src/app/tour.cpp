/*
 * Drives a player through the sample content step by step, each step being a host call and a wait
 * for the callback that answers it. `Request` is that pair, and choosing, leaving and capturing
 * are built on it, while `Linger` and `Frame` run frames directly. Tutorials that the content
 * opens are noted by the host's observer and closed between those frames. `Frame` remembers where
 * the phone was held, and `Leave` puts it back.
 */
#include "app/tour.h"

#include "app/framing.h"
#include "platform/host/host_calls.h"
#include "platform/render/camera.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "shell/bridge/trail_host.h"
#include "simulator/phone.h"

namespace quorva::app {
namespace {

// The limit for one wait, not for a whole step: `Choose` makes three requests, so it may take up
// to 360 s.
constexpr double kPatienceSeconds = 120;
/// What the player tells its host when a step has failed; the user would see it at once.
const std::vector<std::string> kFailures = {"OnQELDownloadFail", "OnNodeEventFail", "OnShowNativePopup",
                                            "OnFailStopRecording", "OnFailCancelRecording"};
constexpr const char* kLanguage = "en";
/// Where the calendar of a seeded tour starts, so that the names of its photos and videos repeat: 2024-06-01 12:00 UTC.
constexpr std::int64_t kSeededCalendarStart = 1'717'243'200'000;

Json Numbers(const auto& values) {
  Json::Array numbers;
  for (const float value : values) numbers.emplace_back(value);
  return numbers;
}

// The host is replaced whatever the caller chose, but a frame time that the caller gave is kept.
Options Scripted(Options options) {
  options.host = HostKind::Console;
  options.frameTime = options.frameTime.value_or(kScriptedFrameTime);
  return options;
}

}  // namespace

// The order of the members matters: the observer needs the mutex and the list, and the host must
// have installed its runtime before the player is made.
Tour::Tour(const Options& options)
    : host_([this](const OutgoingCall& call) {
        if (call.method != "onOpenContentTutorial" || call.arguments.empty()) return;
        const std::lock_guard lock(mutex_);
        openTutorials_.push_back(call.arguments.front().AsString());
      }),
      player_(Scripted(options)),
      menu_(Json::Parse(ReadTextFile(InstallationPath() / "samples/nodes.json"))["NodeDataset"].AsArray()) {
  // A seeded tour repeats itself frame for frame.
  if (options.seed) {
    // Set before `StartPlayer`, so that the frames it runs already go by the seeded clock.
    Time::SetUnixMilliseconds(kSeededCalendarStart);
    Time::SetLockstep(true);
  }
  host_.FailOn(kFailures);
  if (!host_.StartPlayer(player_, kLanguage, kPatienceSeconds)) Fail("the AR service cannot be used");
}

std::string Tour::Request(const std::string& call, const std::string& argument, const std::string& answer) {
  // Forgetting comes before the call, since the answer may arrive during the call itself;
  // forgetting afterwards would lose it and the wait would run out.
  host_.ForgetCallbacks();
  CallFromHost(kBridgeObject, call, argument);
  const Json::Array arguments = host_.Await(player_, answer, kPatienceSeconds);
  if (arguments.empty()) return "";
  return arguments.front().IsString() ? arguments.front().AsString() : arguments.front().Dump();
}

// A null answer arrives from `Request` as the text "null" and a missing one as "", so the check
// for a real file catches both.
std::string Tour::Written(std::string_view kind, std::string path) {
  if (!std::filesystem::is_regular_file(path)) Fail("no {} was saved; the player answered {}", kind, path);
  return path;
}

void Tour::Choose(const std::string& nodeId, int depth) {
  const auto found = std::ranges::find(menu_, Json(nodeId), [](const Json& one) { return one["id"]; });
  if (found == menu_.end()) Fail("the sample menu has no node \"{}\"", nodeId);
  // A copy, so that a depth set for this choice does not stay in the menu. A depth of 0 leaves the
  // node's own value as it is.
  Json node = *found;
  if (depth > 0) node.Set("depth", depth);
  Request("ContentQELDownload", node.Dump(), "OnQELDownloadSuccess");
  Request("ContentNodeSelect", node.Dump(), "OnContentEnterStreamComplete");
  Request("ContentNodeEventSelect", node.Dump(), "OnNodeEventSuccess");
}

void Tour::Place(const std::string& nodeId) {
  constexpr float kLandingSeconds = 1.5f;
  Choose(nodeId);
  // Once as it floats before the camera, and once more when the floor has been found.
  for (int i = 0; i < 2; ++i) host_.Await(player_, "OnContentActivate", kPatienceSeconds);
  Linger(kLandingSeconds);
}

// Zero or less runs no frame at all.
void Tour::Linger(float seconds) {
  for (const double end = Time::Unscaled() + seconds; Time::Unscaled() < end;) {
    CloseTutorials();
    player_.RunFrame();
  }
}

void Tour::CloseTutorials() {
  std::vector<std::string> types;
  {
    const std::lock_guard lock(mutex_);
    // The list is emptied under the lock but the closing is done outside it: the observer takes
    // the same mutex, so a tutorial opened in answer would otherwise deadlock. Such a one waits
    // for the next call.
    types.swap(openTutorials_);
  }
  for (const std::string& type : types) shell::TrailHost::CloseTutorial(type);
}

void Tour::Frame(const std::string& subject) {
  // Only the first framing since the last `Leave` saves the camera; a second would otherwise save
  // the place that the first moved it to.
  if (!held_) held_ = simulator::Phone::Get().Settings().camera;
  for (SubjectFraming framing(subject); !framing.Done();) {
    if (!framing.Step()) Fail("the scene has no object \"{}\" that draws", subject);
    CloseTutorials();
    player_.RunFrame();
  }
}

// Runs no frame, so it tells of the scene as the last frame left it.
std::string Tour::Sighting(const std::string& subject) {
  const std::optional<Bounds> drawn = DrawnBounds(subject);
  if (!drawn) Fail("the scene has no object \"{}\" that draws", subject);
  const Bounds& bounds = *drawn;
  const Ref<Camera> camera = Camera::Main();
  if (!camera) Fail("there is no main camera");
  const Mat4 worldToClip = camera->ProjectionMatrix() * camera->WorldToCameraMatrix();
  Json::Array columns;
  for (int column = 0; column < 4; ++column) {
    // Indexing the matrix gives a column, so in the JSON `worldToClip[3][0]` is the first row of
    // the fourth column.
    const glm::vec4& numbers = worldToClip[column];
    columns.push_back(Numbers(std::array{numbers.x, numbers.y, numbers.z, numbers.w}));
  }
  const Vec3 eye = camera->GetTransform()->Position();
  return Json::Object({{"min", Numbers(std::array{bounds.Min().x, bounds.Min().y, bounds.Min().z})},
                       {"max", Numbers(std::array{bounds.Max().x, bounds.Max().y, bounds.Max().z})},
                       {"worldToClip", std::move(columns)},
                       {"camera", Numbers(std::array{eye.x, eye.y, eye.z})}})
      .Dump();
}

void Tour::Leave() {
  if (held_) {
    // Back where the user stood, for the next content.
    simulator::Phone::Get().Change(Json::Object({{"camera", Codec<simulator::CameraSettings>::Write(*held_)}}));
    held_.reset();
  }
  Request("ContentUnload", "n", "OnAllStreamComplete");
  // Locked only after the request, whose frames may make the observer take this mutex.
  const std::lock_guard lock(mutex_);
  openTutorials_.clear();  // Their screens went with the content.
}

std::string Tour::TakePhoto() { return Written("photo", Request("PhotoCapture", "", "OnEndPhotoCapture")); }

std::string Tour::TakeVideo(float seconds) {
  Request("StartRecording", "", "OnEndStartRecording");
  // Begins when the start has been answered, so `seconds` leaves out the wait for it.
  Linger(seconds);
  return Written("video", Request("StopRecording", "", "OnSuccessStopRecording"));
}

}  // namespace quorva::app
