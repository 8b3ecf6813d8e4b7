/*
 * Toggles one pause flag kept in the run state, and sets the time scale to match it.
 */
#include "match/flow/match_pause.h"

#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "match/flow/match_events.h"

namespace korvel::match {
namespace {

struct PauseState {
    bool isPaused = false;
};

}  // namespace

bool match_pause::IsPaused() { return RunState<PauseState>().isPaused; }

void match_pause::Pause() {
    // One call serves both ways: false becomes true with scale 0, and the next call restores 1.5.
    bool& isPaused = RunState<PauseState>().isPaused;
    isPaused = !isPaused;
    if (isPaused) {
        event_manager::Trigger(MatchPauseEvent{});
        Time::SetScale(0.0f);
    } else {
        Time::SetScale(kRunningTimeScale);
        event_manager::TriggerNone<MatchPauseEvent>();
    }
}

}  // namespace korvel::match
