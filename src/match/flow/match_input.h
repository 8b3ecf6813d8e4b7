#pragma once

#include <memory>

namespace korvel::match {

class GameTeam;
class PlayerBase;

/// One user's control of a side. It listens for as long as it lives, and takes its pointer with it.
class ITeamInput {
public:
    virtual ~ITeamInput() = default;

    virtual void Update(float deltaTime) = 0;
    /// The footballer under the user's control, or null.
    virtual PlayerBase* ActivePlayer() const = 0;
};

/// Hears the pause action for as long as it lives.
class IPauseInput {
public:
    virtual ~IPauseInput() = default;
};

class IMatchInputFactory {
public:
    virtual ~IMatchInputFactory() = default;

    /// Asked for before the side has its players.
    virtual std::unique_ptr<ITeamInput> CreateTeamInput(int playerIndex, GameTeam& team) = 0;
    virtual std::unique_ptr<IPauseInput> CreatePauseInput() = 0;
};

}  // namespace korvel::match
