#pragma once

#include <memory>

namespace korvel {
class Object;
}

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

/// The arrow over the footballer under a user's control, on the template "UI/InputPointer".
class IPlayerPointer {
public:
    virtual void Follow(Object& body) = 0;

protected:
    ~IPlayerPointer() = default;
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
