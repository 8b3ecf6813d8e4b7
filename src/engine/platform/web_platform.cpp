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

namespace korvel {

// The data folder lives in memory; the page copies it into IndexedDB.
void Device::KeepDataFolder() { EM_ASM(Module.keepDataFolder();); }

void Device::FetchMatchFiles() { EM_ASM(Module.fetchMatchFiles();); }

float Device::MatchFilesArrived() { return static_cast<float>(EM_ASM_DOUBLE(return Module.matchFilesArrived();)); }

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

// SDL works the canvas's size out from the density of the screen; the frame loop gives it fewer pixels than that.
Int2 DrawableSize(SDL_Window*) {
    Int2 size;
    emscripten_get_canvas_element_size("#canvas", &size.x, &size.y);
    return size;
}

}  // namespace platform
}  // namespace korvel
