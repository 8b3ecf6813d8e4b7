#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio.h"

namespace korvel {

/// Notes every clip that starts for as long as it lives.
class SoundLog : public Trackable {
public:
    struct Sound {
        std::string path;
        float volume;
    };

    SoundLog() {
        audio::ClipStarted().Connect(*this, [this](const AudioClip& clip, float volume) {
            sounds.push_back({clip.Path(), volume});
        });
    }

    std::vector<Sound> sounds;
};

}  // namespace korvel
