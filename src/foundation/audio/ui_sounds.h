#pragma once

#include <string_view>

#include "engine/core/run_state.h"

namespace korvel {

/// How panels and tab bars reach the UI's sound collection, which a later layer owns.
class IUISounds {
public:
    virtual ~IUISounds() = default;

    virtual void Play(std::string_view soundId) = 0;
};

/// Does nothing for an empty name, or in a game without UI sounds.
inline void PlayUISound(std::string_view soundId) {
    IUISounds* sounds = Service<IUISounds>::Find();
    if (sounds != nullptr && !soundId.empty()) sounds->Play(soundId);
}

}  // namespace korvel
