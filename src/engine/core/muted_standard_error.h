#pragma once

namespace korvel {

/// Silences, for as long as it lives, a library that complains on the console about what we report ourselves.
/// A crash in the meantime still reaches the console: the first fatal signal gives standard error back before the
/// crash takes its usual course.
class MutedStandardError {
public:
    MutedStandardError();
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;
    ~MutedStandardError();
};

}  // namespace korvel
