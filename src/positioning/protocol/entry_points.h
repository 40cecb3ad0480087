#pragma once

// The library's entry points, each made in its own file.

#include "positioning/protocol/module.h"

namespace quorva::positioning::wire {

std::unique_ptr<Messages> MakeMessages(const std::string& operatingSystem, const std::string& deviceName);
std::unique_ptr<Channel> MakeChannel(const ChannelOptions& options);
std::unique_ptr<Server> MakeServer(const ServerSite& site, const std::vector<ServerAnswer>& script,
                                   const std::optional<ServerTls>& tls);
void CheckScript(const std::vector<ServerAnswer>& script);

}  // namespace quorva::positioning::wire
