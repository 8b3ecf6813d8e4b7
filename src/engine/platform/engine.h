#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace korvel {

enum class Display {
    None,       ///< Nothing is drawn or heard; everything else runs as it would in a window.
    Offscreen,  ///< Real drawing with no window to show it in.
    Window,
};

struct EngineOptions {
    Display display = Display::Window;
    std::string title;
    /// The asset path of the window's icon; empty for the desktop's default.
    std::string icon;
    Int2 size{1280, 720};
    std::uint64_t seed = 0;
    /// Empty for the user's own data folder.
    std::string dataFolder;

    // Stand-ins for the outside world, for tests and tools.
    std::function<void(const std::string&)> openLink;
    std::optional<bool> isNetworkReachable;
    std::optional<int> memoryMegabytes;
};

/// One run of the engine: it owns the scene and every `RunState`, and drives the frame. One exists at a time.
class Engine {
public:
    /// Throws a `FatalError` when there is no usable display.
    explicit Engine(EngineOptions options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Current();
    const EngineOptions& Options() const { return options_; }

    /// Plays and draws frames by the wall clock until the game quits.
    void Run();

    /// Plays one frame, without drawing it, as if that much time had passed: this is the virtual clock.
    void Step(double seconds);
    /// Draws the scene as it stands and shows it.
    void Draw();

    void RequestQuit() { isQuitRequested_ = true; }
    bool IsQuitRequested() const { return isQuitRequested_; }

private:
    void PollEvents();
    void HandleWindow(std::uint8_t change);
    void Shutdown();

    EngineOptions options_;
    bool isQuitRequested_ = false;
};

}  // namespace korvel
