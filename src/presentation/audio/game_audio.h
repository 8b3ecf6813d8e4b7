#pragma once

#include <memory>
#include <string>

#include "foundation/audio/audio_manager.h"
#include "foundation/audio/ui_sounds.h"
#include "foundation/loading/singletons.h"

namespace korvel::presentation {

/// Base of a component that owns a collection of sounds, loaded for as long as it is enabled.
template <class T>
class AudioMaster : public SceneObjectSingleton<T> {
public:
    /// The path of the collection's asset.
    explicit AudioMaster(std::string audioCollection) : audioCollection_(std::move(audioCollection)) {}

    AudioManager audioManager;

    void OnEnable() override { audioManager.LoadCollection(AudioCollection::Load(audioCollection_)); }

    void OnDisable() override { audioManager.UnloadCollection(); }

private:
    std::string audioCollection_;
};

/// Gives the ball, the players and the referee their sounds.
class MatchAudio : public AudioMaster<MatchAudio> {
public:
    using AudioMaster::AudioMaster;

    void OnEnable() override;
    void OnDisable() override;

private:
    class Ears;
    std::shared_ptr<Ears> ears_;
};

/// Answers hovers and clicks, and plays the sounds that panels and tab bars ask for.
class UINavigationAudio : public AudioMaster<UINavigationAudio> {
public:
    using AudioMaster::AudioMaster;

    void OnEnable() override;
    void OnDisable() override;

private:
    template <class Event>
    void Tick(const Event&);
};

/// Plays through the current `UINavigationAudio`, if there is one.
std::unique_ptr<IUISounds> MakeUISounds();

}  // namespace korvel::presentation
