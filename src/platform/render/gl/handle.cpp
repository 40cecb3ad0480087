/*
 * Makes and frees GL objects through one table indexed by kind, stamping each handle with its
 * context's generation so that a name is not deleted in a later context.
 */
#include "platform/render/gl/handle.h"

#include <GLES3/gl3.h>

#include "platform/render/gl/context.h"

namespace quorva::gl {
namespace {

struct Functions {
  void (*make)(GLsizei, GLuint*);
  void (*free)(GLsizei, const GLuint*);
};

/// In the order of `Kind`.
constexpr Functions kFunctions[] = {
    {glGenTextures, glDeleteTextures},
    {glGenBuffers, glDeleteBuffers},
    {glGenFramebuffers, glDeleteFramebuffers},
    {glGenVertexArrays, glDeleteVertexArrays},
    {[](GLsizei, GLuint* name) { *name = glCreateProgram(); },
     [](GLsizei, const GLuint* name) { glDeleteProgram(*name); }},
};

int liveCount = 0;

}  // namespace

Handle::Handle(Kind kind) : kind_(kind) {
  EnsureContext();
  generation_ = Generation();
  kFunctions[static_cast<int>(kind_)].make(1, &name_);
  ++liveCount;
}

Handle::~Handle() {
  if (*this) kFunctions[static_cast<int>(kind_)].free(1, &name_);
  // A handle that outlived its context is still counted down, though nothing is freed; an empty or
  // moved-from one has generation 0.
  if (generation_ != 0) --liveCount;
}

Handle::operator bool() const { return name_ != 0 && generation_ == Generation(); }

int Handle::LiveCount() { return liveCount; }

}  // namespace quorva::gl
