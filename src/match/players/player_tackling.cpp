// Challenges for the ball: slide tackles, and shoulder charges on whoever has it.

#include "engine/core/algorithms.h"
#include "engine/core/random.h"
#include "foundation/events/event_manager.h"
#include "match/ball/ball.h"
#include "match/flow/match_events.h"
#include "match/flow/match_manager.h"
#include "match/flow/match_stage.h"
#include "match/players/engine_settings.h"
#include "match/players/player_base.h"

namespace korvel::match {
namespace {

using Clip = PlayerAnimatorVariable;

/// Scaled seconds out of play.
constexpr float kStruggleTime = 1.5f;

constexpr float kTacklingDistance = 2.0f;
/// A holder slower than this (m/s) stands a failed tackle instead of spinning away from it.
constexpr float kSpinSpeed = 2.0f;
constexpr std::array kSpinBlockers{Clip::Spin};

constexpr auto kTacklingResponseTime = 0.25s;
// Counted from the moment a tackle is won, the tackler recovers after 1.2 s and the loser after
// 2.25 s, which gives the winner about a second's start.
constexpr auto kRecoveryTimeForTackler = 1.2s;
constexpr auto kRecoveryTimeForTackled = 2.25s;

// Each side draws between a reduced rating and the full one, and a tie goes to the holder. With
// keeping 80, tackling 60 and a difficulty of 2, the holder draws 40 to 80 and the tackler 30 to
// 60. A tackler rated 40 could not win there, as his best draw only equals the holder's worst.
bool WinsTackle(const MatchPlayer& tackler, const MatchPlayer& holder) {
    const float keeping = holder.actualBallKeeping;
    const float tackling = tackler.actualTackling;
    const float keep = random::Range(0.5f * keeping, keeping);
    return keep < random::Range(tackling / EngineSettings::Current().tacklingDifficulty, tackling);
}

// The advantage raises the lower end of the draw. Strength 80 against strength 60 and keeping 50
// gives 80 - (5 + 60) = 15, so the draw runs from 15 to 50 and passes 30 about 57% of the time.
// With no advantage it is 40%, and above 30 the charge always succeeds.
bool WinsShoulderCharge(const MatchPlayer& challenger, const MatchPlayer& holder) {
    const float advantage = challenger.actualStrength - (0.1f * holder.actualBallKeeping + holder.actualStrength);
    return random::Range(std::clamp(advantage, 0.0f, 50.0f), 50.0f) > 30.0f;
}

void AnnounceBallWon(PlayerBase& winner, PlayerBase& loser) {
    event_manager::Trigger(PlayerWinTheBallEvent{&winner});
    event_manager::Trigger(PlayerLossTheBallEvent{&loser});
}

}  // namespace

void PlayerBase::Tackle() {
    if (Context().ball->holderPlayer != nullptr && !isHoldingBall_) timers_.Run(Slide());
}

Task<> PlayerBase::Slide() {
    event_manager::Trigger(PlayerSlideTackleEvent{this});
    decisions_.currentAct = Acts::Tackling;
    controller_->SetPhysicsEnabled(false);
    controller_->Animator().SetTrigger(Clip::Tackling);
    Stage().MarkGrass(GrassMark::Tackle, Position(), Rotation());

    // The outcome is settled after this wait, so ResolveTackle reads the holder and the distance
    // afresh; the ball may have changed hands meanwhile.
    co_await Delay(kTacklingResponseTime);
    if (bodyHandle_) ResolveTackle();
    co_await Delay(kRecoveryTimeForTackler);
    Recover();
}

void PlayerBase::ResolveTackle() {
    Ball& ball = *Context().ball;
    PlayerBase* holder = ball.holderPlayer;
    if (holder == nullptr || holder->IsGK() || IsTeammateOf(*holder)) return;
    if (Distance(holder->Position(), Position()) >= kTacklingDistance) return;

    if (WinsTackle(matchPlayer_, holder->matchPlayer_)) {
        AnnounceBallWon(*this, *holder);
        // The fall runs on the loser's own timers, so it is tied to his lifetime and not to the
        // tackler's.
        holder->timers_.Run(holder->GoDown());
        ball.Release();
        return;
    }
    // A holder with a kick under way is left alone, so that the spin does not cut off its clip
    // before the contact frame.
    if (holder->MoveSpeed() > kSpinSpeed && !holder->HasPendingHit() &&
        !holder->controller_->IsAnimationABlocker(kSpinBlockers)) {
        holder->controller_->Animator().SetTrigger(Clip::Spin);
    }
    decisions_.currentAct = Acts::TacklingFailed;
}

Task<> PlayerBase::GoDown() {
    event_manager::Trigger(PlayerTackledEvent{this});
    controller_->SetPhysicsEnabled(false);
    controller_->Animator().SetTrigger(Clip::Tackled);

    co_await Delay(kRecoveryTimeForTackled);
    decisions_.currentAct = Acts::Stunned;
    Recover();
}

void PlayerBase::OnCollision(const Collision& collision) {
    // Only the holder's own contact decides a charge. Testing isHoldingBall_ first also returns
    // before Context() is reached for a referee.
    if (!isHoldingBall_ || isGK_ || !IsPhysicsEnabled() ||
        !HasFlag(MatchManager::Current()->Status(), MatchStatus::Playing)) {
        return;
    }

    const PlayerSpan opponents = Context().opponents;
    const auto found = FindBy(opponents, &collision.other.Owner(), &PlayerBase::body_);
    if (found == opponents.end() || (*found)->IsGK()) return;

    PlayerBase& challenger = **found;
    // A failed charge costs the challenger his balance, and the holder keeps the ball.
    if (!WinsShoulderCharge(challenger.matchPlayer_, matchPlayer_)) return challenger.Struggle();

    AnnounceBallWon(challenger, *this);
    Struggle();
}

void PlayerBase::Struggle() {
    // A challenger who failed his charge arrives here without the ball, so there is nothing to
    // release.
    if (isHoldingBall_) Context().ball->Release();
    event_manager::Trigger(PlayerDisbalancedEvent{this});
    controller_->Animator().SetTrigger(Clip::Struggle);
    timers_.Run(DisablePlayerForAWhile(kStruggleTime));
}

}  // namespace korvel::match
