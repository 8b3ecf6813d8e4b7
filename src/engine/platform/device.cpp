/*
 * Answers for the machine: the engine's options come first, and the platform or environment fills
 * in what they leave unset. The calls that read options or request a quit need a live Engine, as
 * they go through Engine::Current().
 */
#include "engine/platform/device.h"

#include <algorithm>
#include <cstdlib>

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/platform/engine.h"
#include "engine/platform/platform_specific.h"

namespace korvel::device {
namespace {

// Spaces, control characters and DEL fail anywhere in the address. Taking unsigned char keeps
// bytes from 0x80 up above the space, so they pass.
bool IsWebAddress(std::string_view url) {
    const auto isVisible = [](unsigned char c) { return c > ' ' && c != 0x7F; };
    return (url.starts_with("http://") || url.starts_with("https://")) &&
           std::all_of(url.begin(), url.end(), isVisible);
}

struct PutAsideSignal : Signal<> {};

std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    const passwd* account = getpwuid(getuid());
    return account != nullptr ? account->pw_dir : ".";
}

}  // namespace

void Quit() { Engine::Current().RequestQuit(); }

Signal<>& PutAside() { return RunState<PutAsideSignal>(); }

bool OpenLink(const std::string& url) {
    if (!IsWebAddress(url)) {
        log::Warning(log::kPlatform, "Not opening \"{}\": only http and https links are allowed.", url);
        return false;
    }
    if (const auto& openLink = Engine::Current().Options().openLink) {
        openLink(url);
        return true;
    }
    return platform::OpenInBrowser(url);
}

bool IsNetworkReachable() {
    // This tests whether the option is set, not its value, so a stored false is an answer too.
    if (const auto& isReachable = Engine::Current().Options().isNetworkReachable) return *isReachable;
    return platform::IsAnyNetworkConnected();
}

int MemoryMegabytes() {
    // The argument of value_or is evaluated first, so the platform is asked even when the option
    // is set.
    return Engine::Current().Options().memoryMegabytes.value_or(platform::InstalledMemoryMegabytes());
}

std::string PlatformName() { return SDL_GetPlatform(); }

std::string DataFolder() {
    if (const std::string& chosen = Engine::Current().Options().dataFolder; !chosen.empty()) return chosen;

    // Not SDL_GetPrefPath: that gives no answer at all when the folder cannot be made.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr && *dataHome == '/') {
        // Reached only for an absolute path: "data" or an empty value falls through to the home
        // folder.
        return std::string(dataHome) + "/korvel";
    }
    return HomeFolder() + "/.local/share/korvel";
}

}  // namespace korvel::device
