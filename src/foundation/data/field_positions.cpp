/*
 * Reads the placements that make up a side's shape and looks them up by position; a position
 * listed twice is refused on reading, so a lookup has one answer.
 */
#include "foundation/data/field_positions.h"

#include <stdexcept>

#include "engine/core/algorithms.h"

namespace korvel {

void ReadData(const Data& data, FieldPosition& position) {
    data.Require("Position", position.position);
    data.Require("HorizontalPlacement", position.horizontalPlacement);
    data.Require("VerticalPlacement", position.verticalPlacement);
}

FieldPosition BasePositionsData::GetPosition(Positions position) const {
    const auto found = FindBy(fieldPositions, position, &FieldPosition::position);
    if (found == fieldPositions.end()) throw std::out_of_range("No placement for " + std::string(ToString(position)));
    return *found;
}

void ReadData(const Data& data, BasePositionsData& shape) {
    // Reading replaces the old shape instead of adding to it.
    shape.fieldPositions.clear();
    // The positions met so far, as one set of bits; each entry is tested before its own bit joins.
    Positions listed = Positions::None;
    for (const Data& item : data["FieldPositions"].Items()) {
        const auto entry = item.As<FieldPosition>();
        if (Contains(listed, entry.position)) item["Position"].Fail("is listed twice");
        listed = listed | entry.position;
        shape.fieldPositions.push_back(entry);
    }
}

}  // namespace korvel
