#pragma once

#include <string>

#include "engine/core/math.h"

struct SDL_Window;

/// What the engine asks of the platform it runs on: the desktop's answers are in desktop_platform.cpp, the browser's in
/// web_platform.cpp.
namespace korvel::platform {

/// Shows an address that has passed the checks. True if it was handed over.
bool OpenInBrowser(const std::string& url);
bool IsAnyNetworkConnected();
int InstalledMemoryMegabytes();

/// Whether the player has put the game aside since this was last asked, or has it aside still.
bool WasPutAside();

/// In pixels.
Int2 DrawableSize(SDL_Window* window);
/// Of a window whose drawable has that size.
float PixelsPerPoint(SDL_Window* window, Int2 drawableSize);

enum class ProgressAccess { Own, Unreadable, HeldElsewhere };

/// This copy of the game's hold on the progress stored in a folder, for as long as it lives: only one copy at a time
/// may write it.
class ProgressClaim {
public:
    explicit ProgressClaim(const std::string& folder);
    ~ProgressClaim();
    ProgressClaim(const ProgressClaim&) = delete;
    ProgressClaim& operator=(const ProgressClaim&) = delete;

    ProgressAccess Access() const { return access_; }

private:
    ProgressAccess access_ = ProgressAccess::Own;
    // The desktop's lock file; the page holds its own claim.
    [[maybe_unused]] int descriptor_ = -1;
};

/// Whether everything written into the data folder has reached lasting storage.
bool IsDataFolderKept();

}  // namespace korvel::platform
