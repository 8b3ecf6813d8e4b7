#pragma once

/// The pause switch of a running match.
namespace korvel::match::match_pause {

/// The time scale of the game whenever it is not paused.
inline constexpr float kRunningTimeScale = 1.5f;

bool IsPaused();
/// Pauses a running match, or resumes a paused one.
void Pause();

}  // namespace korvel::match::match_pause
