/*
 * Turns a chance on goal into a kick, either as an ordinary shot won on a roll or as a chip. The
 * choice is made on the first tick; TakeAim then stores the aim, and later ticks just turn toward
 * it until he is lined up and kicks. LogAim and ShotVelocity read the stored aim without checking
 * it, so TakeAim must have succeeded before either is called. Losing the ball ends both behaviours
 * at any tick.
 */
#include "match/behaviours/onball/shooting.h"

#include <algorithm>
#include <functional>

#include "foundation/events/event_manager.h"
#include "match/ball/ball_options.h"
#include "match/flow/match_events.h"
#include "match/players/ranking.h"

namespace korvel::behaviours {
namespace {

/// Nobody shoots from further than this off the centre (m), this near the byline (m) and beyond this angle.
constexpr float kWideOfGoal = 4.0f;
constexpr float kNearByline = 6.0f;
constexpr float kMaxAngle = 80.0f;

const Curve kToleranceByShootingSkill{{0.0f, 0.5f}, {0.5f, 0.9f},  {0.6f, 1.0f}, {0.7f, 1.3f}, {0.75f, 1.5f},
                                      {0.8f, 1.6f}, {0.85f, 1.8f}, {0.9f, 1.9f}, {1.0f, 2.0f}};
const Curve kToleranceByKeeperSkill{{0.0f, 0.0f},  {0.5f, 0.25f}, {0.6f, 0.5f},  {0.7f, 0.75f}, {0.75f, 1.0f},
                                    {0.8f, 1.25f}, {0.85f, 1.5f}, {0.9f, 1.75f}, {1.0f, 2.0f}};
/// Their product is what makes players meet a high ball near goal first time.
const Curve kToleranceByBallHeight{{-10.0f, 0.0f}, {0.0f, 0.0f},  {0.4f, 15.0f},
                                   {1.0f, 40.0f},  {2.0f, 80.0f}, {20.0f, 100.0f}};
const Curve kHeightWeightByBallProgress{{0.0f, 0.0f}, {0.75f, 0.2f}, {0.85f, 0.7f}, {0.9f, 1.0f}, {1.0f, 100.0f}};

/// It is one on one when the keeper is this far off his line (m) and this near the shooter.
constexpr float kKeeperOffHisLine = 5.0f;
constexpr float kKeeperNearby = 10.0f;
constexpr float kOneOnOneToleranceBonus = 20.0f;

constexpr float kMaxChipAngle = 45.0f;
constexpr float kMinChipDistance = 18.0f;
constexpr float kChipDistanceMod = 1.4f;
constexpr float kChipPowerDivider = 2.7f;
/// The share of a shot's speed that a chip adds upward.
const AnimationCurve kChipLiftByFieldProgress{{0.0f, 0.8f}, {0.7f, 0.6f}, {0.8f, 0.45f}, {0.9f, 0.25f}, {1.0f, 0.15f}};

}  // namespace

float AbstractShootingBehaviour::AngleToGoal() const {
    const Vec3 upField = Player().GoalDirection();
    return std::min(Angle(upField, TargetGoal().leftLimit - Position()),
                    Angle(upField, TargetGoal().rightLimit - Position()));
}

bool AbstractShootingBehaviour::CanShoot() const {
    const Vec3 offset = Position() - TargetGoal().position;
    // Any one of the three is enough, so a refusal needs all to fail: 10 m off the centre and 3 m
    // from the byline, he is still allowed a shot at an angle of 80 degrees or less.
    if (std::abs(offset.z) <= kWideOfGoal || std::abs(offset.x) >= kNearByline || AngleToGoal() <= kMaxAngle)
        return true;

    log::Info(log::kBehaviours, "Cannot shoot.");
    return false;
}

bool AbstractShootingBehaviour::TakeAim() {
    aim_ = TargetGoal().GetShootingVector(Player(), Context().opponents);
    // Fixed from where he stands now and not refreshed as he moves while turning. ShotVelocity, by
    // contrast, is worked out from the player and the aimed point at the moment of the kick.
    if (aim_) aimDirection_ = aim_->point - Position();
    return aim_.has_value();
}

bool AbstractShootingBehaviour::LineUp(Acts act) const {
    SetUpKick(act);
    return TurnAlong(aimDirection_);
}

Vec3 AbstractShootingBehaviour::ShotVelocity() const {
    return GoalNet::GetShootingVectorFromPoint(Player(), aim_->point) *
           match::EngineOptions_ShootingSettings::Current().shootPowerModByAngleFree(aim_->freeAngle);
}

void AbstractShootingBehaviour::LogAim(std::string_view label) const {
    log::Info(log::kBehaviours, "{} ({}, {})", label, aim_->point, aim_->freeAngle);
}

bool ShootingBehaviour::Behave(bool isAlreadyActive) {
    // DecideToShoot is skipped once active, so a roll that has been won is not put at risk again
    // while he turns.
    if (!HasTheBall() || (!isAlreadyActive && !DecideToShoot())) return false;

    LogAim("Shooting =>");
    if (LineUp(Acts::Shoot)) Player().Shoot(ShotVelocity());
    return true;
}

bool ShootingBehaviour::DecideToShoot() {
    if (BallProgress() < minBallProgress_ || !CanShoot()) return false;

    const match::PlayerSpan opponents = Context().opponents;
    const PlayerBase& keeper = **std::find_if(opponents.begin(), opponents.end(), std::mem_fn(&PlayerBase::IsGK));
    // The bonus is added outside ToleranceMod, whose floor is 1, so one on one the tolerance is at
    // least 21.
    const float tolerance = (IsOneOnOneWith(keeper) ? kOneOnOneToleranceBonus : 0.0f) + ToleranceMod(keeper);
    const float distance = Distance(Position(), TargetGoal().position);
    // The roll comes first, so an aim is sought just for shots he has decided on; without an aim
    // there is no shot after all.
    if (!Settings().ShootRoll(AngleToGoal(), distance, tolerance) || !TakeAim()) return false;

    LogAim("[SHOULD SHOOT]");
    return true;
}

float ShootingBehaviour::ToleranceMod(const PlayerBase& keeper) const {
    const match::MatchPlayer& rival = keeper.GetMatchPlayer();
    const float shooting = 0.75f * Skills().actualShooting + 0.25f * Skills().actualShootPower;
    const float keeping = 0.25f * rival.actualPositioning + 0.125f * rival.actualAcceleration +
                          0.125f * rival.actualBallControl + 0.25f * rival.actualReaction +
                          0.25f * rival.actualTopSpeed;
    // A ball on the ground adds nothing. At a height of 1 m it adds 0.2 * 40 = 8 at progress 0.75,
    // but 1.0 * 40 = 40 at 0.9.
    const float heightBonus =
        kHeightWeightByBallProgress.Evaluate(BallProgress()) * kToleranceByBallHeight.Evaluate(TheBall().Position().y);
    // Shooting 80 against keeping 75, with a multiplier of 1 and the ball on the ground, gives 1.6
    // + 1 - 1.0 = 1.6. A multiplier of 0.5 would give 0.8, which the floor lifts to 1.
    return std::max(1.0f, kToleranceByShootingSkill.Evaluate(shooting / 100.0f) * toleranceMulti_ + 1.0f -
                              kToleranceByKeeperSkill.Evaluate(keeping / 100.0f) + heightBonus);
}

bool ShootingBehaviour::IsOneOnOneWith(const PlayerBase& keeper) const {
    return std::abs(keeper.Position().x - TargetGoal().position.x) > kKeeperOffHisLine &&
           Distance(keeper.Position(), Position()) < kKeeperNearby;
}

bool ChipShootingBehaviour::Behave(bool isAlreadyActive) {
    if (!HasTheBall()) return false;
    if (!isAlreadyActive && !(CanShoot() && IsGoalNetAvailableForChipShoot() && TakeAim())) return false;

    LogAim("Chip Shoot =>");
    if (!LineUp(Acts::Shoot)) return true;

    const Vec3 shot = ShotVelocity();
    // The divider slows the lift and the shot alike, so it changes the speed but not the
    // steepness. At progress 0.8 a level shot of speed 27 gains 27 * 0.45 = 12.15 upward, and
    // leaves at 10 forward and 4.5 up.
    const float lift = Length(shot) * kChipLiftByFieldProgress(Player().PlayerFieldProgress());
    Player().Shoot((shot + kUp * lift) / kChipPowerDivider);
    event_manager::Trigger(match::PlayerChipShootEvent{&Player()});
    return true;
}

bool ChipShootingBehaviour::IsGoalNetAvailableForChipShoot() const {
    const Vec3 goal = TargetGoal().position;
    if (Angle(goal - Position(), OwnGoal().direction) > kMaxChipAngle) return false;
    if (Distance(goal, Position()) < kMinChipDistance) return false;

    const auto depth = [](const PlayerBase& opponent) { return opponent.XPower(opponent.Position()); };
    const Vec3 lastMan = match::Ranking(Context().opponents, match::Anybody, depth).First()->Position();
    // The room behind the last man sets how near the shooter must be to him: with that man 15 m
    // from goal, he must be within 1.4 * 15 = 21 m.
    return Distance(Position(), lastMan) < kChipDistanceMod * Distance(lastMan, goal);
}

}  // namespace korvel::behaviours
