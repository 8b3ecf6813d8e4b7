#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>

#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/core/run_state.h"
#include "engine/platform/play.h"
#include "engine/platform/window.h"
#include "engine/render/quality.h"
#include "engine/ui/layout_report.h"

// The page says it in a line and offers to try again.
EM_JS(void, ShowFailure, (const char* what),
      { Module.showFailure('The game could not start: ' + UTF8ToString(what)); });
EM_JS(void, ShowStop, (const char* what), { Module.showFailure('The game stopped: ' + UTF8ToString(what)); });

namespace korvel {
namespace {

constexpr const char* kCanvas = "#canvas";

/// The most pixels to one of the page's points at each quality level. A phone's screen has two or three, and each one
/// more costs as much drawing again as the whole picture at one: the default level draws one, for a steady frame rate.
constexpr std::array<double, quality::kLevelCount> kDensityCaps{1.0, 1.0, 1.5, 2.0, 3.0};

/// Gives the canvas as many pixels as the screen has under it, up to the quality level's cap. SDL sizes it at the full
/// density of the screen whenever the page changes size; this runs before every frame and has the last word.
void FitCanvas() {
    double width = 0.0;
    double height = 0.0;
    if (emscripten_get_element_css_size(kCanvas, &width, &height) != EMSCRIPTEN_RESULT_SUCCESS) return;
    const double density = std::min(emscripten_get_device_pixel_ratio(), kDensityCaps[quality::Level()]);
    const Int2 wanted = glm::max(Int2(std::lround(width * density), std::lround(height * density)), 1);

    Int2 current;
    emscripten_get_canvas_element_size(kCanvas, &current.x, &current.y);
    if (current == wanted) return;
    emscripten_set_canvas_element_size(kCanvas, wanted.x, wanted.y);
    Window::Get().FollowSize();
}

struct BrowserLoop {
    std::unique_ptr<Engine> engine;
    std::chrono::steady_clock::time_point previous = std::chrono::steady_clock::now();

    // What a frame throws would reach the page as a bare WebAssembly exception, which says nothing of what went wrong:
    // a file of the package that is damaged, say, which the browser reads only once the game has started.
    static void PlayFrame(void* self) try {
        static_cast<BrowserLoop*>(self)->PlayFrame();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "korvel: %s\n", error.what());
        emscripten_cancel_main_loop();
        ShowStop(error.what());
    }

    void PlayFrame() {
        FitCanvas();
        const auto now = std::chrono::steady_clock::now();
        engine->Step(std::chrono::duration<double>(now - std::exchange(previous, now)).count());
        if (engine->IsQuitRequested()) return End();
        if (Window::Get().IsVisible()) engine->Draw();
    }

    /// A page cannot close itself: the engine saves and stops, and the page says that the game is over.
    void End() {
        emscripten_cancel_main_loop();
        engine.reset();
        EM_ASM(Module.showGameOver(););
        delete this;
    }
};

struct LastLayoutReport {
    std::string json;
};

}  // namespace

/// What the screen shows, for the browser test to measure; the page reads it with UTF8ToString.
extern "C" EMSCRIPTEN_KEEPALIVE const char* korvel_describe_layout() {
    std::string& report = RunState<LastLayoutReport>().json;
    report = layout_report::Describe();
    return report.c_str();
}

void PlayUntilQuit(std::unique_ptr<Engine> engine) {
    // The browser calls each frame, once for every refresh of the display, long after this has returned.
    auto* loop = new BrowserLoop{std::move(engine)};
    emscripten_set_main_loop_arg(&BrowserLoop::PlayFrame, loop, 0, false);
}

void ReportStartFailure(const char* what) {
    std::fprintf(stderr, "korvel: %s\n", what);
    ShowFailure(what);
}

}  // namespace korvel
