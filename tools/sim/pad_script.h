#pragma once

#include "engine/input/virtual_devices.h"
#include "match/players/player_base.h"

namespace korvel::sim {

/// A plain but willing player with a gamepad: runs at goal, passes when pressed, shoots in range, holds tackle and
/// switches when defending, and takes the set pieces. It sees the pitch, and acts only through the pad.
class PadScript {
public:
    enum class Manners {
        /// Backs off from a keeper who has the ball in his hands, as the computer's players do.
        Fair,
        /// Stands where he holds play up most: close behind the other side's keeper while he has the ball in his
        /// hands, and on the ball at the other side's restarts.
        InTheWay,
    };

    explicit PadScript(match::GameTeam& team, Manners manners = Manners::Fair, bool takesRestarts = true)
        : team_(team), manners_(manners), takesRestarts_(takesRestarts) {}

    /// Once before each frame.
    void Play();

private:
    void TakeRestart(const match::PlayerBase& me);
    void Attack(const match::PlayerBase& me);
    void BackOff(const match::PlayerBase& me);
    void StandBehind(const match::PlayerBase& me, const match::PlayerBase& keeper);
    void GoTo(const match::PlayerBase& me, Vec3 point);
    void WinTheBallBack(const match::PlayerBase& me);

    const match::PlayerBase* ControlledPlayer() const;
    const match::PlayerBase& BestReceiver(const match::PlayerBase& me) const;
    void PassTo(const match::PlayerBase& me, const match::PlayerBase& receiver);

    void PushStick(Vec3 worldDirection);
    void HoldTackle(bool isHeld);
    /// Taps the button, unless the thumb is still busy with the last tap.
    void Tap(GamepadButton button);

    match::GameTeam& team_;
    Manners manners_;
    /// Without, the player leaves his side's restarts standing, as somebody who has put the phone down would.
    bool takesRestarts_;
    VirtualGamepad pad_;
    Vec3 aim_{0.0f};
    double nextTap_ = 0.0;
    bool isTackleHeld_ = false;
};

}  // namespace korvel::sim
