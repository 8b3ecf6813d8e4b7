/*
 * Loads sounds whose files may turn up late: `Clip` and `Music` try at once and queue what has to
 * wait, and `Update` tries the queue again and drops what it has loaded. The queue holds bare
 * pointers to the clips' places and the sources, so these must outlive their entries.
 */
#include "frontend/home/arriving_sounds.h"

#include <utility>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"

namespace korvel::frontend {

void ArrivingSounds::Clip(std::string path, AudioClipPtr& place) {
    const Awaited sound{.path = std::move(path), .clip = &place, .source = nullptr};
    if (!TakeIfArrived(sound)) awaited_.push_back(sound);
}

void ArrivingSounds::Music(std::string path, AudioSource& source) {
    const Awaited sound{.path = std::move(path), .clip = &source.clip, .source = &source};
    if (!TakeIfArrived(sound)) awaited_.push_back(sound);
}

void ArrivingSounds::Update() {
    std::erase_if(awaited_, [](const Awaited& sound) {
        if (!TakeIfArrived(sound)) return false;
        const bool isPlaying = sound.source != nullptr && sound.source->IsPlaying();
        log::Info(log::kFrontend, "[ArrivingSounds] {} has arrived{}", sound.path, isPlaying ? " and plays" : "");
        return true;
    });
}

bool ArrivingSounds::TakeIfArrived(const Awaited& sound) {
    if (!CanLoad(sound.path)) return false;
    Take(sound);
    return true;
}

// Once every late file has been written, one still missing is an error, reported as for any other sound.
bool ArrivingSounds::CanLoad(const std::string& path) {
    return assets::Exists(path) || device::MatchFilesArrived() >= 1.0f;
}

void ArrivingSounds::Take(const Awaited& sound) {
    if (sound.source == nullptr) {
        *sound.clip = AudioClip::Load(sound.path);
        return;
    }
    *sound.clip = AudioClip::Stream(sound.path);
    // A source enabled before its clip came had nothing to play, so it is started here. One that
    // is still inactive is left alone, as `playOnEnable` will start it later.
    if (sound.source->playOnEnable && sound.source->IsActiveAndEnabled()) sound.source->Play();
}

}  // namespace korvel::frontend
