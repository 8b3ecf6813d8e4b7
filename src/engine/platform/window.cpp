#include "engine/platform/window.h"

#include <cstdlib>
#include <string_view>

#include <SDL.h>

#include "engine/core/errors.h"
#include "engine/core/run_state.h"
#include "engine/platform/engine.h"
#include "engine/platform/platform_specific.h"
#include "engine/render/surface.h"

#ifdef __SANITIZE_ADDRESS__
// A graphics driver keeps caches for as long as it is loaded. Unloading it would turn them into leaks that are not ours
// and, with their library gone, cannot even be named in a suppression.
extern "C" int dlclose(void*) { return 0; }
#endif

namespace korvel {
namespace {

[[noreturn]] void FailToOpen(std::string_view reason) { throw FatalError("no usable display: " + std::string(reason)); }

void StartVideo(Display display) {
    // Left to itself SDL tries every driver, and some of them complain on the console or show nothing.
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    const char* drivers = display == Display::Offscreen ? "offscreen" : chosen;
    if (drivers == nullptr || *drivers == '\0') {
        const bool hasWayland = std::getenv("WAYLAND_DISPLAY") != nullptr;
        if (!hasWayland && std::getenv("DISPLAY") == nullptr) FailToOpen("neither DISPLAY nor WAYLAND_DISPLAY is set");
        drivers = hasWayland ? "x11,wayland" : "x11";
    }
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailToOpen(SDL_GetError());
}

void AskForOpenGlEs3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    // Frames are drawn in a texture; the window only receives the finished picture.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

}  // namespace

void Window::Open(const EngineOptions& options) {
    auto window = std::make_unique<Window>();
    window->Show(options);
    Service<IScreen>::Provide(std::move(window));
}

// Only the platform provides the screen, and it provides a window.
Window& Window::Get() { return static_cast<Window&>(Service<IScreen>::Get()); }

Window::~Window() {
    if (context_ != nullptr) SDL_GL_DeleteContext(context_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
}

void Window::Show(const EngineOptions& options) {
    Resize(options.size);
    if (options.display == Display::None) return;

    StartVideo(options.display);
    AskForOpenGlEs3();
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size_.x, size_.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) FailToOpen(SDL_GetError());
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) FailToOpen(std::string("OpenGL ES 3.0 is not available: ") + SDL_GetError());

    isOnScreen_ = options.display == Display::Window;
    if (!isOnScreen_) return;
    SDL_SetWindowMinimumSize(window_, kSmallestSize.x, kSmallestSize.y);
    if (!options.icon.empty()) SDL_SetWindowIcon(window_, ViewOf(Bitmap::Load(options.icon)).get());
    // On from the start, it would let an input method swallow the keys that play the game.
    SDL_StopTextInput();
    SDL_GL_SetSwapInterval(1);
    FollowSize();
}

bool Window::IsVisible() const {
    return isOnScreen_ && (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode;
    return isOnScreen_ && SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0 ? mode.refresh_rate
                                                                                                    : 0;
}

void Window::Resize(Int2 size) {
    size_ = glm::max(size, 1);
    if (isOnScreen_) SDL_SetWindowSize(window_, size_.x, size_.y);
}

void Window::FollowSize() {
    if (!isOnScreen_) return;
    size_ = glm::max(platform::DrawableSize(window_), 1);
    pixelsPerPoint_ = platform::PixelsPerPoint(window_, size_);
}

void Window::Present() { SDL_GL_SwapWindow(window_); }

}  // namespace korvel
