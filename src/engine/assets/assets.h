#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/run_state.h"

/// The files under `assets/`, named by their path within it ("Singletons/EngineSettings.json"). The folder stands
/// beside the executable, or wherever KORVEL_ASSETS says. Whatever fails here throws an `AssetError`.
namespace korvel::assets {

bool Exists(std::string_view path);
std::string ReadFile(std::string_view path);
/// Where the file is on disk, for a library that wants to open it itself.
std::string DiskPath(std::string_view path);
/// The paths of the files in a folder and below it, sorted. Empty when there is no such folder.
std::vector<std::string> List(std::string_view folder);

/// What `load(path)` returns, loaded once and shared for as long as anybody holds it.
template <class T, class Loader>
std::shared_ptr<T> Share(std::string_view path, Loader&& load) {
    struct Cache : std::map<std::string, std::weak_ptr<T>> {};
    std::weak_ptr<T>& cached = RunState<Cache>()[std::string(path)];
    std::shared_ptr<T> asset = cached.lock();
    if (!asset) cached = asset = std::invoke(load, path);
    return asset;
}

}  // namespace korvel::assets
