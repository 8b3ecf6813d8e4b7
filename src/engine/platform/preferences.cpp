#include "engine/platform/preferences.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/platform/device.h"

namespace korvel::Preferences {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr double kRetrySeconds = 2.0;

/// Writes beside the file and renames over it, so that a kill at any moment leaves the old contents or the new.
void WriteAtomically(const fs::path& path, std::string_view contents) {
    fs::create_directories(path.parent_path());
    const fs::path draft = path.string() + ".new";
    std::FILE* file = std::fopen(draft.c_str(), "wb");
    if (file == nullptr) throw std::system_error(errno, std::generic_category());

    const bool isWritten = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size() &&
                           std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    const int writeError = errno;
    std::fclose(file);
    if (!isWritten) throw std::system_error(writeError, std::generic_category());
    fs::rename(draft, path);
    Device::KeepDataFolder();
}

class Store {
public:
    Store() {
        std::error_code ignored;
        if (!fs::exists(path_, ignored)) return;

        Json stored = Parse();
        if (stored.is_object()) {
            values_ = std::move(stored);
            return;
        }
        isFileUnreadable_ = true;
        isChanged_ = true;
        Save(false);
    }

    const Json* Find(std::string_view key) const {
        const auto found = values_.find(key);
        return found != values_.end() ? &*found : nullptr;
    }

    void Set(std::string_view key, Json value) {
        if (const Json* old = Find(key);
            old != nullptr && old->is_number_float() == value.is_number_float() && *old == value)
            return;
        values_[key] = std::move(value);
        isChanged_ = true;
    }

    void Save(bool isLastChance) {
        if (!isChanged_ || (retryAt_ && Time::Real() < *retryAt_ && !isLastChance)) return;
        try {
            if (isFileUnreadable_) SetFileAside();
            WriteAtomically(path_, values_.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
            isChanged_ = false;
            retryAt_.reset();
        } catch (const std::system_error& error) {
            if (!retryAt_)
                Log::Warning("Could not save {}: {}. Will try again.", path_.string(), error.code().message());
            retryAt_ = Time::Real() + kRetrySeconds;
        }
    }

private:
    Json Parse() const {
        // The store is flat. Dropping what is nested also keeps an absurdly deep file from exhausting the stack.
        const auto keepFlat = [](int depth, Json::parse_event_t, Json&) { return depth <= 1; };
        try {
            return Json::parse(std::ifstream(path_), keepFlat);
        } catch (const std::exception&) {
            return nullptr;
        }
    }

    /// Somebody may still want to repair the file, so it is never overwritten, and neither is one set aside earlier.
    void SetFileAside() {
        fs::path aside;
        for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
            aside = fmt::format("{}.unreadable-{}", path_.string(), number);
        }
        fs::rename(path_, aside);
        isFileUnreadable_ = false;
        Log::Warning("{} was unreadable and has been set aside as {}.", path_.string(), aside.filename().string());
    }

    fs::path path_ = fs::path(Device::DataFolder()) / "preferences.json";
    Json values_ = Json::object();
    std::optional<double> retryAt_;
    bool isChanged_ = false;
    bool isFileUnreadable_ = false;
};

}  // namespace

int GetInt(std::string_view key, int fallback) {
    const Json* value = RunState<Store>().Find(key);
    const bool isInt = value != nullptr && value->is_number_integer() &&
                       value->get<double>() >= std::numeric_limits<int>::min() &&
                       value->get<double>() <= std::numeric_limits<int>::max();
    return isInt ? value->get<int>() : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const Json* value = RunState<Store>().Find(key);
    return value != nullptr && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

void SetInt(std::string_view key, int value) { RunState<Store>().Set(key, value); }
void SetString(std::string_view key, std::string_view value) { RunState<Store>().Set(key, value); }
void SaveChanges(bool isLastChance) { RunState<Store>().Save(isLastChance); }

}  // namespace korvel::Preferences
