#include "engine/platform/engine.h"

#include <cassert>
#include <chrono>
#include <thread>

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/assets/late_files.h"
#include "engine/audio/audio.h"
#include "engine/core/errors.h"
#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/input/devices.h"
#include "engine/physics/physics.h"
#include "engine/platform/device.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/platform_specific.h"
#include "engine/platform/preferences.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"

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
        random::Seed(options_.seed);
        // Only the real game turns Ctrl+C into a polite request to quit.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options_.display == Display::Window ? "0" : "1");
        if (SDL_Init(SDL_INIT_EVENTS) != 0) throw FatalError(SDL_GetError());
        if (options_.display == Display::Window) Devices::Get().WatchPads();
        Window::Open(options_);
        if (options_.display != Display::None) audio::UseDevice(options_.display == Display::Window);
    } catch (...) {
        Shutdown();
        throw;
    }
}

Engine::~Engine() {
    World::Get().DestroyEverything();
    preferences::SaveChanges(true);
    Shutdown();
}

void Engine::Shutdown() {
    detail::EndRun();
    SDL_Quit();
    current = nullptr;
}

Engine& Engine::Current() { return *current; }

void Engine::Run() {
    using Clock = FramePacer::Clock;
    const Window& window = Window::Get();
    FramePacer pacer;
    for (auto previous = Clock::now(); !isQuitRequested_;) {
        const auto now = Clock::now();
        Step(std::chrono::duration<double>(now - std::exchange(previous, now)).count());
        // Hidden or minimised, the game plays on but nothing is drawn, and the loop still keeps to the display's pace.
        if (window.IsVisible()) Draw();
        std::this_thread::sleep_until(pacer.NextStart(Clock::now(), FramePacer::Period(window.RefreshRate())));
    }
}

void Engine::Step(double seconds) {
    World& world = World::Get();
    // Before the frame's time is counted, so that what pauses on it loses none of the game's time.
    if (platform::WasPutAside()) device::PutAside()();
    Time::BeginFrame(seconds);
    PollEvents();
    event_system::Update();
    assets::DeliverFetched();

    while (Time::NextFixedStep()) {
        world.RunFixedUpdate();
        physics::Step();
    }

    world.RunUpdate();
    Wait::ResumeDue(Wait::Moment::AfterUpdate);

    world.RunAnimate();
    world.RunLateUpdate();
    Wait::ResumeDue(Wait::Moment::EndOfFrame);

    if (scene::RunPendingLoads()) ReturnFreedMemory();
    world.FreeDestroyed();
    audio::Update();
    preferences::SaveChanges();
}

void Engine::Draw() {
    ReleaseHiddenPictures();
    graphics::DrawFrame();
}

void Engine::HandleWindow(std::uint8_t change) {
    switch (change) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: Window::Get().FollowSize(); break;
        // A window that was covered, hidden or minimised may have lost its picture.
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED: graphics::ShowAgain(); break;
        default: break;
    }
}

void Engine::PollEvents() {
    Devices& devices = Devices::Get();
    devices.BeginFrame();
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) RequestQuit();
        devices.Handle(event);
        if (event.type == SDL_WINDOWEVENT) HandleWindow(event.window.event);
    }
}

}  // namespace korvel
