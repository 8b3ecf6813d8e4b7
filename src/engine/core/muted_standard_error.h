#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace korvel {

/// Silences, for as long as it lives, a library that complains on the console about what we report ourselves.
class MutedStandardError {
public:
    MutedStandardError() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;
    ~MutedStandardError() {
        dup2(original_, STDERR_FILENO);
        close(original_);
    }

private:
    int original_ = dup(STDERR_FILENO);
};

}  // namespace korvel
