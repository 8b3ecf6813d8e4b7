#include "engine/platform/preferences.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/platform/device.h"
#include "engine/platform/platform_specific.h"

namespace korvel::preferences {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr double kRetrySeconds = 2.0;

/// What stands under the file's name when the game starts.
struct StoredFile {
    /// None when it is not a regular file.
    std::optional<std::string> contents;
    /// Why it could not be opened or read, when that may pass by itself (no descriptors left, a permission, a lock):
    /// the file may be sound.
    std::optional<std::error_code> passingFailure;
    bool isReadOnly = false;
};

/// Opens without following a link and without waiting for a writer, and keeps only a regular file: whatever else
/// stands under the name (a link, a pipe, a folder) is not ours to read through.
StoredFile ReadRegularFile(const fs::path& path) {
    StoredFile file;
    const int descriptor = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        if (errno != ELOOP && errno != ENOENT) file.passingFailure = std::error_code(errno, std::generic_category());
        return file;
    }
    struct stat status {};
    if (fstat(descriptor, &status) != 0) {
        file.passingFailure = std::error_code(errno, std::generic_category());
    } else if (S_ISREG(status.st_mode)) {
        file.isReadOnly = (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
        file.contents.emplace();
        std::array<char, 1 << 16> buffer{};
        ssize_t count = 0;
        while ((count = read(descriptor, buffer.data(), buffer.size())) > 0) {
            file.contents->append(buffer.data(), static_cast<std::size_t>(count));
        }
        if (count < 0) file.passingFailure = std::error_code(errno, std::generic_category());
    }
    close(descriptor);
    return file;
}

/// The length of the well-formed UTF-8 character that `text` starts with, or 0 when it starts with none.
std::size_t Utf8SequenceLength(std::string_view text) {
    const auto byteAt = [text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    if (byteAt(0) < 0x80) return 1;
    // Each lead byte's range for the byte after it rules out overlong forms, surrogates and codes past U+10FFFF.
    struct Form {
        unsigned char firstLead, lastLead, lowSecond, highSecond;
        std::size_t length;
    };
    static constexpr std::array<Form, 8> kForms{{{0xC2, 0xDF, 0x80, 0xBF, 2},
                                                 {0xE0, 0xE0, 0xA0, 0xBF, 3},
                                                 {0xE1, 0xEC, 0x80, 0xBF, 3},
                                                 {0xED, 0xED, 0x80, 0x9F, 3},
                                                 {0xEE, 0xEF, 0x80, 0xBF, 3},
                                                 {0xF0, 0xF0, 0x90, 0xBF, 4},
                                                 {0xF1, 0xF3, 0x80, 0xBF, 4},
                                                 {0xF4, 0xF4, 0x80, 0x8F, 4}}};
    const auto form = std::find_if(kForms.begin(), kForms.end(), [&](const Form& each) {
        return byteAt(0) >= each.firstLead && byteAt(0) <= each.lastLead;
    });
    if (form == kForms.end() || text.size() < form->length) return 0;
    if (byteAt(1) < form->lowSecond || byteAt(1) > form->highSecond) return 0;
    for (std::size_t at = 2; at < form->length; ++at) {
        if ((byteAt(at) & 0xC0) != 0x80) return 0;
    }
    return form->length;
}

/// The code that a `\\uXXXX` escape at `at` spells, if one stands there.
std::optional<unsigned> EscapedCodeAt(std::string_view text, std::size_t at) {
    constexpr std::size_t kEscapeLength = 6;
    if (at + kEscapeLength > text.size() || text.substr(at, 2) != "\\u") return std::nullopt;
    unsigned code = 0;
    const char* end = text.data() + at + kEscapeLength;
    const auto [stop, error] = std::from_chars(text.data() + at + 2, end, code, 16);
    return error == std::errc() && stop == end ? std::optional(code) : std::nullopt;
}

bool IsHighSurrogate(std::optional<unsigned> code) { return code && *code >= 0xD800 && *code <= 0xDBFF; }
bool IsLowSurrogate(std::optional<unsigned> code) { return code && *code >= 0xDC00 && *code <= 0xDFFF; }

/// The length of the escape at `at`: a backslash and what it escapes, or a whole surrogate pair. 0 for an escaped half
/// of a pair that stands alone.
std::size_t EscapeLength(std::string_view text, std::size_t at) {
    const std::optional<unsigned> code = EscapedCodeAt(text, at);
    if (IsLowSurrogate(code)) return 0;
    if (!IsHighSurrogate(code)) return std::min<std::size_t>(2, text.size() - at);
    return IsLowSurrogate(EscapedCodeAt(text, at + 6)) ? 12 : 0;
}

/// Parsing refuses a whole file for one string that is not UTF-8 (a stray byte, half of a surrogate pair, written
/// as it stands or escaped), and that string may not even be one the game reads. Each such piece becomes U+FFFD, so
/// that every other value survives. Returns whether anything was replaced.
bool ReplaceBrokenText(std::string& text) {
    std::string mended;
    mended.reserve(text.size());
    bool isInString = false;
    bool isReplaced = false;
    std::size_t at = 0;
    const auto keep = [&](std::size_t length) {
        mended.append(text, at, length);
        at += length;
    };
    const auto replace = [&](std::size_t length) {
        mended += "\xEF\xBF\xBD";
        isReplaced = true;
        at += length;
    };
    while (at < text.size()) {
        if (text[at] == '"') isInString = !isInString;
        if (isInString && text[at] == '\\') {
            const std::size_t length = EscapeLength(text, at);
            length > 0 ? keep(length) : replace(6);
        } else {
            const std::size_t length = Utf8SequenceLength(std::string_view(text).substr(at));
            length > 0 ? keep(length) : replace(1);
        }
    }
    if (isReplaced) text = std::move(mended);
    return isReplaced;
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
    device::KeepDataFolder();
}

class Store {
public:
    Store() : claim_(device::DataFolder()) {
        switch (claim_.Access()) {
            case platform::ProgressAccess::Own: break;
            case platform::ProgressAccess::Unreadable: StopSaving(Unsaved::Unreadable, "could not be read"); break;
            case platform::ProgressAccess::HeldElsewhere:
                StopSaving(Unsaved::OpenElsewhere, "is kept by another copy of the game");
                break;
        }
        Read();
    }

    void SetAsideBeforeSaving() {
        isFileToBeSetAside_ = true;
        isChanged_ = true;
    }

    bool IsFailing() const { return retryAt_.has_value(); }
    Unsaved WhyUnsaved() const { return unsaved_; }
    bool IsEverythingSaved() const {
        return unsaved_ == Unsaved::No && !isChanged_ && !retryAt_ && platform::IsDataFolderKept();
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
        if (unsaved_ != Unsaved::No) return;
        if (!isChanged_ || (retryAt_ && Time::Real() < *retryAt_ && !isLastChance)) return;
        try {
            if (isFileToBeSetAside_) SetFileAside();
            WriteAtomically(path_, values_.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
            isChanged_ = false;
            retryAt_.reset();
            if (std::exchange(isReadOnly_, false))
                log::Warning(log::kPlatform, "{} was read-only: the game saved a writable file in its place.",
                             path_.string());
        } catch (const std::system_error& error) {
            if (!retryAt_)
                log::Warning(log::kPlatform, "Could not save {}: {}. Will try again.", path_.string(),
                             error.code().message());
            retryAt_ = Time::Real() + kRetrySeconds;
        }
    }

private:
    void StopSaving(Unsaved why, std::string_view because) {
        unsaved_ = why;
        log::Warning(log::kPlatform, "The stored progress {}, so this copy of the game saves nothing.", because);
    }

    void Read() {
        std::error_code error;
        const fs::file_status status = fs::symlink_status(path_, error);
        // Where the folder is missing or is a file, there is no progress to lose.
        if (error && error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory) {
            StopSaving(Unsaved::Unreadable,
                       fmt::format("in {} could not be reached ({})", path_.string(), error.message()));
            return;
        }
        if (!fs::exists(status)) return;

        StoredFile file = ReadRegularFile(path_);
        if (file.passingFailure) {
            if (unsaved_ == Unsaved::No)
                StopSaving(Unsaved::Unreadable,
                           fmt::format("in {} could not be read ({})", path_.string(), file.passingFailure->message()));
            return;
        }
        isReadOnly_ = file.isReadOnly;
        const bool isTextMended = file.contents && ReplaceBrokenText(*file.contents);
        Json stored = file.contents ? Parse(*file.contents) : Json();
        if (stored.is_object()) {
            values_ = std::move(stored);
            if (isTextMended) SetAsideBeforeSaving();
            return;
        }
        SetAsideBeforeSaving();
        Save(false);
    }

    static Json Parse(const std::string& contents) {
        // The store is flat. Dropping what is nested also keeps an absurdly deep file from exhausting the stack.
        const auto keepFlat = [](int depth, Json::parse_event_t, Json&) { return depth <= 1; };
        try {
            return Json::parse(contents, keepFlat);
        } catch (const std::exception&) {
            return nullptr;
        }
    }

    /// Somebody may still want to repair the file, so it is never overwritten, and neither is one set aside earlier.
    /// What stands under the name is moved, never followed: a link stays a link that points where it did.
    void SetFileAside() {
        std::error_code missing;
        const fs::file_status status = fs::symlink_status(path_, missing);
        if (!fs::exists(status)) {
            isFileToBeSetAside_ = false;
            return;
        }
        fs::path aside;
        for (int number = 1; aside.empty() || fs::exists(fs::symlink_status(aside)); ++number) {
            aside = fmt::format("{}.unreadable-{}", path_.string(), number);
        }
        fs::rename(path_, aside);
        isFileToBeSetAside_ = false;
        if (fs::is_symlink(status)) {
            log::Warning(log::kPlatform,
                         "{} was a link, not a file: the link has been set aside as {}, and a file saved in its place.",
                         path_.string(), aside.filename().string());
        } else {
            log::Warning(log::kPlatform, "{} could not be used as it stood and has been set aside as {}.",
                         path_.string(), aside.filename().string());
        }
    }

    platform::ProgressClaim claim_;
    fs::path path_ = fs::path(device::DataFolder()) / "preferences.json";
    Json values_ = Json::object();
    std::optional<double> retryAt_;
    Unsaved unsaved_ = Unsaved::No;
    bool isChanged_ = false;
    bool isFileToBeSetAside_ = false;
    bool isReadOnly_ = false;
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
Unsaved WhyUnsaved() { return RunState<Store>().WhyUnsaved(); }
bool IsEverythingSaved() { return RunState<Store>().IsEverythingSaved(); }

}  // namespace korvel::preferences
