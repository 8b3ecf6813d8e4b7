#pragma once

#include <vector>

#include "engine/core/math.h"
#include "foundation/data/formations.h"
#include "foundation/loading/singletons.h"

namespace korvel {

/// Where a position stands on the pitch, as its own side sees it.
struct FieldPosition {
    Positions position = Positions::None;
    /// Across the pitch, as a share of its width.
    float horizontalPlacement = 0.0f;
    /// Along the pitch from the side's own goal line, as a share of its length.
    float verticalPlacement = 0.0f;

    std::string_view Name() const { return ToString(position); }
};

/// {"Position": "CB_R", "HorizontalPlacement": 0.4, "VerticalPlacement": 0.2}
void ReadData(const Data& data, FieldPosition& position);

/// A shape for a whole side.
struct BasePositionsData {
    std::vector<FieldPosition> fieldPositions;

    /// Throws `std::out_of_range` for a position that the shape lacks.
    FieldPosition GetPosition(Positions position) const;
};

/// {"FieldPositions": [...]}, with no position twice.
void ReadData(const Data& data, BasePositionsData& shape);

/// A side's ordinary shape.
struct FormalPositioning : BasePositionsData, SerializedSingletonScriptable<FormalPositioning> {};
/// The side that does not kick off.
struct KickOffPositioning : BasePositionsData, SerializedSingletonScriptable<KickOffPositioning> {};
/// The side that kicks off.
struct KickOffPositioning_Starter : BasePositionsData, SerializedSingletonScriptable<KickOffPositioning_Starter> {};
struct AttackerCornerPositioning : BasePositionsData, SerializedSingletonScriptable<AttackerCornerPositioning> {};
struct DefenderCornerPositioning : BasePositionsData, SerializedSingletonScriptable<DefenderCornerPositioning> {};

namespace field_position_utility {

/// The pitch point of a placement, turned half a turn about the centre for the side whose net faces along -x.
inline Vec3 PositionToVector3(Vec3 netDirection, int fieldEndX, int fieldEndY, const FieldPosition& fieldPosition) {
    const Vec3 farCorner(fieldEndX, 0.0f, fieldEndY);
    const Vec3 point = farCorner * Vec3(fieldPosition.verticalPlacement, 0.0f, fieldPosition.horizontalPlacement);
    return netDirection.x < 0.0f ? farCorner - point : point;
}

}  // namespace field_position_utility
}  // namespace korvel
