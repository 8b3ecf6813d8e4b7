/*
 * Collects figures on a running match without changing it. `Sample` reads positions after each
 * frame for the stall time and the hash, while event handlers count restarts and note the final
 * whistle. It keeps a reference to the match, which has to outlive it.
 */
#include "sim/match_recorder.h"

#include <bit>

#include "engine/core/time.h"
#include "match/ball/ball.h"
#include "match/players/player_base.h"

namespace korvel::sim {

MatchRecorder::MatchRecorder(const match::MatchManager& match)
    : match_(match), startTime_(Time::Now()), restingSince_(Time::Now()) {
    event_manager::Subscribe(*this, &MatchRecorder::OnFinalWhistle);
    event_manager::Subscribe(*this, &MatchRecorder::OnThrowIn);
    event_manager::Subscribe(*this, &MatchRecorder::OnGoalKick);
}

float MatchRecorder::GameSeconds() const { return Time::Now() - startTime_; }

void MatchRecorder::Sample() {
    const Vec3 ball = match_.MatchBall().Position();
    // The spot stays put until the ball is over a metre from it, so a slow drift still counts as a
    // stall: at 0.3 m a frame only the fourth frame resets it.
    if (Distance(ball, restingSpot_) > 1.0f) {
        restingSpot_ = ball;
        restingSince_ = Time::Now();
    }
    longestStall_ = std::max(longestStall_, Time::Now() - restingSince_);

    AddToHash(ball);
    for (const match::PlayerBase* player : match_.AllPlayers()) AddToHash(player->Position());
}

void MatchRecorder::AddToHash(Vec3 position) {
    constexpr std::uint64_t kFnvPrime = 0x100000001B3u;
    for (const float coordinate : {position.x, position.y, position.z}) {
        hash_ = (hash_ ^ std::bit_cast<std::uint32_t>(coordinate)) * kFnvPrime;
    }
}

void MatchRecorder::OnThrowIn(const ThrowInEvent&) {
    const match::PlayerBase* toucher = match_.MatchBall().lastTouchedPlayer;
    // The side that did not touch the ball last takes the throw: home's touch counts for 1.
    ++throwIns_[toucher != nullptr && toucher->Team() == &match_.HomeSide() ? 1 : 0];
}

void MatchRecorder::OnGoalKick(const ShootWentOutEvent&) {
    ++goalKicks_[match_.MatchBall().Position().x < match::pitch::kCentreSpot.x ? 0 : 1];
}

}  // namespace korvel::sim
