#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/platform/device.h"
#include "engine/platform/platform_specific.h"

// A link opens in a new tab that knows nothing of the game's page and is not told where it came from.
EM_JS(void, OpenTab, (const char* url), { window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer'); });

EM_JS(bool, IsOnline, (), { return navigator.onLine; });

// Only some browsers say how much memory the device has, in gigabytes rounded down to a power of two.
EM_JS(int, DeviceMemoryMegabytes, (), { return navigator.deviceMemory ? navigator.deviceMemory * 1024 : 0; });

// 0 when this page keeps the progress, 1 when the browser's storage could not be read, 2 when another page keeps it.
EM_JS(int, StoredProgressAccess, (), { return Module.storedProgressAccess(); });
EM_JS(bool, IsProgressStored, (), { return Module.isProgressStored(); });
// The page keeps track of when it was hidden or turned upright.
EM_JS(bool, TakePutAside, (), { return Module.takePutAside(); });

namespace korvel {

// The data folder lives in memory; the page copies it into IndexedDB.
void device::KeepDataFolder() { EM_ASM(Module.keepDataFolder();); }

void device::FetchMatchFiles() { EM_ASM(Module.fetchMatchFiles();); }

float device::MatchFilesArrived() { return static_cast<float>(EM_ASM_DOUBLE(return Module.matchFilesArrived();)); }

namespace platform {

bool OpenInBrowser(const std::string& url) {
    OpenTab(url.c_str());
    return true;
}

bool IsAnyNetworkConnected() { return IsOnline(); }

int InstalledMemoryMegabytes() {
    const int stated = DeviceMemoryMegabytes();
    return stated > 0 ? stated : SDL_GetSystemRAM();
}

bool WasPutAside() { return TakePutAside(); }

// The frame loop gives the canvas as many pixels to each of the page's points as the quality level allows.
float PixelsPerPoint(SDL_Window*, Int2 drawableSize) {
    double width = 0.0;
    double height = 0.0;
    if (emscripten_get_element_css_size("#canvas", &width, &height) != EMSCRIPTEN_RESULT_SUCCESS || width <= 0.0) {
        return 1.0f;
    }
    return static_cast<float>(drawableSize.x / width);
}

// SDL works the canvas's size out from the density of the screen; the frame loop gives it fewer pixels than that.
Int2 DrawableSize(SDL_Window*) {
    Int2 size;
    emscripten_get_canvas_element_size("#canvas", &size.x, &size.y);
    return size;
}

// The page claims the progress before the game starts, for as long as the page is open.
ProgressClaim::ProgressClaim(const std::string&) : access_(static_cast<ProgressAccess>(StoredProgressAccess())) {}

ProgressClaim::~ProgressClaim() = default;

bool IsDataFolderKept() { return IsProgressStored(); }

}  // namespace platform
}  // namespace korvel
