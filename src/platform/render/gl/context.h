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

/// A second context in the current one's share group, without a surface, to be made current on one other thread.
/// Textures, buffers and fences are shared with the main context; framebuffers and vertex arrays are not.
class SharedContext {
 public:
  virtual ~SharedContext() = default;
  /// On the thread that will use it, once. False when the driver refuses.
  virtual bool MakeCurrent() = 0;
  /// On that thread, before it ends.
  virtual void ReleaseCurrent() = 0;
};

/// Made on the main thread while its context is current. Null when the driver shares no context (or a test refuses).
std::unique_ptr<SharedContext> MakeSharedContext();

/// For tests: makes `MakeSharedContext` fail, as a driver without shared contexts does.
void RefuseSharedContexts(bool refuse);

/// Runs before the current context is ended, so that the threads that share it stop first.
void OnContextEnding(void (*ending)());

}  // namespace quorva::gl
