#pragma once

#include <array>
#include <memory>

#include "match/flow/match_stage.h"

namespace korvel::presentation {

using match::ESceneResult;

/// A scripted sequence that takes a match over for a while. It listens for its cue for as long as it lives.
class IMatchScene : public Trackable {
public:
    virtual ~IMatchScene() = default;

    /// Plays one frame of the scene; `Failed` while it is not on.
    virtual ESceneResult Update() = 0;
};

class MatchSceneManager : public match::IMatchScenes {
public:
    explicit MatchSceneManager(match::MatchManager& match);

    /// The scene that is on goes on until it ends; then the first that wants to may start.
    ESceneResult UpdateScenes() override;

private:
    std::array<std::unique_ptr<IMatchScene>, 2> matchScenes_;
    IMatchScene* activeScene_ = nullptr;
};

}  // namespace korvel::presentation
