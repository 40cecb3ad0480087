#pragma once

#include <cstdint>
#include <memory>

/// The machinery of drawing. Nothing outside the render facility includes this folder.
namespace quorva::gl {

/// An OpenGL ES 3 context, current on the main thread for as long as this object lives. There is one at a time.
class Context {
 public:
  virtual ~Context() = default;
};

/// Makes a context that needs no display, unless there is one already. Throws when the machine has no OpenGL ES 3.
void EnsureContext();

/// Ends the current context and all of its objects. Their owners make them again in the next one, on need.
void DropContext();

/// Takes over a context that a window made after `DropContext`.
void AdoptContext(std::unique_ptr<Context> context);

/// Differs for each context; 0 while there is none.
uint32_t Generation();

}  // namespace quorva::gl
