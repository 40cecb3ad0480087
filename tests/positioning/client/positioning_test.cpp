/*
 * Sets up the session that the positioning tests share; the server starts only when a test calls
 * Serve, which points the client's static endpoint at it.
 */
#include "tests/positioning/client/positioning_test.h"

#include "platform/reflect/type_builder.h"
#include "positioning/client/configs.h"
#include "positioning/client/image_handler.h"
#include "positioning/client/register_types.h"

namespace quorva::test {

PositioningTest::PositioningTest() {
  Register<ClientEvents>();
  positioning::RegisterTypes();
  positioning::ImageHandler::SetLibraryPath(QUORVA_VPS_IMAGE_HANDLER);
  if (const std::string failures = Restart(); !failures.empty()) ADD_FAILURE() << failures;
  StepSeconds(0.3f);
}

// The endpoint is static and would otherwise carry this test's server address into the next one.
PositioningTest::~PositioningTest() { positioning::Configs::VPS_URL.clear(); }

void PositioningTest::Serve(std::vector<samples::PositioningAnswer> script) {
  server.emplace(samples::Site::Sample(), std::move(script));
  positioning::Configs::VPS_URL = server->Address();
}

}  // namespace quorva::test
