#pragma once

#include <string>

/// Only values and a name lookup; they own nothing.
namespace quorva::positioning {

/// Failures of the client, negative and grouped by layer. Several names share a value.
enum class ErrorCode : int {
  OK = 0,
  E_TM_BASE = -30000,
  E_TM_GET_TOKEN = -30000,
  E_TM_PARSE_TOKEN = -31000,
  E_PM_CONNECTION_BASE = -40000,
  E_PM_GRPC_BASE = -40100,
  E_PM_REST_BASE = -40200,
  E_PM_GRPC_NO_DATA_READY = -40101,
  E_PM_GRPC_CHANNEL_IDLE = -40102,
  E_PM_GRPC_CHANNEL_CONNECTING = -40103,
  E_PM_GRPC_NO_CHANNEL_READY = -40104,
  E_PM_PE_BASE = -50000,
  E_PM_PE_PL_NoneMatched = -50001,
  E_PM_PE_PL_DoublePeak = -50002,
  E_PM_PE_VF_NoneMatched = -50003,
  E_PM_PE_VF_NoMatchedFrame = -50004,
  E_PM_PE_VF_NumberOfMatchedFeature = -50005,
  E_PM_PE_NumberOfTotalInlier = -50006,
  E_PM_PE_PointDistanceDistribution = -50007,
  E_PM_RPC_BASE = -50100,
  E_PM_PE_PARSE_OUTMSG = -51000,
  E_PH_BASE = -60000,
  E_PH_Sensor = -62000,
  E_PH_RotVec = -62010,
  E_PH_GPS = -62020,
  E_PH_GPS_Empty = -62021,
  E_PH_RotVec_Empty = -62011,
  E_CLIENT_BASE = -70200,
  E_CLIENT_NO_INIT = -70200,
  E_CLIENT_NO_READY = -70201,
};

/// The first name declared with the value, or the number when none has it.
std::string ErrorCodeName(int code);

}  // namespace quorva::positioning
