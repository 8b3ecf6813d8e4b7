#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/platform_specific.h"

namespace korvel::platform {

bool OpenInBrowser(const std::string& url) {
    // SDL starts the browser with the address as one argument; no shell sees it.
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("Could not open {}: {}", url, SDL_GetError());
    return false;
}

bool IsAnyNetworkConnected() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool isConnected = false;
    for (const ifaddrs* each = interfaces; each != nullptr; each = each->ifa_next) {
        const bool hasAddress = each->ifa_addr != nullptr &&
                                (each->ifa_addr->sa_family == AF_INET || each->ifa_addr->sa_family == AF_INET6);
        isConnected |= hasAddress && (each->ifa_flags & IFF_RUNNING) != 0 && (each->ifa_flags & IFF_LOOPBACK) == 0;
    }
    freeifaddrs(interfaces);
    return isConnected;
}

int InstalledMemoryMegabytes() { return SDL_GetSystemRAM(); }

Int2 DrawableSize(SDL_Window* window) {
    Int2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

}  // namespace korvel::platform

// What is written is on the disk already.
void korvel::Device::KeepDataFolder() {}

void korvel::Device::FetchMatchFiles() {}

float korvel::Device::MatchFilesArrived() { return 1.0f; }
