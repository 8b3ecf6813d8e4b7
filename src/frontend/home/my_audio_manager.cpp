/*
 * Plays clips and musics through static calls that look up the current manager; without one, only
 * the listener's volume can still be set. Menu clips go straight to the main source, single match
 * clips pass the music switch first, and families of clips a time lock as well.
 */
#include "frontend/home/my_audio_manager.h"

#include "engine/core/time.h"
#include "foundation/data/preference_keys.h"

namespace korvel::frontend {
namespace {

constexpr float kLockSeconds = 10.0f;
constexpr float kMenuMusicVolume = 1.0f;
constexpr float kGameplayMusicVolume = 0.5f;

class MatchClipService : public IMatchClips {
    using Manager = MyAudioManager;

    void PlayGoalclip() override { Manager::PlayMatchClip(&Manager::goalclip); }
    void PlayKeeperSavesTheBallclip() override { Manager::PlayMatchClip(&Manager::keeperSavesTheBallclip); }
    void PlayLongpassclip() override { Manager::PlayMatchClip(&Manager::longPassClip); }
    void PlayThrowclip() override { Manager::PlayMatchClip(&Manager::foulThrowClip); }
    void PlayFoulgoalclip() override { Manager::PlayMatchClip(&Manager::foulGoalKickClip); }
};

}  // namespace

std::unique_ptr<IMatchClips> MyAudioManager::MakeService() { return std::make_unique<MatchClipService>(); }

void MyAudioManager::PlayDefaultclip(AudioClipPtr MyAudioManager::*clip) {
    if (MyAudioManager* manager = Current()) manager->sources_->mainAudiosource.PlayOneShot(manager->*clip);
}

void MyAudioManager::PlayMatchClip(AudioClipPtr MyAudioManager::*clip) {
    if (!prefs::kMusicOff.Get()) PlayDefaultclip(clip);
}

void MyAudioManager::PlayMatchClip(ThrottledClips MyAudioManager::*family) {
    MyAudioManager* manager = Current();
    if (manager == nullptr || prefs::kMusicOff.Get()) return;
    ThrottledClips& set = manager->*family;
    // A call during the lock is dropped, not queued, and leaves `plays` alone, so no turn is lost.
    // A clip played at 30 seconds locks its own family until 40, and no other.
    if (Time::Now() < set.lockedUntil) return;

    const int count = static_cast<int>(set.clips.size());
    // The family needs at least one clip, as the turn is taken modulo `count`: with two clips,
    // plays 0, 1 and 2 pick 0, 1 and 0.
    const int pick = set.alternates ? set.plays++ % count : manager->random_.Range(0, count);
    manager->sources_->mainAudiosource.PlayOneShot(set.clips[pick]);
    set.lockedUntil = Time::Now() + kLockSeconds;
}

void MyAudioManager::TurnMenuMusic(bool isOn) {
    if (MyAudioManager* manager = Current()) manager->sources_->menuMusic.Owner().SetActive(isOn);
}

void MyAudioManager::TurnGameplayMusic(bool isOn) {
    if (MyAudioManager* manager = Current()) manager->sources_->gameplayMusic.Owner().SetActive(isOn);
}

void MyAudioManager::ApplySwitches() {
    AudioListener::SetVolume(prefs::kSoundOff.Get() ? 0.0f : 1.0f);
    MyAudioManager* manager = Current();
    if (manager == nullptr) return;
    const bool isOff = prefs::kMusicOff.Get();
    // The music is muted by volume alone and its object stays active, so `TurnMenuMusic` and this
    // switch do not disturb each other.
    manager->sources_->menuMusic.volume = isOff ? 0.0f : kMenuMusicVolume;
    manager->sources_->gameplayMusic.volume = isOff ? 0.0f : kGameplayMusicVolume;
}

}  // namespace korvel::frontend
