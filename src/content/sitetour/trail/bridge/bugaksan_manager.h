#pragma once

#include <string>
#include <vector>

#include "content/sitetour/trail/bridge/trail_host_calls.h"
#include "core/behaviour/scene_singleton.h"
#include "platform/base/signal.h"
#include "platform/scene/behaviour.h"

namespace quorva::trail {

/// The trail's own bridge to the host, on the persistent object "[Bugarksan Manager]". The host calls its public
/// methods by name, each with one text, and the trail's components listen on its signals; the trail's notifications
/// go out to one object of the host's trail class. It also keeps the trail's flags in the settings store.
/// The scene owns it; its object outlives every content, and the signals' listeners drop out when theirs die. A
/// `core::Singleton`: `Instance` is the first that woke, or one made on first use; a later one destroys its own object.
///
/// Most signals are joined and left by their listeners. Five have one listener that replaces whatever was there
/// (`SetMapIntroReadyAction` and the like); such a listener drops out when its object dies.
class BugaksanManager final : public core::Singleton<BugaksanManager>, public TrailHostCalls {
 public:
  static constexpr const char* kObjectName = shell::TrailHost::kObjectName;
  static constexpr const char* kFullName = kObjectName;
  static constexpr core::ClaimPolicy kClaimPolicy = core::ClaimPolicy::NewcomerDestroyed;

  /// Tells the host, and then raises `OnStartContentAction`.
  void OnStartContent(const std::string& type);

  // From the host.
  void OnCharacterSelect(const std::string& type);
  void OnMapIntroReady();
  void OnStartImageTracking() { OnStartImageTrackingAction.Emit(); }
  void OnStopImageTracking() { OnStopImageTrackingAction.Emit(); }
  void OnStopContent() { OnStopContentAction.Emit(); }
  void OnPauseContent() { OnPauseContentAction.Emit(); }
  void OnResumeContent() { OnResumeContentAction.Emit(); }
  /// Retries, and then resumes, so that a paused game runs again.
  void OnRetryContent();
  void OnFinishContent() { OnFinishContentAction.Emit(); }
  void OnMapLocationSelect(const std::string& type) { OnMapLocationSelectAction.Emit(type); }
  /// Stores the flag before anyone hears of it. A host sends it through `shell::TrailHost::CloseTutorial`.
  void OnCloseContentTutorial(const std::string& type);
  void OnGetDownloadPath(const std::string& path) { OnGetDownloadPathAction.Emit(path); }
  void OnSetOffsetTest(const std::string& value) { StoreOffsetTest(value); }
  void OnSetAnchorTest(const std::string& value) { StoreAnchorTest(value); }
  void OnSetContentTest(const std::string& value) { StoreContentTest(value); }

  // The five that have one listener each.
  void SetMapIntroReadyAction(Action action) { Assign(OnMapIntroReadyAction, std::move(action)); }
  void SetStartImageTrackingAction(Action action) { Assign(OnStartImageTrackingAction, std::move(action)); }
  void SetStopImageTrackingAction(Action action) { Assign(OnStopImageTrackingAction, std::move(action)); }
  void SetFinishContentAction(Action action) { Assign(OnFinishContentAction, std::move(action)); }
  void SetMapLocationSelectAction(Callback<void(std::string)> action) {
    Assign(OnMapLocationSelectAction, std::move(action));
  }

  Signal<std::string> OnCharacterSelectAction;
  Signal<> OnMapIntroReadyAction;
  Signal<> OnStartImageTrackingAction;
  Signal<> OnStopImageTrackingAction;
  Signal<> OnStopContentAction;
  Signal<> OnPauseContentAction;
  Signal<> OnResumeContentAction;
  Signal<> OnRetryContentAction;
  Signal<> OnFinishContentAction;
  Signal<> OnCloseContentTutorialAction;
  Signal<std::string> OnStartContentAction;
  Signal<std::string> OnMapLocationSelectAction;
  Signal<std::string> OnGetDownloadPathAction;

 private:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  template <class... Args, class Slot>
  static void Assign(Signal<Args...>& signal, Slot slot) {
    signal.Clear();
    signal.Connect(std::move(slot));
  }

  QUORVA_DESCRIBE(BugaksanManager, core::Singleton<BugaksanManager>,
                  Methods(OnCharacterSelect, OnMapIntroReady, OnStartImageTracking, OnStopImageTracking, OnStopContent,
                          OnPauseContent, OnResumeContent, OnRetryContent, OnFinishContent, OnMapLocationSelect,
                          OnCloseContentTutorial, OnGetDownloadPath, OnSetOffsetTest, OnSetAnchorTest,
                          OnSetContentTest));
};

}  // namespace quorva::trail
