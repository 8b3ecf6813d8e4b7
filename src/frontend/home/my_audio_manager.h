#pragma once

#include <optional>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "foundation/startup/front_end_services.h"
#include "frontend/lasting_service.h"

namespace korvel::frontend {

/// The front end's sound: the two musics, the menus' clips, and reactions to moments of a match.
class MyAudioManager : public LastingService<MyAudioManager> {
public:
    /// Clips of which at most one plays in any ten seconds of scaled time.
    struct ThrottledClips {
        std::vector<AudioClipPtr> clips;
        /// In turn, rather than at random.
        bool alternates = false;
        int plays = 0;
        float lockedUntil = 0.0f;
    };

    /// What its builder made for it.
    struct Sources {
        AudioSource& mainAudiosource;
        /// Each plays while its object is active.
        AudioSource& menuMusic;
        AudioSource& gameplayMusic;
    };

    void Wire(const Sources& sources) { sources_.emplace(sources); }
    const Sources& Wiring() const { return *sources_; }

    AudioClipPtr nextbtnclip;
    AudioClipPtr unlockclip;
    AudioClipPtr foulThrowClip;
    AudioClipPtr foulGoalKickClip;
    ThrottledClips goalclip{.alternates = true};
    ThrottledClips keeperSavesTheBallclip;
    ThrottledClips longPassClip;

    /// What the match calls; it passes on to the current manager, if there is one.
    static std::unique_ptr<IMatchClips> MakeService();

    // These do nothing in a game that was started without its preload scene, and so has no manager.
    static void PlayClick() { PlayDefaultclip(&MyAudioManager::nextbtnclip); }
    static void PlayConfirmation() { PlayDefaultclip(&MyAudioManager::unlockclip); }
    static void PlayDefaultclip(AudioClipPtr MyAudioManager::*clip);
    static void PlayMatchClip(AudioClipPtr MyAudioManager::*clip);
    static void PlayMatchClip(ThrottledClips MyAudioManager::*family);
    static void TurnMenuMusic(bool isOn);
    static void TurnGameplayMusic(bool isOn);
    /// Sets the volumes from the stored sound and music switches.
    static void ApplySwitches();

    /// The splash is heard before there is a home screen to apply the switches.
    void OnEnable() override { ApplySwitches(); }

private:
    std::optional<Sources> sources_;
    /// Its own, so that whether the music is on makes no difference to a match's chances.
    RandomGenerator random_;
};

/// Switches to the match's music when its scene starts.
class Mainscene : public Component {
public:
    void Start() override {
        MyAudioManager::TurnMenuMusic(false);
        MyAudioManager::TurnGameplayMusic(true);
    }
};

}  // namespace korvel::frontend
