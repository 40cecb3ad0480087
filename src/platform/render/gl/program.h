#pragma once

#include <string>
#include <vector>

#include "platform/render/gl/handle.h"

namespace quorva::gl {

/// A linked pair of stages, and the uniforms that they really use.
struct Program {
  struct Uniform {
    std::string name;  ///< Without an array's brackets.
    int location = 0;
    unsigned type = 0;
    int count = 1;
  };

  /// Throws with the compiler's message.
  static Program Link(const std::string& vertex, const std::string& fragment);
  /// Compiles and links the stages into the program `name`, on a thread whose context shares the objects of the one
  /// that made it (the GL worker's), and gives its uniforms. Throws with the compiler's message. The program may be
  /// drawn with once the thread that made it knows that this has returned.
  static std::vector<Uniform> LinkInto(unsigned name, const std::string& vertex, const std::string& fragment);

  Handle handle;
  std::vector<Uniform> uniforms;
};

}  // namespace quorva::gl
