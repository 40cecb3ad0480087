/*
 * Puts the protocol library's server behind this project's own types. A script goes from JSON text
 * through ReadValue into PositioningAnswer, and Plain then copies scripts and sites into the
 * library's wire structs, which checkScript, the constructor and Tell hand over. Calls that may
 * throw run through Failing, so that callers meet one kind of failure.
 */
#include "samples/positioning/positioning_server.h"

#include "platform/base/error.h"
#include "platform/reflect/json.h"
#include "platform/reflect/read_context.h"
#include "platform/reflect/type_builder.h"
#include "platform/storage/files.h"
#include "positioning/protocol/loader/positioning_library.h"

namespace quorva::samples {
namespace {

std::vector<positioning::wire::ServerAnswer> Plain(const std::vector<PositioningAnswer>& script) {
  std::vector<positioning::wire::ServerAnswer> plain;
  for (const PositioningAnswer& answer : script) {
    plain.push_back({answer.status, answer.precision, answer.poseError, answer.delay, answer.offset, answer.fault});
  }
  return plain;
}

positioning::wire::ServerSite Plain(const Site& site) {
  const glm::dquat correction = site.Correction();
  // The quaternion is written out with w first, then x, y and z.
  return {.origin = {site.origin.x, site.origin.y, site.origin.z},
          .correction = {correction.w, correction.x, correction.y, correction.z},
          .north = site.north};
}

/// What the library throws, as this project's failure.
template <class Action>
auto Failing(Action&& action) {
  // An Error passes through untouched; another standard exception keeps only its message. An
  // action that returns nothing works too, as Tell's does.
  try {
    return action();
  } catch (const Error&) {
    throw;
  } catch (const std::exception& error) {
    Fail("{}", error.what());
  }
}

}  // namespace

std::vector<PositioningAnswer> ReadAnswers(const std::filesystem::path& file) {
  const positioning::wire::Module& wire = positioning::Wire();  // Its failure is its own, not the file's.
  std::vector<PositioningAnswer> script;
  ReadContext context;
  try {
    context.Reporting(file.string(), [&] { ReadValue(script, Json::Parse(ReadTextFile(file)), context); });
    // The library checks the names here, so that a bad one is reported with the file's path and
    // not later, when a server takes the script.
    wire.checkScript(Plain(script));
  } catch (const std::exception& error) {
    Fail("{}: {}", file.string(), error.what());
  }
  return script;
}

std::vector<PositioningAnswer> SampleAnswers() { return ReadAnswers(QUORVA_SAMPLE_ANSWERS); }

PositioningServer::PositioningServer(Site site, std::vector<PositioningAnswer> script, std::optional<ServerTls> tls)
    : server_(Failing([&] { return positioning::Wire().server(Plain(site), Plain(script), tls); })) {}

PositioningServer::~PositioningServer() = default;

const std::string& PositioningServer::Address() const { return server_->Address(); }

void PositioningServer::Tell(std::vector<PositioningAnswer> script) {
  Failing([&] { server_->Tell(Plain(script)); });
}

int PositioningServer::Requests() const { return server_->Requests(); }

SeenRequest PositioningServer::LastRequest() const { return server_->LastRequest(); }

}  // namespace quorva::samples
