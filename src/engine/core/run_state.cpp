#include "engine/core/run_state.h"

#include <vector>

namespace korvel::detail {
namespace {

std::vector<void (*)()> releases;

}  // namespace

void AtEndOfRun(void (*release)()) { releases.push_back(release); }

void EndRun() {
    // A destructor may bring another state back to life; the loop then reaches that one too.
    while (!releases.empty()) {
        const auto release = releases.back();
        releases.pop_back();
        release();
    }
}

}  // namespace korvel::detail
