#include "platform/render/gl/context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include "platform/base/error.h"

namespace quorva::gl {
namespace {

/// The display is never terminated: it is the process's, and an embedding application may be using it too.
class HeadlessContext final : public Context {
 public:
  HeadlessContext() : display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    constexpr EGLint kVersion[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    if (eglInitialize(display_, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
      context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion);
    }
    if (!context_ || !eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
      Fail("OpenGL ES 3 is not available on this machine (EGL error {:#x})", eglGetError());
    }
  }

  ~HeadlessContext() override {
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
  }

 private:
  EGLDisplay display_;
  EGLContext context_ = EGL_NO_CONTEXT;
};

/// Surfaceless: it only reads and writes shared objects through framebuffers of its own.
class EglSharedContext final : public SharedContext {
 public:
  EglSharedContext(EGLDisplay display, EGLContext context) : display_(display), context_(context) {}
  ~EglSharedContext() override {
    if (eglGetCurrentContext() == context_) eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
  }

  bool MakeCurrent() override {
    if (!eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) return false;
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    return true;
  }

  void ReleaseCurrent() override { eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT); }

 private:
  EGLDisplay display_;
  EGLContext context_;
};

// Plain values, so that objects which outlive the context at exit can still ask for the generation.
Context* current = nullptr;
uint32_t contextsMade = 0;
bool refusesShared = false;
void (*onEnding)() = nullptr;

}  // namespace

void EnsureContext() {
  if (!current) AdoptContext(std::make_unique<HeadlessContext>());
}

void DropContext() {
  if (current && onEnding) onEnding();
  delete std::exchange(current, nullptr);
}

void AdoptContext(std::unique_ptr<Context> context) {
  // Registered after the driver was loaded, so that it runs before the driver's own exit handlers.
  if (contextsMade++ == 0) std::atexit(DropContext);
  current = context.release();
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glDisable(GL_DITHER);
}

uint32_t Generation() { return current ? contextsMade : 0; }

}  // namespace quorva::gl

namespace quorva::gl {

std::unique_ptr<SharedContext> MakeSharedContext() {
  // Both the window's context and the one without a display are EGL's, current on this thread.
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLContext main = eglGetCurrentContext();
  if (refusesShared || !current || display == EGL_NO_DISPLAY || main == EGL_NO_CONTEXT) return nullptr;
  EGLint configId = 0;
  EGLConfig config = EGL_NO_CONFIG_KHR;
  EGLint found = 0;
  if (eglQueryContext(display, main, EGL_CONFIG_ID, &configId) && configId != 0) {
    const EGLint wanted[] = {EGL_CONFIG_ID, configId, EGL_NONE};
    if (!eglChooseConfig(display, wanted, &config, 1, &found) || found != 1) config = EGL_NO_CONFIG_KHR;
  }
  constexpr EGLint kVersion[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  const EGLContext shared = eglCreateContext(display, config, main, kVersion);
  if (shared == EGL_NO_CONTEXT) return nullptr;
  return std::make_unique<EglSharedContext>(display, shared);
}

void RefuseSharedContexts(bool refuse) { refusesShared = refuse; }

void OnContextEnding(void (*ending)()) { onEnding = ending; }

}  // namespace quorva::gl
