/*
 * Works out where a player should stand in his side's shape, and loads the tuning behind it.
 * `GetFieldPosition` picks the behaviour for the preset and situation, spreads the formal slot
 * through `GetPosition`, turns it into pitch coordinates, then bends that spot toward the middle,
 * a goal line, the ball and lastly a marked man. Along the pitch (x), each step starts from the
 * result of the one before, so their order is part of the tuning. The `ReadData` overloads fill
 * the structs by laying one source of values over another.
 */
#include "match/team/tactics.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "match/players/player_base.h"
#include "match/team/goal_net.h"

namespace korvel::match {
namespace {

// Players between two lines take the mean of both: with 0.2 for defence and 0.6 for midfield, a
// DMF gets 0.4. A base position outside the listed ones gets a fixed 0.5 that no formation can
// tune.
float HorizontalDispersion(const TeamTactics& tactics, Positions position) {
    const float defence = tactics.defenseHorizontalDispersion;
    const float midfield = tactics.midfieldHorizontalDispersion;
    const float attack = tactics.attackHorizontalDispersion;
    using enum Positions;
    switch (position_rules::GetBasePosition(position)) {
        case RB:
        case LB:
        case CB: return defence;
        case DMF: return (defence + midfield) / 2.0f;
        case CM:
        case RMF:
        case LMF: return midfield;
        case AMF: return (midfield + attack) / 2.0f;
        case LW:
        case RW:
        case ST: return attack;
        default: return 0.5f;
    }
}

// Compares the position itself, not its base position as `HorizontalDispersion` does, so only
// these exact six values get an addition.
float FlankAddition(const TeamTactics& tactics, Positions position) {
    using enum Positions;
    if (position == RB || position == LB) return tactics.fullBacksPositioningAddition;
    if (position == RMF || position == LMF || position == LW || position == RW) return tactics.wingPositioningAddition;
    return 0.0f;
}

/// Metres from an x to the goal line that the side attacks.
float ToEnd(const ShapeQuery& query, float x) {
    // The sign of `direction.x` tells which way the side attacks. On a pitch 100 long, x = 30
    // leaves 70 when attacking toward `fieldEndX` and 30 when attacking toward 0.
    return query.goalNet.direction.x > 0.0f ? static_cast<float>(query.fieldEndX) - x : x;
}

/// How far along x the defence-attack slider moves a player. Forwards go furthest up, and defenders furthest back.
float SliderShift(const TeamTactics& tactics, const BehaviourPreset& preset, const ShapeQuery& query, float x,
                  float verticalPlacement) {
    // The clamp keeps the sum of slider and curve in 0 to 1, which the split around 0.5 below
    // relies on.
    const float slider =
        Clamp01(preset.defenceAttackSlider + preset.defenceAttackSliderAddByBallProgress(query.ballProgress));
    const auto length = static_cast<float>(query.fieldEndX);
    const float toEnd = ToEnd(query, x);
    const float toStart = length - toEnd;

    const bool pushesUp = slider >= 0.5f;
    // Pushing up yields at most 0.5 and dropping back at most 1, so equal distances from neutral
    // do not weigh the same: 0.8 gives 0.3, while 0.2 gives 0.6.
    const float more = pushesUp ? slider - 0.5f : (0.5f - slider) * 2.0f;
    const float room = pushesUp ? toEnd : toStart;
    // `room` counts twice: as the distance to be shared out, and in the curve's argument, which
    // reaches 1 when the player already stands on the line he is sent to. With 0.3, 70 m of room
    // and a curve value of 1, `add` is 21 m.
    const float add = more * room * tactics.sliderPowerCurveByDistanceToTarget(1.0f - room / length);
    // Going up, the share runs from 0.5 at the back to 1 at the front; going back, from -1 at the
    // back to -0.5 at the front. A slot at 0.5 therefore takes 0.75 of `add` either way.
    // `direction.x` then turns the result into a shift along the pitch's own x axis.
    const float share = pushesUp ? verticalPlacement * 0.5f + 0.5f : -((1.0f - verticalPlacement) * 0.5f + 0.5f);
    const float shift = share * add * query.goalNet.direction.x;

    if (query.debug) {
        log::Info(log::kMatch, "Distance to start : {}", toStart);
        log::Info(log::kMatch, "Distance to end : {}", toEnd);
        log::Info(log::kMatch, "Slider value  : {}", slider);
        log::Info(log::kMatch, "More : {}", more);
        log::Info(log::kMatch, "Add: {}", add);
        log::Info(log::kMatch, "Result: {}", shift);
    }
    return shift;
}

/// The extra share of the way to the middle that a player at that x takes for being near either goal.
float GoalmouthNarrowing(const BehaviourPreset& preset, const ShapeQuery& query, float x) {
    // `ahead` is 1 on the own goal line and 0 on the other. A quarter of the way up the pitch it
    // is 0.75, so the forward curve is read at 0.25 and the defence curve at 0.75.
    const float ahead = ToEnd(query, x) / static_cast<float>(query.fieldEndX);
    return preset.horizontalSupressGoingForwardCurve(1.0f - ahead) * preset.horizontalSupressWhenGoingForward +
           preset.horizontalSupressGoingDefenseCurve(ahead) * preset.horizontalSupressWhenGoingDefense;
}

// Aims for a point on the line from the man to the goal this side defends, then goes only part of
// the way there from `place`. Progress is turned round because the man's own counts from his goal:
// at 0.8 he is 0.2 from ours, and both curves are read at 0.2.
Vec3 TowardMarkedMan(const TeamTactics& tactics, const BehaviourPreset& preset, const ShapeQuery& query, Vec3 place) {
    const Vec3 man = query.markingTarget->Position();
    const float fromOurGoal = 1.0f - query.markingTarget->PlayerFieldProgress();
    const Vec3 goalSide =
        man + Normalized(query.goalNet.position - man) * tactics.markingDistanceByPlayerFieldProgress(fromOurGoal);
    const Vec3 marking = Lerp(place, goalSide, preset.markOpponentByBallProgress(fromOurGoal));
    if (query.debug) log::Info(log::kMatch, "{}", marking);
    return marking;
}

std::shared_ptr<const ManagerTactics> LoadManagerTactics(std::string_view path) {
    return std::make_shared<ManagerTactics>(Data::Load(path).As<ManagerTactics>());
}

}  // namespace

// `managerTactics` must be set before this is called. The returned reference points into it, so it
// must not be kept longer than that object.
const BehaviourPreset& TeamTactics::GetTacticSettings(TacticPresetTypes preset, TeamBehaviour behaviour) const {
    return managerTactics->presets.Find(preset).behaviours.Find(behaviour);
}

// Works on its own copy of the slot, so the formal positioning stays as it was.
FieldPosition TeamTactics::GetPosition(const FormalPositioning& positioning, Positions position) const {
    FieldPosition slot = positioning.GetPosition(position);
    // Scaling the offset from the centre leaves central slots alone and moves both flanks outward
    // evenly: 0.7 with a dispersion of 0.5 becomes 0.8, and 0.3 becomes 0.2.
    const float offCentre = slot.horizontalPlacement - 0.5f;
    slot.horizontalPlacement = Clamp01(slot.horizontalPlacement + offCentre * HorizontalDispersion(*this, position));

    // Both additions are shares of the same remaining distance, taken before either is applied. A
    // slot at 0.4 with shares of 0.5 and 0.1 moves by 0.3 and 0.06 to 0.76. It stays on the pitch
    // only while the two shares add up to no more than 1.
    const float ahead = 1.0f - slot.verticalPlacement;
    slot.verticalPlacement += ahead * verticalDispersion + ahead * FlankAddition(*this, position);
    return slot;
}

Vec3 TeamTactics::GetFieldPosition(const ShapeQuery& query) const {
    const BehaviourPreset& preset = GetTacticSettings(query.preset, query.teamBehaviour);
    const FieldPosition slot = GetPosition(FormalPositioning::Current(), query.position);
    const Vec3 base =
        field_position_utility::PositionToVector3(query.goalNet.direction, query.fieldEndX, query.fieldEndY, slot);
    const Vec3 ball = query.ballPosition;
    const float ballPull = preset.playCloseToBallByBallProgressCurve(query.ballProgress);

    float x = base.x + preset.verticalSuppress * (static_cast<float>(query.fieldEndX / 2) - base.x);
    // The slider measures its room from the x already drawn toward the halfway line, so it has to
    // follow that step.
    x += SliderShift(*this, preset, query, x, slot.verticalPlacement);
    x = Lerp(x, ball.x, preset.stayCloseToBallVertically);
    // This pull closes part of the gap that the previous line left. With 0.2 there and 0.5 here,
    // 0.4 of the original gap remains.
    x += (ball.x - x) * ballPull;

    // Measured from the formal z and used twice, so the two narrowings add up rather than
    // compound: 0.5 and 0.25 bring him three quarters of the way to the middle, before any pull
    // from the ball.
    const float toMiddle = static_cast<float>(query.fieldEndY / 2) - base.z;
    float z = base.z + preset.horizontalSuppress * toMiddle;
    // Needs the finished x, since the narrowing depends on how near a goal line he ends up.
    z += (ball.z - z) * ballPull + toMiddle * GoalmouthNarrowing(preset, query, x);

    const Vec3 place{x, base.y + (ball.y - base.y) * ballPull, z};
    return query.markingTarget != nullptr ? TowardMarkedMan(*this, preset, query, place) : place;
}

// The curve scales the chance of staying put, not of running: 20 with a modifier of 1.5 means that
// only a roll above 30 sends him on. A roll equal to the limit keeps him back.
bool TeamTactics::RollPassAndRunChance(float ballProgress) const {
    const float staysPut = passAndRunChanceModifierByBallProgress(ballProgress) * static_cast<float>(passAndRunChance);
    return staysPut < static_cast<float>(random::Range(0, 100));
}

// The keys have to match the data files letter for letter, including the spelling "Supress" and
// the lower-case start of "howManyPlayersWillChaseTheBall".
void ReadData(const Data& data, BehaviourPreset& preset) {
    data.Read("DefenceAttackSlider", preset.defenceAttackSlider);
    data.Read("DefenceAttackSliderAddByBallProgress", preset.defenceAttackSliderAddByBallProgress);
    data.Read("HorizontalSuppress", preset.horizontalSuppress);
    data.Read("VerticalSuppress", preset.verticalSuppress);
    data.Read("StayCloseToBallVertically", preset.stayCloseToBallVertically);
    data.Read("PlayCloseToBallByBallProgressCurve", preset.playCloseToBallByBallProgressCurve);
    data.Read("howManyPlayersWillChaseTheBall", preset.howManyPlayersWillChaseTheBall);
    data.Read("MarkOpponentByBallProgress", preset.markOpponentByBallProgress);
    data.Read("HorizontalSupressWhenGoingForward", preset.horizontalSupressWhenGoingForward);
    data.Read("HorizontalSupressGoingForwardCurve", preset.horizontalSupressGoingForwardCurve);
    data.Read("HorizontalSupressWhenGoingDefense", preset.horizontalSupressWhenGoingDefense);
    data.Read("HorizontalSupressGoingDefenseCurve", preset.horizontalSupressGoingDefenseCurve);
}

// Appends to the collection, so it expects `tactics` to start with no presets.
void ReadData(const Data& data, ManagerTactics& tactics) {
    for (const TacticPresetTypes type : kEnumValues<TacticPresetTypes>) {
        const Data changes = data["Presets"][ToString(type)];
        TacticPreset preset;
        for (const TeamBehaviour situation : kEnumValues<TeamBehaviour>) {
            // Starts afresh from "Common" for each pair of preset and situation, so that one
            // pair's overrides cannot leak into the next.
            auto behaviour = data["Common"].As<BehaviourPreset>();
            data["Situations"].Require(ToString(situation), behaviour);
            changes.Read(ToString(situation), behaviour);
            preset.behaviours.entries.push_back({situation, std::move(behaviour)});
        }
        tactics.presets.entries.push_back({type, std::move(preset)});
    }
}

void ReadData(const Data& data, TeamTactics& tactics) {
    // The base is read first so that this file's own values land on top of it. Bases can have
    // bases, and such a chain must end: a file that led back to itself would recurse without end.
    if (data.Has("basedOn")) ReadData(Data::Load(data["basedOn"].As<std::string>()), tactics);
    // A file that names no manager tactics keeps those of its base. Where the base chain supplied
    // none either, the path is still looked up here, so one file in the chain has to name it.
    if (data.Has("managerTactics") || !tactics.managerTactics) {
        tactics.managerTactics =
            assets::Share<const ManagerTactics>(data["managerTactics"].As<std::string>(), LoadManagerTactics);
    }
    data.Read("sliderPowerCurveByDistanceToTarget", tactics.sliderPowerCurveByDistanceToTarget);
    data.Read("verticalDispersion", tactics.verticalDispersion);
    data.Read("defenseHorizontalDispersion", tactics.defenseHorizontalDispersion);
    data.Read("midfieldHorizontalDispersion", tactics.midfieldHorizontalDispersion);
    data.Read("attackHorizontalDispersion", tactics.attackHorizontalDispersion);
    data.Read("fullBacksPositioningAddition", tactics.fullBacksPositioningAddition);
    data.Read("MarkingDistanceByPlayerFieldProgress", tactics.markingDistanceByPlayerFieldProgress);
    data.Read("wingPositioningAddition", tactics.wingPositioningAddition);
    data.Read("passAndRunChance", tactics.passAndRunChance);
    data.Read("passAndRunChanceModifierByBallProgress", tactics.passAndRunChanceModifierByBallProgress);
    data.Read("JoinAttackPowerByFieldProgressCurve", tactics.joinAttackPowerByFieldProgressCurve);
}

void ReadData(const Data& data, PlayableFormations& formations) { data.Require("Formations", formations.formations); }

}  // namespace korvel::match
