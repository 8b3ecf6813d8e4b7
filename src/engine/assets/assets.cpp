/*
 * Finds the asset folder and turns asset paths into files on disk. Resolve joins a path to the
 * root kept in the run state, and the other functions go through it. ReadFile relies on DiskPath
 * to report a missing file, and List returns paths in the form that the others accept.
 */
#include "engine/assets/assets.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <SDL.h>

namespace korvel::assets {
namespace {

namespace fs = std::filesystem;

struct Root {
    fs::path path = Locate();

    static fs::path Locate() {
        // An empty variable counts as unset.
        if (const char* chosen = std::getenv("KORVEL_ASSETS"); chosen != nullptr && *chosen != '\0') return chosen;

        // SDL allocates this string, so SDL_free has to release it. It may be null, and then the
        // working directory stands in.
        const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
        const fs::path programFolder = base ? base.get() : ".";
        const fs::path installed = programFolder / "../share/korvel/assets";
        std::error_code ignored;
        // The folder beside the program wins if both exist, and is also the answer if neither
        // does.
        const bool isInstalled = !fs::exists(programFolder / "assets", ignored) && fs::exists(installed, ignored);
        return isInstalled ? installed : programFolder / "assets";
    }
};

fs::path Resolve(std::string_view path) { return RunState<Root>().path / path; }

}  // namespace

bool Exists(std::string_view path) {
    std::error_code ignored;
    return fs::is_regular_file(Resolve(path), ignored);
}

std::string DiskPath(std::string_view path) {
    if (!Exists(path)) throw AssetError(path, "the file is missing from " + RunState<Root>().path.string());
    return Resolve(path);
}

std::string ReadFile(std::string_view path) {
    const std::string diskPath = DiskPath(path);
    std::error_code error;
    const auto size = fs::file_size(diskPath, error);
    std::ifstream file(diskPath, std::ios::binary);
    // Straight into the string: a stream in between held every file twice, and the biggest are megabytes.
    std::string contents(error ? 0 : size, '\0');
    // An empty file passes, as reading zero bytes succeeds. A file that turns out shorter than its
    // measured size fails.
    if (!file || !file.read(contents.data(), static_cast<std::streamsize>(contents.size())) || error) {
        throw AssetError(path, "the file cannot be read");
    }
    return contents;
}

std::vector<std::string> List(std::string_view folder) {
    const fs::path top = Resolve(folder);
    std::vector<std::string> paths;
    std::error_code ignored;
    // With the error code, a missing folder gives an empty range instead of an exception.
    for (const auto& entry :
         fs::recursive_directory_iterator(top, fs::directory_options::follow_directory_symlink, ignored)) {
        if (entry.is_regular_file(ignored)) paths.push_back(folder / entry.path().lexically_relative(top));
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace korvel::assets
