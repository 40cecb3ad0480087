#include "platform/render/gl/context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include "platform/base/error.h"

#ifdef QUORVA_SANITIZE
/// g++ 12's sanitizer guesses the bounds of a loaded driver's thread-local block from its address. Now and then it
/// guesses wrong, and the leak check crashes at exit. Such blocks are scanned all the same, as the loader's memory.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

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

// Plain values, so that objects which outlive the context at exit can still ask for the generation.
Context* current = nullptr;
uint32_t contextsMade = 0;

}  // namespace

void EnsureContext() {
  if (!current) AdoptContext(std::make_unique<HeadlessContext>());
}

void DropContext() { delete std::exchange(current, nullptr); }

void AdoptContext(std::unique_ptr<Context> context) {
  // Registered after the driver was loaded, so that it runs before the driver's own exit handlers.
  if (contextsMade++ == 0) std::atexit(DropContext);
  current = context.release();
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glDisable(GL_DITHER);
}

uint32_t Generation() { return current ? contextsMade : 0; }

}  // namespace quorva::gl
