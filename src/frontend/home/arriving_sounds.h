#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio.h"

namespace korvel::frontend {

/// The front end's sounds that a browser downloads only once the home screen is up: the menu music, and the clips and
/// crowd of a match. Each takes its place when its file arrives, and a music whose source is already on starts then.
/// Where the files are there from the start, as on the desktop, each is loaded at once like any other sound.
class ArrivingSounds : public Component {
public:
    void Clip(std::string path, AudioClipPtr& place);
    void Music(std::string path, AudioSource& source);

    void Update() override;

private:
    struct Awaited {
        std::string path;
        AudioClipPtr* clip;
        /// For a music, the source that plays it.
        AudioSource* source;
    };

    /// Loads it once its file is there, or throws for a file that should be there and is not.
    static bool TakeIfArrived(const Awaited& sound);
    static bool CanLoad(const std::string& path);
    static void Take(const Awaited& sound);

    std::vector<Awaited> awaited_;
};

}  // namespace korvel::frontend
