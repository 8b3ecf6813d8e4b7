#include <SDL.h>
#include <emscripten.h>

#include "engine/platform/device.h"
#include "engine/platform/device_platform.h"

namespace korvel::Device {
namespace {

// A link opens in a new tab that knows nothing of the game's page and is not told where it came from.
EM_JS(void, OpenTab, (const char* url), { window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer'); });

EM_JS(bool, IsOnline, (), { return navigator.onLine; });

// Only some browsers say how much memory the device has, in gigabytes rounded down to a power of two.
EM_JS(int, DeviceMemoryMegabytes, (), { return navigator.deviceMemory ? navigator.deviceMemory * 1024 : 0; });

}  // namespace

// The data folder lives in memory; the page copies it into IndexedDB.
void KeepDataFolder() { EM_ASM(Module.keepDataFolder();); }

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

}  // namespace platform
}  // namespace korvel::Device
