/*
 * Turns a player's database skills into the ones he plays with, in two stages. The constructor
 * bends each skill through its curve once and stores a whole number. The getters multiply the
 * stored number by an engine-wide modifier on each call. A changed modifier therefore shows at the
 * next read, while a changed curve reaches only the records built after it.
 */
#include "match/players/match_player.h"

#include "match/players/engine_settings.h"

namespace korvel::match {

// Related skills share a curve: acceleration and top speed, passing and long ball, shooting and
// shot power, tackling and ball keeping. Retuning one of these curves moves both skills of the
// pair. The record keeps only the address of the entry.
MatchPlayer::MatchPlayer(int number, const PlayerEntry& player, Positions position)
    : player(&player), position(position), number(number) {
    const PlayerSkillCurves& curves = PlayerSkillCurves::Current();
    actualStrength = ModifySkill(player.strength, curves.strengthCurve);
    actualAcceleration = ModifySkill(player.acceleration, curves.speedCurve);
    actualTopSpeed = ModifySkill(player.topSpeed, curves.speedCurve);
    actualDribbleSpeed = ModifySkill(player.dribbleSpeed, curves.dribbleSpeedCurve);
    actualPassing = ModifySkill(player.passing, curves.passingCurve);
    actualLongBall = ModifySkill(player.longBall, curves.passingCurve);
    actualAgility = ModifySkill(player.agility, curves.agilityCurve);
    actualShooting = ModifySkill(player.shooting, curves.shootingCurve);
    actualShootPower = ModifySkill(player.shootPower, curves.shootingCurve);
    actualPositioning = ModifySkill(player.positioning, curves.positioningCurve);
    actualReaction = ModifySkill(player.reaction, curves.reactionCurve);
    actualBallControl = ModifySkill(player.ballControl, curves.ballControlCurve);
    actualTackling = ModifySkill(player.tackling, curves.tacklingCurve);
    actualBallKeeping = ModifySkill(player.ballKeeping, curves.tacklingCurve);
    actualJump = ModifySkill(player.jump, curves.jumpingCurve);
}

// The curve works on a scale of 0 to 1, so 70 goes in as 0.7, and an answer of 0.8 is stored as
// 80. Nothing is clamped: a curve that rises above 1 gives a skill above 100.
int MatchPlayer::ModifySkill(int skill, const AnimationCurve& curve) {
    return RoundToInt(curve(skill / 100.0f) * 100.0f);
}

float MatchPlayer::GetStrength() const { return actualStrength * EngineSettings::Current().strengthModifier; }
float MatchPlayer::GetAcceleration() const {
    return actualAcceleration * EngineSettings::Current().accerelationModifier;
}
float MatchPlayer::GetTopSpeed() const { return actualTopSpeed * EngineSettings::Current().topSpeedModifier; }
float MatchPlayer::GetDribbleSpeed() const { return actualDribbleSpeed * EngineSettings::Current().dribbleModifier; }
float MatchPlayer::GetLongBall() const { return actualLongBall * EngineSettings::Current().passingModifier; }
float MatchPlayer::GetAgility() const { return actualAgility * EngineSettings::Current().agilityModifier; }
float MatchPlayer::GetShooting() const { return actualShooting * EngineSettings::Current().shootingModifier; }

}  // namespace korvel::match
