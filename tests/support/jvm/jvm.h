#pragma once

#include <string_view>

namespace quorva::test {

/// For its lifetime, Java calls go to a real virtual machine in this process, whose class path holds the player's
/// classes and those of `quorva_jar(jarName folder)`. A process can start only one machine, so the first jar stays.
class JavaHost final {
 public:
  explicit JavaHost(std::string_view jarName);
  ~JavaHost();
};

}  // namespace quorva::test
