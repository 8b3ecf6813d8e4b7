#pragma once

#include <array>
#include <memory>

#include "engine/core/handle.h"

namespace korvel::match {

class MatchManager;

enum class ESceneResult {
    BlockLogic,  ///< A scene runs, and the frame's match logic is skipped.
    FreeLogic,   ///< A scene runs, and the match logic goes on.
    Failed,      ///< No scene runs.
};

/// A scripted sequence that takes a match over for a while. It listens for its cue for as long as it lives.
class IMatchScene : public Trackable {
public:
    virtual ~IMatchScene() = default;

    /// Plays one frame of the scene; `Failed` while it is not on.
    virtual ESceneResult Update() = 0;
};

/// The scripted sequences of one match: goal celebrations and the walk-off.
class MatchSceneManager {
public:
    explicit MatchSceneManager(MatchManager& match);

    /// The scene that is on goes on until it ends; then the first that wants to may start.
    ESceneResult UpdateScenes();

private:
    std::array<std::unique_ptr<IMatchScene>, 2> matchScenes_;
    IMatchScene* activeScene_ = nullptr;
};

}  // namespace korvel::match
