#pragma once

#include "match/behaviours/onball/shooting.h"
#include "match/players/pass_search.h"

// What the user can tell the player he controls to do. Every outfield player carries these at the head of his list.
namespace korvel::behaviours {

/// Makes a behaviour one that the user triggers.
template <class Base>
class Commanded : public Base, public match::IInputBehaviour {
public:
    IInputBehaviour* AsInput() override { return this; }

protected:
    explicit Commanded(BehaviourId id) : Base(id) {}

    /// He is under the user's control, and in open play or at a kick-off.
    bool IsFreeToAct() const {
        const PlayerBase& player = this->Player();
        return player.IsInputControlled() && !player.SetPiece().isThrowHolder && !player.SetPiece().isCornerHolder;
    }
};

/// Plays the ball to the teammate that the stick points at, or takes a corner.
class AbstractInputPassBehaviour : public Commanded<MatchBehaviour> {
public:
    bool Behave(bool isAlreadyActive) override;

protected:
    AbstractInputPassBehaviour(BehaviourId id, match::PassType passType) : Commanded(id), passType_(passType) {}

private:
    PlayerBase* TeammateAimedAt() const;
    std::optional<match::PassTarget> FindPass() const;

    match::PassType passType_;
    std::optional<match::PassTarget> pass_;
};

class InputShortPassBehaviour final : public AbstractInputPassBehaviour {
public:
    InputShortPassBehaviour()
        : AbstractInputPassBehaviour(BehaviourId::InputShortPassBehaviour, match::PassType::ShortPass) {}
};

class InputCrossBehaviour final : public AbstractInputPassBehaviour {
public:
    InputCrossBehaviour() : AbstractInputPassBehaviour(BehaviourId::InputCrossBehaviour, match::PassType::LongPass) {}
};

class InputThroughtPassBehaviour final : public AbstractInputPassBehaviour {
public:
    InputThroughtPassBehaviour()
        : AbstractInputPassBehaviour(BehaviourId::InputThroughtPassBehaviour, match::PassType::ThroughtPass) {}
};

class InputShootBehaviour final : public Commanded<AbstractShootingBehaviour> {
public:
    InputShootBehaviour() : Commanded(BehaviourId::InputShootBehaviour) {}

    bool Behave(bool isAlreadyActive) override;
};

/// While the button is held, hunts the ball and slides in on a holder who comes at him.
class InputTackleBehaviour final : public Commanded<MatchBehaviour> {
public:
    InputTackleBehaviour() : Commanded(BehaviourId::InputTackleBehaviour) {}

    bool Behave(bool isAlreadyActive) override;
};

/// Keeps the computer's behaviours, which follow it in the list, away from the user's player: all but those that take
/// a restart that he has left standing for too long.
class InputBlockRestBehaviour final : public MatchBehaviour {
public:
    InputBlockRestBehaviour() : MatchBehaviour(BehaviourId::InputBlockRestBehaviour) {}

    bool Behave(bool) override {
        return Player().IsInputControlled() && Side().UserRestartState() != match::GameTeam::UserRestart::Overdue;
    }
};

}  // namespace korvel::behaviours
