#include "match/players/match_player.h"

#include "match/players/engine_settings.h"

namespace korvel::match {

MatchPlayer::MatchPlayer(int number, const PlayerEntry& player, Positions position)
    : Player(&player), Position(position), Number(number) {
    const PlayerSkillCurves& curves = PlayerSkillCurves::Current();
    ActualStrength = ModifySkill(player.strength, curves.StrengthCurve);
    ActualAcceleration = ModifySkill(player.acceleration, curves.SpeedCurve);
    ActualTopSpeed = ModifySkill(player.topSpeed, curves.SpeedCurve);
    ActualDribbleSpeed = ModifySkill(player.dribbleSpeed, curves.DribbleSpeedCurve);
    ActualPassing = ModifySkill(player.passing, curves.PassingCurve);
    ActualLongBall = ModifySkill(player.longBall, curves.PassingCurve);
    ActualAgility = ModifySkill(player.agility, curves.AgilityCurve);
    ActualShooting = ModifySkill(player.shooting, curves.ShootingCurve);
    ActualShootPower = ModifySkill(player.shootPower, curves.ShootingCurve);
    ActualPositioning = ModifySkill(player.positioning, curves.PositioningCurve);
    ActualReaction = ModifySkill(player.reaction, curves.ReactionCurve);
    ActualBallControl = ModifySkill(player.ballControl, curves.BallControlCurve);
    ActualTackling = ModifySkill(player.tackling, curves.TacklingCurve);
    ActualBallKeeping = ModifySkill(player.ballKeeping, curves.TacklingCurve);
    ActualJump = ModifySkill(player.jump, curves.JumpingCurve);
}

int MatchPlayer::ModifySkill(int skill, const AnimationCurve& curve) {
    return RoundToInt(curve(skill / 100.0f) * 100.0f);
}

float MatchPlayer::GetStrength() const { return ActualStrength * EngineSettings::Current().StrengthModifier; }
float MatchPlayer::GetAcceleration() const {
    return ActualAcceleration * EngineSettings::Current().AccerelationModifier;
}
float MatchPlayer::GetTopSpeed() const { return ActualTopSpeed * EngineSettings::Current().TopSpeedModifier; }
float MatchPlayer::GetDribbleSpeed() const { return ActualDribbleSpeed * EngineSettings::Current().DribbleModifier; }
float MatchPlayer::GetLongBall() const { return ActualLongBall * EngineSettings::Current().PassingModifier; }
float MatchPlayer::GetAgility() const { return ActualAgility * EngineSettings::Current().AgilityModifier; }
float MatchPlayer::GetShooting() const { return ActualShooting * EngineSettings::Current().ShootingModifier; }

}  // namespace korvel::match
