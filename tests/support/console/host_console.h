#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "tests/support/console/console_player.h"

namespace quorva::test {

/// What the host answers when the player asks, set before the player starts.
struct HostAnswer {
  std::string callback;
  std::string value;
  std::string arg;  ///< With one, the answer is to that question only, such as a text's id.
};

/// The real player over the host console, started as the phone application starts it: the host's answers given and
/// the base stream run. Each test then enters the sample nodes that it plays.
class HostConsole : public testing::Test {
 public:
  /// The node of that id in the sample menu. With names, it brings only those objects of its package.
  static Json SampleNode(const std::string& id, const std::vector<std::string>& objects = {});

 protected:
  explicit HostConsole(std::vector<std::string> options = {},
                       const std::vector<HostAnswer>& answers = {{"OnGetSystemLanguage", "kr"}});

  /// Enters a node as the host does: its download, its selection and its event, each waited for.
  void EnterNode(const Json& node);
  void Enter(const std::string& id) { EnterNode(SampleNode(id)); }
  /// The screen, as this player drew it, also left in the file of that name.
  Image Picture(const std::string& name);
  /// Calls a method of a named object of the player, as a host's own plug-in does.
  void CallObject(const std::string& object, const std::string& method, const std::string& argument = "");

  ConsolePlayer host;
};

}  // namespace quorva::test
