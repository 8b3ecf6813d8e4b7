#pragma once

#include "foundation/data/value_types.h"

namespace korvel::match {

class PlayerBase;

/// Who marks whom around one player. His side's marking update rewrites it once a second; his positioning follows his
/// target, and his caution with the ball follows his markers.
class Marking {
public:
    /// The opponent he marks.
    PlayerBase* markingTarget = nullptr;
    /// The marker who could get at him soonest, as `PlayerBase::CanMyMarkersChaseMe` last found; his head follows him
    /// until the end of his step.
    const PlayerBase* chaserTarget = nullptr;

    /// The opponents who watch him, newest first; at most five.
    auto Markers() const { return markers_.Members(); }
    void AddMarker(PlayerBase& marker) { markers_.Add(&marker); }
    void ClearMarkers() { markers_.Clear(); }

private:
    LimitedCollection<PlayerBase*> markers_{5};
};

}  // namespace korvel::match
