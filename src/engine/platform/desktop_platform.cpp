#include <cerrno>
#include <filesystem>
#include <utility>

#include <SDL.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/platform_specific.h"

namespace korvel::platform {

bool OpenInBrowser(const std::string& url) {
    // SDL starts the browser with the address as one argument; no shell sees it.
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    log::Warning(log::kPlatform, "Could not open {}: {}", url, SDL_GetError());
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

// A minimised window plays on, as a desktop game does; only a phone's page is ever put aside.
bool WasPutAside() { return false; }

float PixelsPerPoint(SDL_Window* window, Int2 drawableSize) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return width > 0 ? static_cast<float>(drawableSize.x) / static_cast<float>(width) : 1.0f;
}

Int2 DrawableSize(SDL_Window* window) {
    Int2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

// Two copies of the game on one data folder: the first keeps the lock file locked until it ends, and the kernel lets
// go of it even when the copy is killed.
ProgressClaim::ProgressClaim(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string lockFile = folder + "/preferences.lock";
    descriptor_ = open(lockFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    // Without a lock file (a read-only folder, a link in its place) there is nobody to keep out: saving reports its own
    // failures.
    if (descriptor_ < 0 || flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
    if (errno == EWOULDBLOCK) access_ = ProgressAccess::HeldElsewhere;
    close(std::exchange(descriptor_, -1));
}

ProgressClaim::~ProgressClaim() {
    if (descriptor_ >= 0) close(descriptor_);
}

bool IsDataFolderKept() { return true; }

}  // namespace korvel::platform

// What is written is on the disk already.
void korvel::device::KeepDataFolder() {}

void korvel::device::FetchMatchFiles() {}

float korvel::device::MatchFilesArrived() { return 1.0f; }
