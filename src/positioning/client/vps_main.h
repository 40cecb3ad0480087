#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "core/behaviour/scene_singleton.h"
#include "core/bus/message_customer.h"
#include "positioning/client/coordinates.h"
#include "positioning/client/tessik_event_manager.h"
#include "positioning/client/vps_client.h"

namespace quorva {
class Text;
}

namespace quorva::positioning {

class ArMeshManager;
class IminiMapHandler;
class MiniMapController;
class TessikContentManager;

/// The positioning content's main component. One second after its first frame it starts localising the device:
/// each cycle hands the latest back-camera frame to the client, every 0.1 s while the service reports the device lost
/// and every 1 s while it tracks. Each answer moves the mesh map's anchor into place, feeds the minimap and goes to the
/// host as "precision_" and the precision; the map shows only at high precision while the AR session tracks. The
/// host's texts on `C_Native` `Cb_SetNativeTessikEvent` drive it, and "close" takes the content out.
/// A `core::Singleton`. It shares its client with the calls in flight and lets it go when it stops or closes; the
/// minimap, the content manager and the log canvas are authored beside it and only referred to.
class VPSMain final : public core::Singleton<VPSMain>, public IVPSClientCallback {
 public:
  static constexpr const char* kFullName = "quorva.positioning.VPSMain";

  void BackClick();
  void DebugClick();
  void LoggingToggle();

  void StartVPS(float delayTime, bool isReleaseVpsClient);
  void StopVpsClient(bool isReleaseVpsClient);
  void OnCloseSceen();
  void NativeTessikEvent(Arguments args);
  void OnHandleEvent(Ref<Object> sender, const TessikEvent& event);

  void PrintGrpcChannelState(int errCode, const std::string& strPrintType, const std::string& strErrInfo) override;
  void OnInitCompleted(VPSClient& client, const std::string& strPrintType, const std::string& strInfo) override;
  void OnError(VPSClient& client, int errCode, const std::string& strPrintType, const std::string& strErrInfo) override;
  void OnProcessDone(VPSClient& client, const VpsPoseResult& result) override;

  /// For inspection.
  const std::shared_ptr<VPSClient>& Client() const { return mVPSClient; }
  int VpsStatus() const { return mVpsStatus; }
  int VpsPosePrecision() const { return mVpsPosePrecision; }
  bool IsDebugMode() const { return isDebugMode; }
  const std::string& MeshName() const { return mMeshName; }

  /// The site's record: mesh name to where the mesh map lies in UTM.
  static const std::pair<Vector3d, Quat>& SiteOf(const std::string& meshName);
  static const std::array<double, 9>& Utm2MiniMap();

 private:
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  void Initialize();
  Task VisualLocalize(float waitTime, float initPeriod, float period);
  Task InterpolateMeshPose(std::string meshName, Pose target, int steps);
  void ArObjectCommand(const std::string& text);

  void InitDebugMode();
  /// Shows or hides the debug panel, and with it the writing of its labels.
  void ShowDebugOverlay(bool shown);
  void PrintInfo(const ar::CameraDataContainer& frame);
  void PrintInfo(int value, const std::string& key, const std::string& text = "");
  void PrintInfo(const std::array<float, 3>& minimap);
  void PrintInfo(const std::string& mapName);
  void CheckTokenDebugMode();
  void WriteLabel(const std::string& key, const std::string& text);
  IminiMapHandler* MiniMapHandler() const;

  std::shared_ptr<VPSClient> mVPSClient;
  TaskHandle mVpsClientCoroutine;
  TaskHandle mProcessCoroutine;
  std::string mMeshName;
  std::map<std::string, std::pair<Vector3d, Quat>> mMesh2UtmDict;
  std::array<double, 9> mTransformUtm2MiniMap{};
  int mVpsStatus = 0;
  int mVpsPosePrecision = 0;
  int mJWTcounter = 0;
  int previFrameRate = 60;
  int mMaximumTokenRequest = 3;
  bool isDebugMode = false;
  bool isCloseApp = false;
  bool hasWrapper_ = false;
  std::string enteredNode_;  ///< The shell's node when this content started.
  std::optional<std::map<std::string, Ref<Text>>> infoTextDict;
  std::optional<std::map<std::string, std::string (*)(int, const std::string&, int)>> mDic_str_stat;  ///< Printers.
  std::optional<core::MessageCustomer_Base> msgCustomer;

  // Authored.
  Ref<MiniMapController> miniMapController;
  Ref<TessikContentManager> tessikContentManager;
  Ref<SceneObject> logCanvas;

  QUORVA_DESCRIBE(VPSMain, core::Singleton<VPSMain>, Fields(miniMapController, tessikContentManager, logCanvas),
                  Methods(BackClick, DebugClick, LoggingToggle));
};

}  // namespace quorva::positioning
