#include "app/player.h"

#include <malloc.h>

#include <thread>

#include "app/register_types.h"
#include "app/window_keys.h"
#include "core/ui/resizing_ui_for_notch.h"
#include "packages/orvant_browser.h"
#include "packages/package_source.h"
#include "platform/assets/resources.h"
#include "platform/assets/template.h"
#include "platform/audio/speaker.h"
#include "platform/base/log.h"
#include "platform/base/main_thread.h"
#include "platform/base/random.h"
#include "platform/base/text.h"
#include "platform/host/application.h"
#include "platform/render/graphics.h"
#include "platform/render/window.h"
#include "platform/scene/background.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/settings.h"
#include "platform/ui/fitters.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "positioning/client/configs.h"
#include "samples/cloud/content_cloud.h"
#include "samples/positioning/positioning_server.h"
#include "shell/nodes/native_node_info.h"
#include "shell/server/brontal_server_controller.h"
#include "simulator/phone.h"

namespace quorva::app {
namespace {

void SetUpPlatform(const Options& options) {
  // Pictures, read-backs and decoded textures come and go in blocks of a megabyte and more. Left to itself, the
  // allocator raises its mapping threshold each time such a block is freed, after which they are carved from the
  // arenas, and over many contents these fragment for good. A fixed threshold keeps
  // every large block a mapping of its own, given back whole when it is freed.
  constexpr int kLargeBlockBytes = 128 << 10;
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
  // A fixed mapping threshold fixes the trim threshold too, at its first 128 KB: the software renderer frees what a
  // frame drew with at its end, the heap's top went back to the system each time, and the next frame faulted the same
  // pages in again (the performers' main thread 5.1 ms a frame against 2.8 ms). Each arena keeps up to this much at
  // its top instead.
  constexpr int kKeptTopBytes = 4 << 20;
  mallopt(M_TRIM_THRESHOLD, kKeptTopBytes);
  // Each thread that allocates while the others' arenas are busy gets one of its own, up to eight for each processor:
  // the player's decoders, workers and the renderer's threads made 57, whose free pages and kept tops stay resident.
  // Four hold the same blocks in 5 MB less at the tour's peak; the threads that allocate often are few.
  constexpr int kArenas = 4;
  mallopt(M_ARENA_MAX, kArenas);
  SetConsoleLogLevel(options.verbose ? LogLevel::Info : LogLevel::Warning);
  if (!options.data.empty()) SetPersistentDataPath(options.data);
  // Packages, photos and settings all go there: better to say so now than to fail at each of them.
  RequireWritable(PersistentDataPath());
  // A build keeps what it makes for the streaming assets, such as the positioning server's test root, beside them.
  if (const auto made = InstallationPath() / "StreamingAssets"; std::filesystem::is_directory(made)) {
    SetStreamingAssetsPath(made);
  }
  if (options.seed) Random::Seed(*options.seed);
  Time::Reset();
  Time::SetFixedFrameTime(options.frameTime);
  Screen::SetSize(options.width, options.height);
  Screen::SetDpi(options.dpi);
}

void SetUpPhone(const std::filesystem::path& deviceFile) {
  simulator::Phone& phone = simulator::Phone::Get();
  if (deviceFile.empty()) return;
  try {
    phone.Change(Json::Parse(ReadTextFile(deviceFile)));
  } catch (...) {
    Fail("{}: {}", deviceFile.string(), CurrentErrorText());
  }
}

void LoadMainScene(HostKind host) {
  // Of the screen's height: the in-app menu with all three of its levels shown, less the margin that the player adds;
  // and the row of the host's buttons at the top, with a little room under it. The in-app host reports both, as a
  // phone's host does, so that the contents keep their controls clear of its own.
  constexpr float kMenuShare = 0.35f, kTopBarShare = 0.09f;
  const bool menu = host == HostKind::Menu;
  if (menu) {
    core::ResizingUIForNotch::SetNativeBottomUIpx(kMenuShare * static_cast<float>(Screen::Height()));
    core::ResizingUIForNotch::SetNativeTopUIpx(kTopBarShare * static_cast<float>(Screen::Height()));
  }
  LoadScene(Resources::Require<SceneAsset>(menu ? "scenes/menu" : "scenes/main"));
}

}  // namespace

Player::Player(const Options& options) {
  SetUpPlatform(options);
  RegisterTypes();
  ConnectToCloud(options.cloud);
  ConnectToPositioning(options.positioning);
  if (!options.headless) window_ = std::make_unique<Window>("Quorva", options.width, options.height);
  if (window_ && options.host == HostKind::Menu && options.height == Screen::kDefaultHeight) window_->ShrinkToDesktop();
  scene_.emplace();
  SetUpPhone(options.device);
  Graphics::Start();
  if (window_ && !options.frameTime) speaker_ = OpenSpeaker();
  LoadMainScene(options.host);
  if (options.host == HostKind::Menu) framing_.emplace();
  if (window_) ShowKeysHelp(false);
}

Player::~Player() {
  shell::NativeNodeInfo::CompleteMetaInfo = nullptr;
  positioning::Configs::startGateway = nullptr;
  speaker_.reset();
  framing_.reset();
  scene_.reset();
  packages::OrvantBrowser::Shutdown();
  Guarded("Saving the settings", Settings::Close);
}

void Player::ConnectToCloud(std::string address) {
  if (address.empty()) {
    sampleCloud_ = std::make_unique<samples::ContentCloud>(InstallationPath() / "samples/products");
    address = sampleCloud_->Url();
    shell::NativeNodeInfo::CompleteMetaInfo = [cloud = sampleCloud_.get()](const std::string& metaInfo) {
      return cloud->CompleteMetaInfo(metaInfo);
    };
  }
  packages::UseCloud(address);
  shell::BrontalServerController::defaultDomain = Trim(address, "/");
}

void Player::ConnectToPositioning(std::string address) {
  positioning::Configs::VPS_URL = address;
  // Its own server, with gRPC's threads, costs the start a few milliseconds, and only the site's contents use it.
  positioning::Configs::startGateway = nullptr;
  if (address.empty()) positioning::Configs::startGateway = [this] { return StartSamplePositioning(); };
}

std::string Player::StartSamplePositioning() {
  const std::lock_guard lock(positioningMutex_);
  if (!samplePositioning_) {
    samplePositioning_ = std::make_unique<samples::PositioningServer>(samples::Site::Sample());
    // Its first answer is already the phone's.
    positioningRevision_ = -1;
    TellPositioningLocked();
  }
  return samplePositioning_->Address();
}

void Player::TellPositioning() {
  const std::lock_guard lock(positioningMutex_);
  TellPositioningLocked();
}

void Player::TellPositioningLocked() {
  simulator::Phone& phone = simulator::Phone::Get();
  if (!samplePositioning_ || phone.SettingsRevision() == positioningRevision_) return;
  positioningRevision_ = phone.SettingsRevision();
  const simulator::PositioningSettings& answer = phone.Settings().positioning;
  Guarded("The sample positioning server's answer", [&] {
    samplePositioning_->Tell(
        {{answer.status, answer.precision, answer.poseError, answer.delay, answer.offset, answer.fault}});
  });
}

void Player::RunFrame() {
  TellPositioning();
  if (window_) HandleWindowEvents();
  scene_->RunFrame();
  if (framing_) framing_->Step();
  if (window_) window_->Present();
}

void Player::WaitForFrame(std::chrono::steady_clock::time_point next) {
  // Work that a task waits for wakes the loop as it ends; without such a task the wait is one sleep.
  ServeFinishedWork();
  while (AwaitsFinishedWork() && WaitForWake(next)) ServeFinishedWork();
  std::this_thread::sleep_until(next);
}

void Player::HandleWindowEvents() {
  std::vector<WindowEvent> events = window_->PollEvents();
  std::erase_if(events, [this](const WindowEvent& event) {
    const auto* const key = std::get_if<window_event::Key>(&event);
    return key && HandleWindowKey(*key);
  });
  windowInput_.Feed(events);
  for (const WindowEvent& event : events) {
    if (std::holds_alternative<window_event::Close>(event)) scene_->RequestQuit();
    const auto* const focus = std::get_if<window_event::Focus>(&event);
    if (!focus) continue;
    scene_->SetFocused(focus->gained);
    if (!Application::Current().runInBackground) scene_->SetPaused(!focus->gained);
  }
}

}  // namespace quorva::app

namespace quorva::app {
namespace {

/// Where the hint stands, in the menu's units from the bottom left: beside the shutter, whose middle is as high.
constexpr Vec2 kKeysHintPosition{24, 84};
/// Where the top of the whole list stands, from the middle of the top: under the row of the host's buttons.
constexpr Vec2 kWholeKeysHelpPosition{0, -112};

}  // namespace

bool Player::HandleWindowKey(const window_event::Key& key) {
  const std::optional<Key> known = KeyNamed(key.name);
  if (!known) return false;
  if (const std::optional<simulator::PhoneMove> move = PhoneMoveOf(*known)) {
    simulator::Phone::Get().Steer(*move, key.down);
    return true;
  }
  if (*known != kHelpKey) return false;
  if (key.down) ShowKeysHelp(!keysHelpShown_);
  return true;
}

void Player::ShowKeysHelp(bool whole) {
  keysHelpShown_ = whole;
  const Ref<SceneObject> menu = SceneObject::Find("MainUI");
  const Ref<Transform> help = menu ? menu->GetTransform()->Find("KeysHelp") : nullptr;
  if (!help) return;
  // The hint keeps to the corner beside the shutter, inside the host's bottom area, so that it covers nothing of a
  // content; the whole list, which a person asked for, spreads over the width under the top bar until it is put away.
  const Ref<RectTransform> rect = help->GetComponent<RectTransform>();
  rect->SetAnchorMin(whole ? Vec2(0, 1) : Vec2(0, 0));
  rect->SetAnchorMax(whole ? Vec2(1, 1) : Vec2(0, 0));
  rect->SetPivot(whole ? Vec2(0.5f, 1) : Vec2(0, 0.5f));
  rect->SetAnchoredPosition(whole ? kWholeKeysHelpPosition : kKeysHintPosition);
  rect->SetSizeDelta({whole ? -2 * kKeysHintPosition.x : 0, rect->SizeDelta().y});
  help->GetComponent<ContentSizeFitter>()->horizontalFit = whole ? FitMode::Unconstrained : FitMode::PreferredSize;
  help->GetComponentInChildren<Text>()->SetText(whole ? KeysHelp() : KeysHelpHint());
  help->Owner()->SetActive(true);
}

}  // namespace quorva::app
