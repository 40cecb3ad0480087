/*
 * Turns an error number into its name by scanning a small table from the top, and falls back to
 * the decimal number, so -5 gives "-5".
 */
#include "positioning/client/error_code.h"

#include <array>
#include <utility>

namespace quorva::positioning {

std::string ErrorCodeName(int code) {
  // One entry for each value, not for each name: -30000 gives "E_TM_BASE", and E_TM_GET_TOKEN,
  // which shares the value, is not listed. An added entry needs the size raised with it, or the
  // initialiser no longer compiles.
  static constexpr std::array<std::pair<int, const char*>, 27> kNames{{
      {0, "OK"},
      {-30000, "E_TM_BASE"},
      {-31000, "E_TM_PARSE_TOKEN"},
      {-40000, "E_PM_CONNECTION_BASE"},
      {-40100, "E_PM_GRPC_BASE"},
      {-40200, "E_PM_REST_BASE"},
      {-40101, "E_PM_GRPC_NO_DATA_READY"},
      {-40102, "E_PM_GRPC_CHANNEL_IDLE"},
      {-40103, "E_PM_GRPC_CHANNEL_CONNECTING"},
      {-40104, "E_PM_GRPC_NO_CHANNEL_READY"},
      {-50000, "E_PM_PE_BASE"},
      {-50001, "E_PM_PE_PL_NoneMatched"},
      {-50002, "E_PM_PE_PL_DoublePeak"},
      {-50003, "E_PM_PE_VF_NoneMatched"},
      {-50004, "E_PM_PE_VF_NoMatchedFrame"},
      {-50005, "E_PM_PE_VF_NumberOfMatchedFeature"},
      {-50006, "E_PM_PE_NumberOfTotalInlier"},
      {-50007, "E_PM_PE_PointDistanceDistribution"},
      {-50100, "E_PM_RPC_BASE"},
      {-51000, "E_PM_PE_PARSE_OUTMSG"},
      {-60000, "E_PH_BASE"},
      {-62000, "E_PH_Sensor"},
      {-62010, "E_PH_RotVec"},
      {-62020, "E_PH_GPS"},
      {-62021, "E_PH_GPS_Empty"},
      {-62011, "E_PH_RotVec_Empty"},
      {-70200, "E_CLIENT_BASE"},
  }};
  for (const auto& [value, name] : kNames) {
    if (value == code) return name;
  }
  // This value is matched outside the table, after the scan has found nothing.
  if (code == -70201) return "E_CLIENT_NO_READY";
  return std::to_string(code);
}

}  // namespace quorva::positioning
