#include "engine/platform/preferences.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <optional>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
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

/// Opens without following a link and without waiting for a writer, and keeps only a regular file: whatever else
/// stands under the name (a link, a pipe, a folder) is not ours to read through.
std::optional<std::string> ReadRegularFile(const fs::path& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    struct stat status {};
    std::optional<std::string> contents;
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
        contents.emplace();
        std::array<char, 1 << 16> buffer{};
        for (ssize_t count = 0; (count = read(descriptor, buffer.data(), buffer.size())) > 0;) {
            contents->append(buffer.data(), static_cast<std::size_t>(count));
        }
    }
    close(descriptor);
    return contents;
}

/// Writes beside the file and renames over it, so that a kill at any moment leaves the old contents or the new.
/// A draft left behind is removed first, and the new one is created afresh: were it a link, writing through it would
/// land in whatever it points at.
void WriteAtomically(const fs::path& path, std::string_view contents) {
    fs::create_directories(path.parent_path());
    const fs::path draft = path.string() + ".new";
    if (unlink(draft.c_str()) != 0 && errno != ENOENT) throw std::system_error(errno, std::generic_category());
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (descriptor < 0) throw std::system_error(errno, std::generic_category());
    std::FILE* file = fdopen(descriptor, "wb");
    if (file == nullptr) {
        const int openError = errno;
        close(descriptor);
        throw std::system_error(openError, std::generic_category());
    }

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
        if (!fs::exists(fs::symlink_status(path_, ignored))) return;

        Json stored = Parse();
        if (stored.is_object()) {
            values_ = std::move(stored);
            return;
        }
        SetAsideBeforeSaving();
        Save(false);
    }

    void SetAsideBeforeSaving() {
        isFileToBeSetAside_ = true;
        isChanged_ = true;
    }

    bool IsFailing() const { return retryAt_.has_value(); }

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
            if (isFileToBeSetAside_) SetFileAside();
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
        const std::optional<std::string> contents = ReadRegularFile(path_);
        if (!contents) return nullptr;
        try {
            return Json::parse(*contents, keepFlat);
        } catch (const std::exception&) {
            return nullptr;
        }
    }

    /// Somebody may still want to repair the file, so it is never overwritten, and neither is one set aside earlier.
    /// What stands under the name is moved, never followed: a link stays a link that points where it did.
    void SetFileAside() {
        std::error_code missing;
        if (!fs::exists(fs::symlink_status(path_, missing))) {
            isFileToBeSetAside_ = false;
            return;
        }
        fs::path aside;
        for (int number = 1; aside.empty() || fs::exists(fs::symlink_status(aside)); ++number) {
            aside = fmt::format("{}.unreadable-{}", path_.string(), number);
        }
        fs::rename(path_, aside);
        isFileToBeSetAside_ = false;
        Log::Warning("{} could not be used as it stood and has been set aside as {}.", path_.string(),
                     aside.filename().string());
    }

    fs::path path_ = fs::path(Device::DataFolder()) / "preferences.json";
    Json values_ = Json::object();
    std::optional<double> retryAt_;
    bool isChanged_ = false;
    bool isFileToBeSetAside_ = false;
};

bool IsInt(const Json& value) {
    return value.is_number_integer() && value.get<double>() >= std::numeric_limits<int>::min() &&
           value.get<double>() <= std::numeric_limits<int>::max();
}

}  // namespace

Kind KindOf(std::string_view key) {
    const Json* value = RunState<Store>().Find(key);
    if (value == nullptr) return Kind::Missing;
    if (value->is_string()) return Kind::String;
    return IsInt(*value) ? Kind::Int : Kind::Other;
}

int GetInt(std::string_view key, int fallback) {
    const Json* value = RunState<Store>().Find(key);
    return value != nullptr && IsInt(*value) ? value->get<int>() : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const Json* value = RunState<Store>().Find(key);
    return value != nullptr && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

void SetInt(std::string_view key, int value) { RunState<Store>().Set(key, value); }
void SetString(std::string_view key, std::string_view value) { RunState<Store>().Set(key, value); }
void SaveChanges(bool isLastChance) { RunState<Store>().Save(isLastChance); }
void SetAsideBeforeSaving() { RunState<Store>().SetAsideBeforeSaving(); }
bool IsSavingFailing() { return RunState<Store>().IsFailing(); }

}  // namespace korvel::Preferences
