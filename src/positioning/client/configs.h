#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace quorva::positioning {

/// The positioning client's settings, one set per process.
struct Configs {
  static inline std::string MESH_AREA_NAME = "Zuvuzo";
  /// The gateway: host, ":" and port. A deployment setting, with no host built in; the player points it at its own
  /// server.
  static inline std::string VPS_URL;
  /// Set by a player that serves the gateway itself and starts its server only when a client first connects: starts it,
  /// if it has not, and gives its address, which then stands for `VPS_URL`. The client asks as it is made, on the main
  /// thread.
  static inline std::function<std::string()> startGateway;
  /// Where a client connects: `VPS_URL`, or the player's own server.
  static std::string Gateway() { return startGateway ? startGateway() : VPS_URL; }
  static inline std::string USER_AGENT = "env/az";
  static inline int TIME_OUT = 3;                      ///< Seconds before the loop restarts after a token event.
  static inline float REQUEST_PERIOD_ON_LOST = 0.1f;   ///< Seconds between requests while lost or costing.
  static inline float REQUEST_PERIOD_ON_TRACKING = 1;  ///< Otherwise.

  /// AR objects and billboards made while this is set get the visibility gate.
  static inline bool isDynamicArObjects = true;
  static inline float arObjectDistance = 50;  ///< Metres.
  static inline float arObjectAngle = 280;    ///< Degrees.

  /// The debug overlay's last text and code per line.
  static inline std::map<std::string, std::string> debugHash;
  static inline std::map<std::string, int> debugErrHash;

  // A token service's account, which this client does not use: deployment settings, empty here.
  static inline int ACCESS_TOKEN_DAY_LIMIT = 0;
  static inline int REFRESH_TOKEN_DAY_LIMIT = 0;
  static inline std::string USER_ID;
  static inline std::string USER_PW;
  static inline bool isRequestAccessToken = false;
  static inline bool isRequestRefreshToken = false;
  static inline bool isKeepSavedToken = false;
  static inline std::string requestType;
  static inline std::string tokenType;
  static inline std::string accessToken;
  static inline std::string refreshToken;
  static inline std::int64_t tokenIat = 0;
  static inline std::int64_t tokenExp = 0;
};

/// The client library's version.
struct VersionInfo {
  static constexpr const char* VERSION_NAME = "1.1.1";
  static constexpr int VERSION_CODE = 8;
};

}  // namespace quorva::positioning
