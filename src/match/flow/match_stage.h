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
    /// Follows a celebrating player, a little closer than play is filmed.
    virtual void CloseInOn(Object& celebrator) = 0;
    /// Films from the usual distance again. Safe once the cameras are gone.
    virtual void StandBack() = 0;
    virtual std::string CurrentCameraType() const = 0;
    virtual Task<> SwitchCamera(std::string cameraType) = 0;
    /// The camera's turn about the vertical, which makes "up" on the stick mean "up the screen".
    virtual Quat CameraHeading() const = 0;
    /// Has the snap cursor forget every control it could point at, before one set of screens gives way to another.
    virtual void ForgetCursorTargets() = 0;
    /// The broadcast cut: freezes the picture, fades it out over the live one, and then calls back.
    virtual void StartTransition(std::function<void()> onCompleted) = 0;
};

inline IMatchStage& Stage() { return Service<IMatchStage>::Get(); }

}  // namespace korvel::match
