#include "match/behaviours/offball/tackling.h"

#include <algorithm>

namespace korvel::behaviours {
namespace {

constexpr float kMaxBallHeight = 0.5f;
constexpr float kPositioningMistakeMod = 0.05f;
/// How far a presser drops toward his goal, by how squarely the holder runs in a direction.
const AnimationCurve kDotCurve{{-0.8f, 0.0f}, {-0.5f, 0.05f}, {0.0f, 0.1f}, {1.0f, 0.3f}};
/// A holder slower than this (m/s) stands on the ball; after so many seconds of it he is tackled from any side.
constexpr float kStandingSpeed = 0.1f;
constexpr float kLongestStandOnTheBall = 2.0f;
/// Looks further apart than this (s) do not show that the holder stood still in between.
constexpr float kLongestGlanceAway = 0.5f;

/// 1 when the holder runs straight away from the player, -1 when straight at him.
float RunningAwayFrom(const PlayerBase& holder, const PlayerBase& player) {
    return Dot(Normalized(holder.Direction()), Normalized(holder.Position() - player.Position()));
}

}  // namespace

bool IsRunningAt(const PlayerBase& holder, const PlayerBase& player) {
    return RunningAwayFrom(holder, player) < -0.25f;
}

bool TryToTackleBehaviour::Behave(bool isAlreadyActive) {
    const PlayerBase* holder = OpposingHolderWithinReach();
    if (holder == nullptr) return false;
    if (!isAlreadyActive && !JoinPressers(*holder)) return false;

    CloseDown(*holder);
    // A slide from behind misses a holder on the move, but one who will not move at all, as a user can stand, would
    // otherwise keep the ball for ever.
    const bool hasStoodTooLong = WatchStanding(*holder) >= kLongestStandOnTheBall;
    const bool canReachTheBall = IsRunningAt(*holder, Player()) || hasStoodTooLong;
    if (!canReachTheBall || Distance(holder->Position(), Position()) >= kSlideDistance) return true;

    // The slide takes over the body, so there is nothing left to steer.
    Player().Tackle();
    return false;
}

const PlayerBase* TryToTackleBehaviour::OpposingHolderWithinReach() const {
    const PlayerBase* holder = TheBall().holderPlayer;
    if (holder == nullptr || holder->IsTeammateOf(Player())) return nullptr;
    return IsRoughValidated() && TheBall().Position().y <= kMaxBallHeight ? holder : nullptr;
}

bool TryToTackleBehaviour::JoinPressers(const PlayerBase& holder) {
    const match::PlayerList pressers =
        PlayerBase::BestOptionsToTargetPlayer(holder, Context().teammates, BallProgress(), ChaserCount());
    const auto place = std::find(pressers.begin(), pressers.end(), &Player());
    if (place == pressers.end()) return false;

    rank_ = static_cast<int>(place - pressers.begin());
    return rank_ == 0 || !Player().IsGK();
}

void TryToTackleBehaviour::CloseDown(const PlayerBase& holder) const {
    const Vec3 heading = Normalized(holder.Direction());
    const float towardGoal = Dot(heading, Normalized(OwnGoal().position - holder.Position()));
    const float away = RunningAwayFrom(holder, Player());
    Trace("Holder direction: {}", heading);
    Trace("Holder player to goal dot curve => {}", towardGoal);
    Trace("Holder player to goal dot curve evaluated => {}", kDotCurve(towardGoal));
    Trace("Holder player position => {}", holder.Position());
    Trace("Holder player {}", holder.Name());
    Trace("Go to goal net dot: {}", away);
    Trace("Go to goal net dot evaluated: {}", kDotCurve(away));

    Vec3 target = PlayerBase::Predicter(Player(), holder);
    Trace("Predicted: {}", target);
    target += Player().PositioningMistake() * Distance(target, Position()) * kPositioningMistakeMod;
    Trace("Predicter with mistake: {}", target);
    target = Lerp(target, OwnGoal().position, kDotCurve(towardGoal) * kDotCurve(away));
    Trace("Final pos before avoid: {}", target);
    if (rank_ > 0) target = AvoidTeammates(target, 3.0f);
    Trace("Tackle position with avoided {}", target);

    Player().Decisions().currentAct = Acts::GoingToTackle;
    RunTo(target);
}

float TryToTackleBehaviour::WatchStanding(const PlayerBase& holder) {
    const bool isTheSameLook = &holder == watched_ && Now() - watchedAt_ <= kLongestGlanceAway;
    if (!isTheSameLook || holder.MoveSpeed() > kStandingSpeed) standingSince_ = Now();
    watched_ = &holder;
    watchedAt_ = Now();
    return Now() - standingSince_;
}

}  // namespace korvel::behaviours
