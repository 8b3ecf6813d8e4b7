#include "engine/platform/engine.h"

#include <cassert>
#include <chrono>
#include <thread>

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/audio/audio.h"
#include "engine/core/errors.h"
#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/input/devices.h"
#include "engine/physics/physics.h"
#include "engine/platform/preferences.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"

namespace korvel {
namespace {

Engine* current = nullptr;

/// A software renderer allocates and frees megabytes each frame. By default glibc gives them straight back to the
/// system, and faulting them in again costs more than the drawing. A browser's heap never shrinks, so there is nothing
/// to tune there.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int kMegabyte = 1024 * 1024;
    // Above this are whole textures, which should go back at once: they would leave holes that nothing else fills.
    mallopt(M_MMAP_THRESHOLD, 3 * kMegabyte);
    mallopt(M_TRIM_THRESHOLD, 128 * kMegabyte);
#endif
}

/// Where showing a frame does not wait for the display, the loop would spin as fast as it can. Where it does wait, this
/// is short enough not to make a frame miss its turn.
std::chrono::microseconds ShortestFrame() {
    constexpr int kCommonRefreshRate = 60;
    return std::chrono::microseconds(900'000 / std::max(Window::Get().RefreshRate(), kCommonRefreshRate));
}

/// What a whole scene leaves behind is not needed again at once, and would pile up as holes from match to match.
void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
    assert(current == nullptr);
    current = this;
    try {
        KeepFreedMemory();
        Time::Reset();
        Random::Seed(options_.seed);
        // Only the real game turns Ctrl+C into a polite request to quit.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options_.display == Display::Window ? "0" : "1");
        if (SDL_Init(SDL_INIT_EVENTS) != 0) throw FatalError(SDL_GetError());
        if (options_.display == Display::Window) Devices::Get().WatchPads();
        Window::Get().Open(options_);
    } catch (...) {
        Shutdown();
        throw;
    }
}

Engine::~Engine() {
    World::Get().DestroyEverything();
    Preferences::SaveChanges(true);
    Shutdown();
}

void Engine::Shutdown() {
    detail::EndRun();
    SDL_Quit();
    current = nullptr;
}

Engine& Engine::Current() { return *current; }

void Engine::Run() {
    using Clock = std::chrono::steady_clock;
    for (auto previous = Clock::now(); !isQuitRequested_;) {
        const auto now = Clock::now();
        Step(std::chrono::duration<double>(now - std::exchange(previous, now)).count());
        if (Window::Get().IsVisible()) Draw();
        std::this_thread::sleep_until(now + ShortestFrame());
    }
}

void Engine::Step(double seconds) {
    World& world = World::Get();
    Time::BeginFrame(seconds);
    PollEvents();
    EventSystem::Update();

    while (Time::NextFixedStep()) {
        world.RunFixedUpdate();
        Physics::Step();
    }

    world.RunUpdate();
    Wait::ResumeDue(Wait::Moment::AfterUpdate);

    world.RunAnimate();
    world.RunLateUpdate();
    Wait::ResumeDue(Wait::Moment::EndOfFrame);

    if (Scene::RunPendingLoads()) ReturnFreedMemory();
    world.FreeDestroyed();
    Audio::Update();
    Preferences::SaveChanges();
}

void Engine::Draw() { Graphics::DrawFrame(); }

void Engine::PollEvents() {
    Devices& devices = Devices::Get();
    devices.BeginFrame();
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) RequestQuit();
        devices.Handle(event);
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            Window::Get().FollowSize();
        }
    }
}

}  // namespace korvel
