#pragma once

#include "engine/core/math.h"

struct SDL_Window;

namespace korvel {

struct EngineOptions;

/// The window and its drawing context. The engine's own: game code goes through `Screen`.
class Window {
public:
    static Window& Get();
    ~Window();

    /// Throws a `FatalError` when the display that is asked for cannot be had.
    void Open(const EngineOptions& options);

    bool HasContext() const { return context_ != nullptr; }
    /// Whether somebody can see what is presented.
    bool IsVisible() const;
    /// Of the display that the window is on (Hz); 0 when it is not known.
    int RefreshRate() const;

    /// In pixels, of which a dense display has several to each of the window's points.
    Int2 Size() const { return size_; }
    void Resize(Int2 size);
    /// Takes over the size that the user has given the window.
    void FollowSize();

    void Present();

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    Int2 size_{1};
    bool isOnScreen_ = false;
};

}  // namespace korvel
