#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/run_state.h"
#include "engine/scene/object.h"

namespace korvel {
class Material;
struct KitEntry;
enum class DayTimes;
}  // namespace korvel

namespace korvel::match {

class MatchManager;

enum class ESceneResult {
    BlockLogic,  ///< A scene runs, and the frame's match logic is skipped.
    FreeLogic,   ///< A scene runs, and the match logic goes on.
    Failed,      ///< No scene runs.
};

/// The scripted sequences of one match: goal celebrations and the walk-off.
class IMatchScenes {
public:
    virtual ~IMatchScenes() = default;

    virtual ESceneResult UpdateScenes() = 0;
};

/// What can be scuffed into the grass.
enum class GrassMark { Kick, Tackle };

/// Everything that the match asks of its presentation.
class IMatchStage {
public:
    virtual ~IMatchStage() = default;

    virtual Task<> LoadTimeOfDay(DayTimes dayTime) = 0;
    /// Has the main camera draw those layers against the sky.
    virtual void ShowStadium(LayerMask layers) = 0;
    /// Has the main camera clear to a plain colour.
    virtual void HideStadium() = 0;

    virtual std::shared_ptr<Material> OutfieldKit(const KitEntry& kit) = 0;
    virtual std::shared_ptr<Material> GoalkeeperKit(const KitEntry& kit) = 0;
    virtual Task<std::shared_ptr<Material>> RefereeKit() = 0;
    virtual void MarkGrass(GrassMark mark, Vec3 position, Quat rotation) = 0;

    virtual void FocusToBall() = 0;
    virtual void ClearCameraTarget() = 0;
    virtual std::string CurrentCameraType() const = 0;
    virtual Task<> SwitchCamera(std::string cameraType) = 0;
    /// The broadcast cut: freezes the picture, fades it out over the live one, and then calls back.
    virtual void StartTransition(std::function<void()> onCompleted) = 0;

    virtual std::unique_ptr<IMatchScenes> CreateScenes(MatchManager& match) = 0;
};

inline IMatchStage& Stage() { return Service<IMatchStage>::Get(); }

}  // namespace korvel::match
