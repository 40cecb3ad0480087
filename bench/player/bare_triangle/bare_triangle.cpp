// The least that a program which draws must do: the reference for the player's start-up. Prints a line when done.

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <cstdio>

namespace {

bool MakeContext() {
  const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  // Needs no window system. There is then no default framebuffer either, so BindTarget has to
  // supply one before anything is drawn.
  EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  return eglInitialize(display, nullptr, nullptr) &&
         eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE,
                        eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes));
}

void BindTarget() {
  GLuint colours = 0, target = 0;
  glGenRenderbuffers(1, &colours);
  glBindRenderbuffer(GL_RENDERBUFFER, colours);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 720, 1280);
  glGenFramebuffers(1, &target);
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colours);
  glViewport(0, 0, 720, 1280);
}

void Attach(GLuint program, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
}

}  // namespace

int main() {
  if (!MakeContext()) return 1;
  BindTarget();
  const GLuint program = glCreateProgram();
  // Places the corners by vertex number, so no buffer is needed: 0, 1 and 2 give (0, 0), (1, 0)
  // and (0, 1).
  Attach(program, GL_VERTEX_SHADER,
         "#version 300 es\nvoid main() { gl_Position = vec4(gl_VertexID & 1, gl_VertexID >> 1, 0, 1); }");
  Attach(program, GL_FRAGMENT_SHADER, "#version 300 es\nout lowp vec4 colour; void main() { colour = vec4(1); }");
  glLinkProgram(program);
  glUseProgram(program);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  // Waits until the triangle is really drawn, so the line below can't come out early.
  glFinish();
  // An error stays recorded until it is read, so this one check covers the calls above.
  if (glGetError() != GL_NO_ERROR) return 1;
  std::puts("drawn");
  // Output to a pipe is buffered; flushing lets a waiting reader have the line at once.
  std::fflush(stdout);
}
