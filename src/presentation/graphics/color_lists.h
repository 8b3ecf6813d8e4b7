#pragma once

#include <array>

#include "foundation/data/database.h"
#include "foundation/loading/singletons.h"

namespace korvel::presentation {

/// A settings asset with a colour for every member of `Key`.
template <NamedEnum Key, class T>
struct AbstractColorList : SerializedSingletonScriptable<T> {
    std::array<Color, kEnumCount<Key>> colors;

    Color GetColor(Key key) const { return colors[Index(key)]; }

    friend void ReadData(const Data& data, T& list) {
        for (const Key key : kEnumValues<Key>) data["colors"].Require(ToString(key), list.colors[Index(key)]);
    }
};

struct BootColors : AbstractColorList<BootColor, BootColors> {};
/// The tape round the ankles; a clear colour leaves the sock bare.
struct SockAccessoryColors : AbstractColorList<SockAccessoryColor, SockAccessoryColors> {};
struct PlayerHairColors : AbstractColorList<HairColors, PlayerHairColors> {};

struct SkinColors : SerializedSingletonScriptable<SkinColors> {
    Gradient skinColorsGradient;

    Color GetColor(SkinColor skinColor) const {
        return skinColorsGradient.Evaluate(static_cast<float>(Index(skinColor)) / kEnumCount<SkinColor>);
    }
};

inline void ReadData(const Data& data, SkinColors& list) {
    data.Require("skinColorsGradient", list.skinColorsGradient);
}

}  // namespace korvel::presentation
