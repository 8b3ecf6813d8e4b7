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

bool MatchPause::IsPaused() { return RunState<PauseState>().isPaused; }

void MatchPause::Pause() {
    bool& isPaused = RunState<PauseState>().isPaused;
    isPaused = !isPaused;
    if (isPaused) {
        EventManager::Trigger(MatchPauseEvent{});
        Time::SetScale(0.0f);
    } else {
        Time::SetScale(kRunningTimeScale);
        EventManager::TriggerNone<MatchPauseEvent>();
    }
}

}  // namespace korvel::match
