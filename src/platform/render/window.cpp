/*
 * Opens a desktop window through SDL, hands its OpenGL ES context to the renderer, translates
 * SDL's events and shows the finished screen picture. `Screen` takes its size from the window, and
 * mouse positions are flipped against that height, so the size is matched before events are
 * translated. Frames are drawn into the screen target, and `Present` copies that to the window.
 * The context has to go before the window it was made for.
 */
#include "platform/render/window.h"

#include <GLES3/gl3.h>

#include "platform/base/screen.h"
#include "platform/base/text.h"
#include "platform/desktop/sdl_library.h"
#include "platform/render/gl/batches.h"
#include "platform/render/gl/context.h"
#include "platform/render/gl_worker.h"
#include "platform/render/graphics.h"

#ifdef QUORVA_SANITIZE
/// The desktop's message-bus library, which SDL loads with a window, keeps a block for the life of the process.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() { return "leak:libdbus-1"; }
#endif

namespace quorva {
namespace {

class WindowContext final : public gl::Context {
 public:
  explicit WindowContext(SDL_GLContext context) : context_(context) {}
  ~WindowContext() override { sdl::Lib().SDL_GL_DeleteContext(context_); }

 private:
  SDL_GLContext context_;
};

// A variable that is set but empty counts as unset.
bool IsSet(const char* variable) {
  const char* const value = std::getenv(variable);
  return value && *value;
}

// SDL counts rows from the top. The half moves the point to the pixel's centre: at a height of
// 600, row 0 becomes 599.5 and row 599 becomes 0.5.
Vec2 FromBottomLeft(int x, int y) { return Vec2(x, Screen::Height() - 1 - y) + 0.5f; }

std::optional<WindowEvent> Translate(const SDL_MouseButtonEvent& event) {
  // The place in this array is the button number reported: left 0, right 1, middle 2. SDL's own
  // order has the middle before the right. Other buttons give no event.
  constexpr std::array<Uint8, 3> kButtons = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
  const auto found = std::ranges::find(kButtons, event.button);
  if (found == kButtons.end()) return std::nullopt;
  return window_event::MouseButton{static_cast<int>(found - kButtons.begin()), event.state == SDL_PRESSED,
                                   FromBottomLeft(event.x, event.y)};
}

std::optional<WindowEvent> Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return window_event::MouseMove{FromBottomLeft(event.motion.x, event.motion.y)};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return Translate(event.button);
    case SDL_MOUSEWHEEL:
      return window_event::Wheel{event.wheel.preciseY};
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A held key yields one press and one release, without the repeats between.
      if (event.key.repeat) return std::nullopt;
      // Key names lose their spaces: "Left Shift" is reported as "LeftShift".
      return window_event::Key{Replace(sdl::Lib().SDL_GetKeyName(event.key.keysym.sym), " ", ""),
                               event.type == SDL_KEYDOWN};
    case SDL_TEXTINPUT:
      return window_event::Text{event.text.text};
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) return window_event::Focus{true};
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return window_event::Focus{false};
      return std::nullopt;
    case SDL_QUIT:
      return window_event::Close{};
    default:
      return std::nullopt;
  }
}

}  // namespace

bool Window::DisplayAvailable() { return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"); }

Window::Window(const std::string& title, int width, int height) {
  // Left to itself, the library falls back on a window that nobody can see.
  sdl::Lib().SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  sdl::Lib().SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  // Otherwise SDL would catch SIGINT and SIGTERM and turn them into a quit event.
  sdl::Lib().SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  sdl::Lib().SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");  // The click that focuses the window is a touch too.
  if (sdl::Lib().SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot open a window: {}", sdl::Lib().SDL_GetError());

#ifdef QUORVA_SANITIZE
  // A driver that only the window has loaded is unloaded with it, and its static blocks would then count as leaks.
  gl::EnsureContext();
#endif
  gl::DropContext();
  // These attributes count only for what is created afterwards, so they precede the window. It
  // needs no depth, as it only receives a finished colour picture.
  sdl::Lib().SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  sdl::Lib().SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  sdl::Lib().SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  sdl::Lib().SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    sdl::Lib().SDL_GL_SetAttribute(channel, 8);
  window_ = sdl::Lib().SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
  const SDL_GLContext context = window_ ? sdl::Lib().SDL_GL_CreateContext(window_) : nullptr;
  if (!context) {
    // The message is copied before `Close`, whose SDL calls could replace it. `Close` is called
    // here because a constructor that throws never reaches the destructor.
    const std::string reason = sdl::Lib().SDL_GetError();
    Close();
    Fail("cannot open a window with OpenGL ES 3: {}", reason);
  }
  gl::AdoptContext(std::make_unique<WindowContext>(context));
  MatchScreen();
}

Window::~Window() { Close(); }

void Window::ShrinkToDesktop() {
  constexpr int kTitleBarPixels = 60;
  SDL_Rect desktop;
  if (sdl::Lib().SDL_GetDisplayUsableBounds(sdl::Lib().SDL_GetWindowDisplayIndex(window_), &desktop) != 0) return;
  if (Screen::Height() <= desktop.h) return;
  // Rounds down to a multiple of 16, and the width follows in proportion. For a 1080x1920 screen
  // on a desktop 1040 high, 980 becomes 976, and the width 1080 * 976 / 1920 = 549.
  const int height = (desktop.h - kTitleBarPixels) / 16 * 16;
  sdl::Lib().SDL_SetWindowSize(window_, Screen::Width() * height / Screen::Height(), height);
  sdl::Lib().SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  MatchScreen();
}

std::vector<WindowEvent> Window::PollEvents() {
  // Asked at each poll, so a changed sleep setting takes effect with the next one.
  if (Screen::GetSleepTimeout() == SleepTimeout::NeverSleep) {
    sdl::Lib().SDL_DisableScreenSaver();
  } else {
    sdl::Lib().SDL_EnableScreenSaver();
  }
  // Pumping first lets SDL take in a pending resize, so `MatchScreen` reads the new size before
  // mouse positions are flipped.
  sdl::Lib().SDL_PumpEvents();
  MatchScreen();
  std::vector<WindowEvent> events;
  for (SDL_Event event; sdl::Lib().SDL_PollEvent(&event);) {
    if (std::optional<WindowEvent> translated = Translate(event)) events.push_back(std::move(*translated));
  }
  return events;
}

bool Window::KeepsDisplayAwake() const { return !sdl::Lib().SDL_IsScreenSaverEnabled(); }

void Window::Present() {
  const AssetRef<RenderTexture> screen = Graphics::ScreenTarget();
  const GlWorker::Drawing drawing;
  screen->Surface().BeginRead();
  // Framebuffer 0 is the window's own. The blit stretches the picture to the drawable's size where
  // the two differ.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  const Pacing& pacing = Single<Pacing>::Instance();
  {
    const gl::OwnBatch batch;
    Vec2i size;
    sdl::Lib().SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    glBlitFramebuffer(0, 0, screen->Width(), screen->Height(), 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    sdl::Lib().SDL_GL_SetSwapInterval(pacing.vSyncCount);
  }
  sdl::Lib().SDL_GL_SwapWindow(window_);
  // With a limit of 2, every second frame calls `Graphics::Finish`; with 0 or less, none does.
  if (pacing.maxQueuedFrames > 0 && ++queuedFrames_ >= pacing.maxQueuedFrames) {
    queuedFrames_ = 0;
    Graphics::Finish();
  }
}

void Window::Close() {
  gl::DropContext();
  // The window is null when its creation failed, and the video subsystem still has to be quit
  // then.
  if (window_) sdl::Lib().SDL_DestroyWindow(window_);
  sdl::Lib().SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::MatchScreen() {
  // Asks for the window's size rather than the drawable's, since mouse events use the same units.
  Vec2i size;
  sdl::Lib().SDL_GetWindowSize(window_, &size.x, &size.y);
  Screen::SetSize(size.x, size.y);
}

}  // namespace quorva
