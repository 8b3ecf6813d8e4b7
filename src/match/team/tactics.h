#pragma once

#include <memory>

#include "engine/assets/data.h"
#include "foundation/data/field_positions.h"
#include "foundation/loading/collections.h"
#include "foundation/loading/singletons.h"
#include "match/flow/match_status.h"

namespace korvel::match {

class GoalNet;
class PlayerBase;

/// How a side takes up its shape in one situation. Ball progress runs from 0 at the own goal line to 1 at the other.
struct BehaviourPreset {
    /// 0 drops toward the own goal, 1 pushes toward the other, 0.5 is neutral.
    float defenceAttackSlider = 0.0f;
    AnimationCurve defenceAttackSliderAddByBallProgress;
    /// Share of the way toward the middle of the pitch's width.
    float horizontalSuppress = 0.5f;
    /// Share of the way toward the halfway line.
    float verticalSuppress = 0.5f;
    /// Share of the way toward the ball, along the pitch.
    float stayCloseToBallVertically = 0.2f;
    /// A second pull toward the ball, along the pitch and across it.
    AnimationCurve playCloseToBallByBallProgressCurve;
    AnimationCurve howManyPlayersWillChaseTheBall;
    /// Share of the way toward his man that a marker goes, by how far that man is from the marker's goal.
    AnimationCurve markOpponentByBallProgress;
    /// Narrow the shape further as it nears the other goal, and as it nears the own.
    float horizontalSupressWhenGoingForward = 1.0f;
    AnimationCurve horizontalSupressGoingForwardCurve;
    float horizontalSupressWhenGoingDefense = 1.0f;
    AnimationCurve horizontalSupressGoingDefenseCurve;

    int HowManyPlayersWillChaseTheBall(float ballProgress) const {
        return RoundToInt(howManyPlayersWillChaseTheBall(ballProgress));
    }
};

struct TacticPreset {
    SerializableCollection<TeamBehaviour, BehaviourPreset> behaviours;
};

struct ManagerTactics {
    SerializableCollection<TacticPresetTypes, TacticPreset> presets;
};

/// What a player's place in the shape depends on.
struct ShapeQuery {
    Positions position;
    TacticPresetTypes preset;
    TeamBehaviour teamBehaviour;
    float ballProgress;
    int fieldEndX, fieldEndY;
    Vec3 ballPosition;
    const PlayerBase* markingTarget;  ///< May be null.
    const GoalNet& goalNet;           ///< The one he defends.
    bool debug = false;
};

/// The tactics of one formation.
struct TeamTactics {
    std::shared_ptr<const ManagerTactics> managerTactics;
    /// Strength of the defence-attack slider, by how near a player already is to the goal line it sends him to.
    AnimationCurve sliderPowerCurveByDistanceToTarget;
    /// Share of the way toward the other goal line that every formal slot is moved.
    float verticalDispersion = 0.5f;
    /// How much wider than its formal slots each line stands.
    float defenseHorizontalDispersion = 0.5f;
    float midfieldHorizontalDispersion = 0.5f;
    float attackHorizontalDispersion = 0.5f;
    float fullBacksPositioningAddition = 0.0f;
    /// Metres that a marker keeps on the goal side of his man, by how far that man is from the marker's goal.
    AnimationCurve markingDistanceByPlayerFieldProgress;
    float wingPositioningAddition = 0.0f;
    /// Passes in a hundred after which the passer does not run on.
    int passAndRunChance = 20;
    AnimationCurve passAndRunChanceModifierByBallProgress;
    AnimationCurve joinAttackPowerByFieldProgressCurve;

    const BehaviourPreset& GetTacticSettings(TacticPresetTypes preset, TeamBehaviour behaviour) const;
    /// The formal slot of a position, spread by this formation's dispersions.
    FieldPosition GetPosition(const FormalPositioning& positioning, Positions position) const;
    /// Where the player should stand.
    Vec3 GetFieldPosition(const ShapeQuery& query) const;
    /// True if the passer runs on.
    bool RollPassAndRunChance(float ballProgress) const;
};

struct PlayableFormations : SerializedSingletonScriptable<PlayableFormations> {
    SerializableAssetCollection<korvel::Formations, TeamTactics> formations;
};

void ReadData(const Data& data, BehaviourPreset& preset);
/// Three layers, each overriding the one before: "Common", then "Situations", then "Presets" by preset and situation.
void ReadData(const Data& data, ManagerTactics& tactics);
/// Starts from the file that "basedOn" names, if any. "managerTactics" is a path too.
void ReadData(const Data& data, TeamTactics& tactics);
void ReadData(const Data& data, PlayableFormations& formations);

}  // namespace korvel::match
