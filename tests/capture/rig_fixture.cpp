/*
 * Builds the scene that the capture tests share and turns bus traffic into plain values for them.
 * SpawnRig sets up the screen, the Java runtime, the bus, the recorder, the camera and the rig, in
 * that order, and StartRig then connects the camera and lets the layout settle. The remaining
 * helpers read the recorder's messages or the media folder, and clearing those messages is what
 * separates one expectation from the next.
 */
#include "tests/capture/rig_fixture.h"

#include "capture/register_types.h"
#include "platform/base/screen.h"
#include "platform/storage/files.h"

namespace quorva::test {

void RigTest::StartRig(Vec2i screen, std::string_view amendments) {
  SpawnRig(screen, amendments);
  ChangeCamera({}, true);
  StepSeconds(0.5f);
}

void RigTest::SpawnRig(Vec2i screen, std::string_view amendments) {
  constexpr int kBridgeImportance = 9999;
  Screen::SetSize(screen.x, screen.y);
  // The handler writes to this fixture, so the destructor has to remove the runtime again.
  JavaRuntime::Install(std::make_shared<ConsoleRuntime>([this](const OutgoingCall& call) {
    if (call.method == "parse") scannedUris.push_back(call.arguments.at(0).AsString());
  }));
  capture::RegisterTypes();
  StartBus();
  // Only events listed here reach TakeEvents and Await. The recorder exists before the rig does,
  // so it also hears what the rig sends while it is spawned.
  host.emplace(
      std::initializer_list<core::EventAddress>{
          Cb_EndPhotoCapture, Cb_EndStartRecording, Cb_SuccessStopRecording, Cb_FailStopRecording,
          Cb_EndResolutionChange, Cb_SuccessCancelRecording, Cb_FailCancelRecording, Cb_SuccessDeleteAllMediaFiles,
          Cb_FailDeleteAllMediaFiles, Cb_UIElementHide, Cb_UIElementShow, Cb_GetQuorvaFolderPath},
      kBridgeImportance);
  // With an orthographic size of 0.5 the view is one unit high, so positions count in screen
  // heights: a square of 0.2 around 0.15 spans 0.05 to 0.25.
  camera = Spawn(R"({
    "components": [{"$type": "Camera", "backgroundColor": "#0000FF", "orthographic": true, "orthographicSize": 0.5}],
    "children": [{"name": "Marker", "position": [0.15, 0.15, 1], "scale": [0.2, 0.2, 1], "components": [
      {"$type": "MeshFilter", "mesh": "builtin/quad"},
      {"$type": "MeshRenderer", "materials": [{"shader": "shaders/Unlit", "colors": {"_Color": "#00FF00"}}]}]}]})")
               ->GetComponent<Camera>();
  Spawn(fmt::format(R"({{"template": "capture/photographing_rig", "children": [{}]}})", amendments));
  rig = capture::PhotographingManager::Instance;
}

void RigTest::ChangeCamera(core::PhotographyConfig config, bool changed) {
  core::MessageCustomer_Base::ImmediateSendEventMessage(core::C_ARCamera::Cb_ARCameraChangeEnd, camera,
                                                        MakeShared<core::PhotographyConfig>(config), changed);
}

std::string RigTest::Await(core::C_Photography event) {
  // An event recorded earlier and not yet taken ends the wait at once.
  if (!StepUntil([&] { return host->Count(event) > 0; })) Fail("{} never came", EnumName(event));
  return host->Last(event).empty() ? "" : host->Last(event)[0].As<std::string>();
}

std::vector<std::string> RigTest::TakeEvents() {
  std::vector<std::string> events;
  for (const std::string_view key : host->Keys()) events.emplace_back(key.substr(3));
  host->messages.clear();
  return events;
}

Image RigTest::TakePhoto() {
  // Without this, the path of an earlier photo would be returned. Events a test still wants to
  // check must be taken before the call.
  TakeEvents();
  Announce(Req_PhotoCapture);
  return DecodeImage(ReadFile(Await(Cb_EndPhotoCapture)));
}

std::vector<std::string> RigTest::MediaFiles() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(MediaFolder())) names.push_back(entry.path().filename());
  // Directory iteration has no defined order.
  std::ranges::sort(names);
  return names;
}

}  // namespace quorva::test
