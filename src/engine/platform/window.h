#pragma once

#include "engine/core/screen.h"

struct SDL_Window;

namespace korvel {

struct EngineOptions;

/// The window and its drawing context: the platform's side of `IScreen`. Game code goes through `Screen`.
class Window final : public IScreen {
public:
    /// The screens are laid out for no less.
    static constexpr Int2 kSmallestSize{480, 270};

    /// Opens the window and provides it as the `IScreen`. Throws a `FatalError` when the display that is asked for
    /// cannot be had.
    static void Open(const EngineOptions& options);
    static Window& Get();

    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window() override;

    bool HasContext() const override { return context_ != nullptr; }
    bool IsVisible() const override;
    /// Of the display that the window is on (Hz); 0 when it is not known.
    int RefreshRate() const;

    /// In pixels, of which a dense display has several to each of the window's points.
    Int2 Size() const override { return size_; }
    float PixelsPerPoint() const override { return pixelsPerPoint_; }
    void Resize(Int2 size) override;
    /// Takes over the size that the user has given the window.
    void FollowSize();

    void Present() override;

private:
    void Show(const EngineOptions& options);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    Int2 size_{1};
    float pixelsPerPoint_ = 1.0f;
    bool isOnScreen_ = false;
};

}  // namespace korvel
