/*
 * Runs a loop that sends camera frames to a positioning client and turns its answers into the mesh
 * map's anchor, the minimap's state and messages to the host. Enabling prepares the site data and
 * subscribes to commands; starting makes the client and the loop, and the client reports back
 * through the callback methods. Those keep the last status and precision in two fields: the loop
 * takes its pace from the first, and the frame update shows or hides the map by the second.
 * Closing stops the loop before it releases the client. A debug overlay mirrors these values as
 * text while open.
 */
#include "positioning/client/vps_main.h"

#include <fmt/format.h>

#include <charconv>

#include "ar/session/ar_camera_manager.h"
#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/base/screen.h"
#include "platform/device/frame.h"
#include "platform/render/camera.h"
#include "platform/scene/show.h"
#include "platform/ui/text.h"
#include "positioning/client/ar_mesh_manager.h"
#include "positioning/client/configs.h"
#include "positioning/client/content/minimap_controller.h"
#include "positioning/client/content/tessik_content_manager.h"
#include "shell/flow/quorva_ar_manager.h"

namespace quorva::positioning {
namespace {

using core::C_ARPlaneTracking;
using core::C_ContentEvent;
using core::C_Native;
using core::MessageCustomer_Base;

// The values are positions in the name tables below: 0 and 4 are "eLOST" and "eCOSTING" among the
// statuses, 3 and 0 are "HIGH" and "FAIL" among the precisions. Tables and constants must change
// together.
constexpr int kLost = 0, kCosting = 4, kHigh = 3, kFail = 0;

// Decides two things: the pause between the loop's cycles, and whether an answer moves the anchor
// in one jump or in ten small steps.
bool WaitsShort(int status) { return status == kLost || status == kCosting; }

std::string StatusName(int status) {
  static constexpr const char* kNames[] = {"eLOST",    "eINITIALIZED", "eLOCALIZED",
                                           "eTRACKED", "eCOSTING",     "eTRANSITION"};
  return status >= 0 && status < 6 ? kNames[status] : "UNKNOWN";
}

std::string PrecisionName(int precision) {
  static constexpr const char* kNames[] = {"FAIL", "LOW", "MID", "HIGH", "GPS"};
  return precision >= 0 && precision < 5 ? kNames[precision] : "";
}

// A status without a case of its own, 0 included, comes out as code 0, which the overlay shows as
// "OK". A new error status therefore needs a case here to become visible.
std::pair<int, std::string> PoseErrorOf(int status) {
  switch (status) {
    case -50007:
      return {status, "Feature Points Distribution"};
    case -50006:
      return {status, "Total Number of Inliers"};
    case -50005:
      return {status, "VF Total Number of Features"};
    case -50004:
      return {status, "VF No Matched Frame"};
    case -50003:
      return {status, "VF None Return"};
    case -50002:
      return {status, "PL Return Double-Peaked"};
    case -50001:
      return {status, "PL None Return"};
    case -50000:
      return {status, "Base Error"};
    default:
      return {0, "Success"};
  }
}

// The text counts only with a code other than 0: -50002 gives "PE Status : PL Return
// Double-Peaked", while code 0 gives "PE Status : OK" and drops the text "Success".
std::string StatusLine(const char* title, int code, const std::string& text) {
  return fmt::format("{}{}", title, code == 0 ? "OK" : text);
}

// With a canvas the search stays within it, and a miss gives null without trying the whole scene.
// The first object of that name ends the search, even if it has no text component. Children are
// taken from the back of the list, so among siblings of the same name the last one wins.
Ref<Text> LabelNamed(Ref<SceneObject> canvas, const std::string& name) {
  if (canvas) {
    std::vector<Ref<Transform>> open{canvas->GetTransform()};
    while (!open.empty()) {
      const Ref<Transform> next = open.back();
      open.pop_back();
      if (next->Owner()->Name() == name) return next->Owner()->GetComponent<Text>();
      for (const Ref<Transform>& child : next->Children()) open.push_back(child);
    }
    return nullptr;
  }
  const Ref<SceneObject> found = SceneObject::Find(name);
  return found ? found->GetComponent<Text>() : nullptr;
}

float Number(const std::string& word) {
  float value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be a number: "12m" stops at the "m" and fails, and so does an empty word,
  // which two underscores in a row produce.
  if (error != std::errc() || end != word.data() + word.size()) Fail("\"{}\" is not a number", word);
  return value;
}

}  // namespace

// Both results are function statics, so the reference stays valid for the program's life. An
// unknown name is no error: it gets the default position and rotation.
const std::pair<Vector3d, Quat>& VPSMain::SiteOf(const std::string& meshName) {
  static const std::map<std::string, std::pair<Vector3d, Quat>> kSites{
      {"Zuvuzo",
       {Vector3d(953658.3092484606, 1951977.3660039427, 54.51410033423285),
        QuatXYZW(-0.578455f, -0.4184817f, 0.40386915f, 0.57197255f)}}};
  static const std::pair<Vector3d, Quat> kNone{Vector3d(), Quat()};
  const auto found = kSites.find(meshName);
  return found == kSites.end() ? kNone : found->second;
}

// Read row by row, a 3x3 matrix that scales and shifts, with the second axis flipped by its
// negative factor. The first two numbers of the "Zuvuzo" site show it: 22.60547 * 953658.31 -
// 21554408.84 is about 3488, and -22.60427 * 1951977.37 + 44125275.72 is about 2243.
const std::array<double, 9>& VPSMain::Utm2MiniMap() {
  static constexpr std::array<double, 9> kMatrix{
      22.60547296, 0, -21554408.84162896, 0, -22.60427499, 44125275.72212595, 0, 0, 1};
  return kMatrix;
}

// The cast needs the controller's full type, which this file includes and the header merely
// declares.
IminiMapHandler* VPSMain::MiniMapHandler() const {
  return miniMapController ? static_cast<IminiMapHandler*>(miniMapController.Get()) : nullptr;
}

// ---- Life cycle ----

void VPSMain::OnEnable() {
  LogInfo("[tessik_sample] VPSTest OnEnable");
  if (!hasWrapper_) {
    ar::ARSessionWrapper::Instance();
    hasWrapper_ = true;
  }
  Initialize();
  LogInfo("[tessik_sample] VPSTest OnEnable End");
  msgCustomer.emplace("VPSMain", 0);
  msgCustomer->Subscription_EventMessage(C_Native::Cb_SetNativeTessikEvent, this, &VPSMain::NativeTessikEvent);
}

void VPSMain::OnDisable() {
  // Each enabling subscribes afresh: the old membership goes, or every command would run twice.
  msgCustomer.reset();
}

// Runs at each enabling. A mesh name that is already set is kept, so the default from the
// configuration fills in just the first time.
void VPSMain::Initialize() {
  if (mMeshName.empty()) mMeshName = Configs::MESH_AREA_NAME;
  LogInfo(">> miniMapController : {}", miniMapController ? miniMapController->Owner()->Name() : "null");
  // OnProcessDone looks the site up under this name, so the entry has to be there before the first
  // answer.
  mMesh2UtmDict[mMeshName] = SiteOf(mMeshName);
  mTransformUtm2MiniMap = Utm2MiniMap();
  if (IminiMapHandler* handler = MiniMapHandler()) handler->OnTransformUtm2MiniMap(mTransformUtm2MiniMap);
  ArMeshManager::Instance().SetActiveMeshMap(mMeshName, false);
  LogInfo(">> TESSIK Initialize finish!!");
}

void VPSMain::Start() {
  // Noted before the camera is configured, so that OnCloseSceen can put back the rate that was in
  // force before this content started.
  previFrameRate = Time::TargetFrameRate();
  try {
    ar::ARSessionWrapper::Instance().SetCameraConfig();
  } catch (const std::exception& error) {
    LogWarning("[tessik_sample] the camera's configuration stays: {}", error.what());
  }
  LogInfo("[tessik_sample] VPSTest Start() : {}", previFrameRate);
  Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
  // Each request carries the camera's image: the device may have it ready for the first.
  Frame::WantLuminance(true);
  StartVPS(1, true);
  TessikEventManager::Instance()->AddEvent(EventDelegate(this, &VPSMain::OnHandleEvent));
  if (const Ref<shell::QuorvaARManager> shell = shell::QuorvaARManager::Instance)
    enteredNode_ = shell->GetCurrentNodeId();
  MessageCustomer_Base::SendEventMessage(C_Native::Cb_SetNativeUIStatus, core::ENativeUIStatus::HideAll_UI);
}

void VPSMain::OnApplicationPause(bool paused) {
  // Forgetting the precision hides the mesh map at the next Update, until a new answer reports
  // high precision again.
  if (paused) mVpsPosePrecision = kFail;
}

void VPSMain::OnApplicationFocus(bool focused) {
  if (!focused) mVpsPosePrecision = kFail;
}

void VPSMain::OnApplicationQuit() { OnDestroy(); }

void VPSMain::OnDestroy() {
  // OnCloseSceen may already have run by then, through the "close" command or the back button; a
  // second run finds no client left to release.
  core::Singleton<VPSMain>::OnDestroy();
  OnCloseSceen();
}

// ---- The loop ----

void VPSMain::StartVPS(float delayTime, bool isReleaseVpsClient) {
  LogInfo(">> startVPS!!");
  // Without the flag the existing client is used again, so there must be one: the next line
  // dereferences it.
  if (isReleaseVpsClient) mVPSClient = VPSClient::Create(this, BuildType::RELEASE);
  // Initialisation and the loop run side by side. The loop does not wait for this task but checks
  // the client's two flags in each cycle.
  mVpsClientCoroutine = StartTask(mVPSClient->Init());
  LogInfo("[tessik_sample] VPSTest Start() End");
  mProcessCoroutine =
      StartTask(VisualLocalize(delayTime, Configs::REQUEST_PERIOD_ON_LOST, Configs::REQUEST_PERIOD_ON_TRACKING));
}

void VPSMain::StopVpsClient(bool isReleaseVpsClient) {
  LogInfo("[tessik_sample] VPSTest OnDestroy : {}", isReleaseVpsClient);
  LogInfo(">> mVPSClient : {}", mVPSClient ? "VPSClient" : "null");
  LogInfo(">> mVpsClientCoroutine : {}", mVpsClientCoroutine.IsRunning());
  LogInfo(">> mProcessCoroutine : {}", mProcessCoroutine.IsRunning());
  // Back at 0, the counter makes the first cycle of the next loop ask for a token at once, since 0
  // % 60 is 0.
  mJWTcounter = 0;
  if (mVPSClient) {
    // The tasks are stopped first, so that no further cycle runs on a client that is being
    // released.
    mVpsClientCoroutine.Stop();
    mProcessCoroutine.Stop();
    mVpsClientCoroutine = {};
    mProcessCoroutine = {};
    if (isReleaseVpsClient) {
      // Calls in flight share the client, so dropping this pointer alone need not end it; the
      // explicit release does not depend on who else holds it.
      mVPSClient->Release();
      mVPSClient.reset();
    }
  }
  LogInfo("[tessik_sample] VPSTest OnDestroy end");
}

Task VPSMain::VisualLocalize(float waitTime, float initPeriod, float period) {
  LogInfo(">> VisualLocalize : {}", waitTime);
  co_await Seconds(waitTime);
  while (true) {
    const int cycle = mJWTcounter;
    // The local copy keeps the client alive across the wait for the token, even if the field is
    // cleared meanwhile. A cycle that finds the field empty ends the loop.
    const std::shared_ptr<VPSClient> client = mVPSClient;
    if (!client) co_return;
    ar::CameraDataContainer container;
    LogInfo(">> mJWTcounter : {}/{}/{}", client->isInitDone, cycle, cycle % 60);
    // A client that is not yet initialised is asked for a token again every 60 cycles. With 0.1 s
    // pauses that is about 6 s, plus the time the token step itself takes.
    if (cycle % 60 == 0) {
      const std::uint64_t noted = TimeUtils::GetUnixMilliseconds();
      if (!client->isInitDone) {
        LogInfo("[tessik_sample] [VPSTest] mJWTcounter: {}", cycle);
        co_await client->GetToken();
        if (TimeUtils::GetUnixMilliseconds() - noted > std::uint64_t(mMaximumTokenRequest) * 10000) {
          LogInfo(">> time break!");
        }
      }
    }
    // The frame is fetched last, after both flags, so a client that is not ready costs no image.
    // The container then keeps its default values, and those are what the camera label shows.
    if (client->isInitDone && client->isProcessReady &&
        ar::ARSessionWrapper::Instance().GetLatestCameraData(container)) {
      // Not awaited: the cycle goes on at its own pace while the request runs, and the answer
      // arrives through OnProcessDone.
      StartTask(client->Process(container));
    }
    PrintInfo(container);
    PrintInfo(mVpsStatus, "vpsInfo");
    if (WaitsShort(mVpsStatus)) {
      // Requests no token, whatever the log line says: CheckTokenDebugMode just rewrites the
      // overlay's token line from the stored status. At 0.1 s a cycle, 60 cycles are about 6 s.
      if (cycle % 60 == 0) {
        LogInfo(">> INTERVAL REFRESH TOKEN IDLE");
        CheckTokenDebugMode();
      }
      co_await Seconds(initPeriod);
    } else {
      // The divisor is smaller because the cycles are longer: 5 cycles of 1 s refresh the line
      // about as often as 60 short ones.
      if (cycle % 5 == 0) {
        LogInfo(">> INTERVAL REFRESH TOKEN DETECT");
        CheckTokenDebugMode();
      }
      co_await Seconds(period);
    }
    ++mJWTcounter;
  }
}

void VPSMain::OnHandleEvent(Ref<Object>, const TessikEvent& event) {
  LogInfo(">> OnHandleEvent : {}", static_cast<int>(event.type));
  if (event.type != TessikEventType::REQUEST_ACCESS_TOKEN && event.type != TessikEventType::REQUEST_REFRESH_TOKEN) {
    return;
  }
  // The old loop has to end before the state is reset, or it could go on working with the client
  // halfway through. The client itself is kept, and the new loop waits for the configured time-out
  // before its first cycle.
  StopVpsClient(false);
  if (mVPSClient) mVPSClient->ResetState();
  if (mVPSClient) StartVPS(float(Configs::TIME_OUT), false);
}

// ---- Results ----

void VPSMain::PrintGrpcChannelState(int errCode, const std::string& strPrintType, const std::string& strErrInfo) {
  PrintInfo(errCode, strPrintType, strErrInfo);
}

void VPSMain::OnInitCompleted(VPSClient&, const std::string& strPrintType, const std::string& strInfo) {
  LogInfo("OnInitCompleted : {}={}", strPrintType, strInfo);
  if (strPrintType.empty()) return;
  // Stored even while the overlay is closed, so that CheckTokenDebugMode can show the last token
  // status when it opens later.
  Configs::debugHash[strPrintType] = strInfo;
  Configs::debugErrHash[strPrintType] = 0;
  PrintInfo(0, strPrintType, strInfo);
}

void VPSMain::OnError(VPSClient&, int errCode, const std::string& strPrintType, const std::string& strErrInfo) {
  LogInfo("OnError : {}={},{}", strPrintType, strErrInfo, errCode);
  if (strPrintType.empty()) return;
  Configs::debugHash[strPrintType] = strErrInfo;
  Configs::debugErrHash[strPrintType] = errCode;
  PrintInfo(errCode, strPrintType, strErrInfo);
}

void VPSMain::OnProcessDone(VPSClient&, const VpsPoseResult& result) {
  // An answer can still arrive after closing, when the mesh map it would move has already been
  // taken out.
  if (isCloseApp) return;
  LogInfo(">> OnProcessDone : {}", result.poseEstimationErrorStatus);
  const auto [code, text] = PoseErrorOf(result.poseEstimationErrorStatus);
  // An answer without a position leaves the anchor where it is, yet its status and precision still
  // count below: they can change the loop's pace and hide the map.
  if (result.position) {
    const auto& [meshPosition, meshRotation] = mMesh2UtmDict[mMeshName];
    const Pose target = ArMeshManager::Instance().GetVpsTransformToUnityWorld(*result.position, result.rotation,
                                                                              meshPosition, meshRotation);
    // While lost, the map jumps to its place in one step; otherwise it glides there in ten, so
    // that small corrections do not show as jerks.
    StartTask(InterpolateMeshPose(mMeshName, target, WaitsShort(result.trackingStatus) ? 1 : 10));
  }
  mVpsStatus = result.trackingStatus;
  mVpsPosePrecision = result.posePrecision;
  if (IminiMapHandler* handler = MiniMapHandler()) {
    handler->OnStatus(mVpsStatus);
    handler->OnPrecision(mVpsPosePrecision);
  }
  MessageCustomer_Base::SendEventMessage(C_Native::Cb_SetNativeTessikEvent,
                                         fmt::format("precision_{}", mVpsPosePrecision));
  PrintInfo(code, "peInfo", text);
}

// The name and pose are taken by value because the task runs on after its caller has returned.
// With 10 steps, t goes 0.1, 0.2 and so on to 1, with 0.01 s between steps, so the move takes
// about 0.1 s and ends on the target.
Task VPSMain::InterpolateMeshPose(std::string meshName, Pose target, int steps) {
  const Pose start = ArMeshManager::Instance().GetArMeshMapAnchor(meshName);
  for (int i = 0; i < steps; ++i) {
    const float t = float(i + 1) / float(steps);
    const Pose pose{Slerp(start.position, target.position, t), Slerp(start.rotation, target.rotation, t)};
    ArMeshManager::Instance().UpdateArMeshMapAnchor(meshName, pose, Vec3(1));
    co_await Seconds(0.1f / float(steps));
  }
}

void VPSMain::Update() {
  if (!hasWrapper_ || isCloseApp) return;
  ar::ARSessionWrapper& wrapper = ar::ARSessionWrapper::Instance();
  const bool tracking = wrapper.IsOnTracking();
  if (tracking) {
    LogInfo(">> mVpsPosePrecision => {}", mVpsPosePrecision);
    PrintInfo(mVpsPosePrecision, "precisionInfo");
  }
  // Decided anew each frame, so the map disappears as soon as the session loses tracking, without
  // waiting for the next answer.
  ArMeshManager::Instance().SetActiveMeshMap(mMeshName, tracking && mVpsPosePrecision == kHigh);
  LogInfo(">> check minimap info : {}/{}", tracking, mVpsPosePrecision);
  if (tracking) {
    const std::array<float, 3> place =
        ArMeshManager::Instance().GetPositionInMiniMap(wrapper.CameraPose(), mTransformUtm2MiniMap);
    LogInfo(">> check map size => {}", place.size());
    LogInfo(">> check map => {} / {} / {}", place[0], place[1], place[2]);
    PrintInfo(place);
  }
}

// ---- Commands ----

void VPSMain::NativeTessikEvent(Arguments args) {
  // A missing argument, or one that is not a string, counts as empty text, which matches no
  // command.
  const std::string* const given = args.empty() ? nullptr : args[0].Peek<std::string>();
  const std::string text = given ? *given : "";
  LogInfo(">> NativeTessikEvent : {}", text);
  if (text == "close") {
    OnCloseSceen();
  } else if (text == "debugMesh") {
    if (tessikContentManager) tessikContentManager->MeshMeterialToggle();
  } else if (text == "debugOcc") {
    if (tessikContentManager) tessikContentManager->OcclusionMeshToggle();
  } else if (text == "debugUiOn") {
    ShowDebugOverlay(true);
  } else if (text == "debugUiOff") {
    ShowDebugOverlay(false);
  } else if (text == "debugInfo") {
    // Toggles the panel; without a canvas the condition is false and the overlay is switched off.
    ShowDebugOverlay(logCanvas && !logCanvas->ActiveSelf());
  } else if (text == "minimap") {
    if (miniMapController) miniMapController->OnMiniMapActive();
  } else if (text == "camera") {
    if (miniMapController) miniMapController->OnMiniMapDeactive();
  }
  if (text.find("arobject_") != std::string::npos) ArObjectCommand(text);
}

// Splits at each underscore: "arobject_true_30_120" gives four words and sets dynamic to false,
// distance to 30 and angle to 120. Words after the fourth are ignored.
void VPSMain::ArObjectCommand(const std::string& text) {
  LogInfo(">> check arobject : {}", text);
  std::vector<std::string> words;
  for (std::size_t from = 0;;) {
    const std::size_t at = text.find('_', from);
    words.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + 1;
  }
  if (words.size() < 4) Fail("the AR-object command \"{}\" has fewer than four words", text);
  // All three are read before any is set: a bad command changes nothing.
  const bool dynamic = words[1] != "true";
  float distance = Number(words[2]);
  float angle = Number(words[3]);
  // A negative number asks for the default, so "arobject_false_-1_-1" gives dynamic objects,
  // distance 50 and angle 280. Zero is kept as given.
  if (distance < 0) distance = 50;
  if (angle < 0) angle = 280;
  Configs::isDynamicArObjects = dynamic;
  Configs::arObjectDistance = distance;
  Configs::arObjectAngle = angle;
  LogInfo(">> arObjectData : {}/{}/{}", dynamic, distance, angle);
}

void VPSMain::BackClick() {
  LogInfo(">> BackClick!");
  OnCloseSceen();
}

void VPSMain::DebugClick() {
  if (!logCanvas) return;
  ShowDebugOverlay(!logCanvas->ActiveSelf());
  LogInfo(">> DebugClick : {}", !logCanvas->ActiveSelf());
}

void VPSMain::LoggingToggle() {
  // The flag lives in the client's pose manager. Until there is one, it reads as false and setting
  // it has no effect.
  if (mVPSClient) mVPSClient->SetLoggingMessage(!mVPSClient->isLoggingMessage());
}

void VPSMain::OnCloseSceen() {
  const Ref<shell::QuorvaARManager> shell = shell::QuorvaARManager::Instance;
  const std::string node = shell ? shell->GetCurrentNodeId() : "";
  LogInfo(">> OnCloseSceen : {}/{}", node, previFrameRate);
  // When another content's entering destroys this one, the shell's node and session are already that content's.
  const bool replaced = !node.empty() && node != enteredNode_;
  // Set before anything is taken down, so that Update and late answers no longer touch the mesh
  // map or the session.
  isCloseApp = true;
  StopVpsClient(true);
  Frame::WantLuminance(false);
  ar::ARSessionWrapper::Instance().Release();
  // These tables are static and outlive this component; left filled, they would show this run's
  // status in the next one's overlay.
  Configs::debugHash.clear();
  Configs::debugErrHash.clear();
  if (TessikEventManager::HasInstance()) {
    // Built from the same object and method as in Start, so that it matches the delegate added
    // there.
    TessikEventManager::Instance()->RemoveEvent(EventDelegate(this, &VPSMain::OnHandleEvent));
  }
  MessageCustomer_Base::SendEventMessage(C_ARPlaneTracking::Cb_ClearGlobalAnchor);
  ArMeshManager::Instance().SetDestroyMeshMap(mMeshName);
  ArMeshManager::Instance().RemoveArObjectOnMeshMap();
  // If the content started at node "a" and the shell now stands at "b", unloading and pausing here
  // would hit the content at "b". An empty node does not count as replaced.
  if (shell && !replaced) {
    shell->ARContent_ContentUnload("n");
    shell->ARContent_ARCameraPause();
  }
  Time::SetTargetFrameRate(previFrameRate);
  if (!replaced) MessageCustomer_Base::SendEventMessage(C_ContentEvent::Cb_ContentObjectDestroy, node);
  MessageCustomer_Base::SendEventMessage(C_Native::Cb_SetNativeTessikEvent, std::string("close"));
  if (msgCustomer)
    msgCustomer->Unsubscribe_EventMessage(C_Native::Cb_SetNativeTessikEvent, this, &VPSMain::NativeTessikEvent);
  const Ref<Camera> camera = ar::ARCameraManager::ARCamera();
  LogInfo(">> ARCameraManager.ARCamera.enabled : {}", camera && camera->Enabled());
}

// ---- The debug overlay ----

void VPSMain::InitDebugMode() {
  LogInfo(">> InitDebugMode!");
  // The labels are looked up once and kept. A label that is not found is stored as null, which
  // WriteLabel skips.
  if (!infoTextDict) {
    infoTextDict.emplace();
    const std::pair<const char*, const char*> kLabels[] = {
        {"mapInfo", "mapInfo"},       {"minimapInfo", "miniMapInfo"},
        {"tokenInfo", "tokenInfo"},   {"grpcInfo", "grpcInfo"},
        {"peInfo", "peInfo"},         {"vpsInfo", "vpsInfo"},
        {"cameraInfo", "cameraInfo"}, {"precisionInfo", "precisionInfo"}};
    for (const auto& [key, name] : kLabels) (*infoTextDict)[key] = LabelNamed(logCanvas, name);
  }
  // The printers share one signature and ignore what they do not need; without captures they
  // convert to plain function pointers. "mapInfo", "minimapInfo" and "cameraInfo" have none,
  // because their own PrintInfo overloads format them.
  if (!mDic_str_stat) {
    mDic_str_stat.emplace();
    (*mDic_str_stat)["tokenInfo"] = [](int code, const std::string& text, int) {
      return StatusLine("Token Status : ", code, text);
    };
    (*mDic_str_stat)["grpcInfo"] = [](int code, const std::string& text, int) {
      return StatusLine("Grpc Status : ", code, text);
    };
    (*mDic_str_stat)["peInfo"] = [](int code, const std::string& text, int) {
      return StatusLine("PE Status : ", code, text);
    };
    (*mDic_str_stat)["vpsInfo"] = [](int code, const std::string&, int) {
      return "VPS STATUS : " + StatusName(code) + "\n";
    };
    (*mDic_str_stat)["precisionInfo"] = [](int, const std::string&, int precision) {
      return fmt::format("Precision : {}, {}", precision, PrecisionName(precision));
    };
    LogInfo(">> add dic key!");
  }
}

void VPSMain::ShowDebugOverlay(bool shown) {
  // The labels are written only in debug mode, so the panel and the mode go together, whichever way it is opened.
  if (!shown) {
    isDebugMode = false;
    SetShown(logCanvas, false);
    return;
  }
  SetShown(logCanvas, true);
  InitDebugMode();
  // Has to come after the labels and printers exist and before the two calls below, which write
  // nothing outside debug mode.
  isDebugMode = true;
  PrintInfo(mMeshName);
  CheckTokenDebugMode();
}

void VPSMain::WriteLabel(const std::string& key, const std::string& text) {
  if (!infoTextDict) return;
  const auto found = infoTextDict->find(key);
  if (found != infoTextDict->end() && found->second) found->second->SetText(text);
}

void VPSMain::PrintInfo(const ar::CameraDataContainer& frame) {
  LogInfo(">> PrintInfo : {}/CameraDataContainer/cameraInfo/", isDebugMode);
  if (!isDebugMode) return;
  const Vec3 p = frame.pose.position;
  WriteLabel("cameraInfo", fmt::format("Camera Pose : {:.2f},{:.2f},{:.2f}\n", p.x, p.y, p.z));
}

// What the value means depends on the key: an error code for "tokenInfo", "grpcInfo" and "peInfo",
// the tracking status for "vpsInfo". The precision printer ignores it and reads the stored
// precision, passed as the third argument.
void VPSMain::PrintInfo(int value, const std::string& key, const std::string& text) {
  LogInfo(">> PrintInfo : {}/{}/{}/{}", isDebugMode, value, key, text);
  if (!isDebugMode || !mDic_str_stat) return;
  const auto found = mDic_str_stat->find(key);
  if (found == mDic_str_stat->end()) {
    LogInfo("[tessik_sample] strPrintType name is wrong : {}", key);
    return;
  }
  WriteLabel(key, found->second(value, text, mVpsPosePrecision));
}

void VPSMain::PrintInfo(const std::array<float, 3>& minimap) {
  LogInfo(">> PrintInfo : {}/{},{},{}/minimapInfo/", isDebugMode, minimap[0], minimap[1], minimap[2]);
  if (!isDebugMode) return;
  WriteLabel("minimapInfo", fmt::format("Mini-Map : {:.1f}, {:.1f}, {:.1f}\n", minimap[0], minimap[1], minimap[2]));
}

void VPSMain::PrintInfo(const std::string& mapName) {
  LogInfo(">> PrintInfo : {}/{}/mapInfo/", isDebugMode, mapName);
  if (!isDebugMode) return;
  WriteLabel("mapInfo", "Map : " + mapName + "\n");
}

void VPSMain::CheckTokenDebugMode() {
  if (!isDebugMode) return;
  const auto text = Configs::debugHash.find("tokenInfo");
  const auto code = Configs::debugErrHash.find("tokenInfo");
  // Until the client has reported a token status, both entries are missing and the label keeps its
  // text.
  if (text != Configs::debugHash.end() && code != Configs::debugErrHash.end()) {
    PrintInfo(code->second, "tokenInfo", text->second);
  }
}

}  // namespace quorva::positioning
