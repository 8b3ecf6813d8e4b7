#include "engine/core/muted_standard_error.h"

#include <array>
#include <cassert>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace korvel {
namespace {

constexpr std::array kFatalSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// A signal handler can reach nothing else, so these are the one place where the process keeps state of its own.
// Only one muting lives at a time, on the main thread.
int originalStandardError = -1;
std::array<struct sigaction, kFatalSignals.size()> previousActions{};

void RestoreActions() {
    for (std::size_t i = 0; i < kFatalSignals.size(); ++i) sigaction(kFatalSignals[i], &previousActions[i], nullptr);
}

/// The signal raised again waits until the handler returns, and then takes the course it would have taken unmuted.
void GiveStandardErrorBack(int signal) {
    dup2(originalStandardError, STDERR_FILENO);
    RestoreActions();
    raise(signal);
}

}  // namespace

MutedStandardError::MutedStandardError() {
    assert(originalStandardError < 0);
    originalStandardError = dup(STDERR_FILENO);
    struct sigaction action {};
    action.sa_handler = GiveStandardErrorBack;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kFatalSignals.size(); ++i) sigaction(kFatalSignals[i], &action, &previousActions[i]);

    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

MutedStandardError::~MutedStandardError() {
    dup2(originalStandardError, STDERR_FILENO);
    RestoreActions();
    close(originalStandardError);
    originalStandardError = -1;
}

}  // namespace korvel
