#include "foundation/data/field_positions.h"

#include <stdexcept>

#include "engine/core/algorithms.h"

namespace korvel {

void ReadData(const Data& data, FieldPosition& position) {
    data.Require("Position", position.Position);
    data.Require("HorizontalPlacement", position.HorizontalPlacement);
    data.Require("VerticalPlacement", position.VerticalPlacement);
}

FieldPosition BasePositionsData::GetPosition(Positions position) const {
    const auto found = FindBy(FieldPositions, position, &FieldPosition::Position);
    if (found == FieldPositions.end()) throw std::out_of_range("No placement for " + std::string(ToString(position)));
    return *found;
}

void ReadData(const Data& data, BasePositionsData& shape) {
    shape.FieldPositions.clear();
    Positions listed = Positions::None;
    for (const Data& item : data["FieldPositions"].Items()) {
        const auto entry = item.As<FieldPosition>();
        if (Contains(listed, entry.Position)) item["Position"].Fail("is listed twice");
        listed = listed | entry.Position;
        shape.FieldPositions.push_back(entry);
    }
}

}  // namespace korvel
