#include "presentation/audio/game_audio.h"

#include "foundation/events/match_events.h"
#include "foundation/events/ui_events.h"
#include "foundation/startup/front_end_services.h"
#include "match/flow/match_events.h"

namespace korvel::presentation {
namespace {

using namespace match;

/// Volume for each m/s of a kick.
constexpr float VELOCITY_TO_SOUND_VOLUME = 0.0275f;
constexpr float BALL_CONTROL_SOUND_MOD = 0.4f;
constexpr float BALL_HIT_GOAL_SOUND_MOD = 0.75f;
constexpr float SLIDE_TACKLE_SOUND_VOLUME = 0.1f;
constexpr float THROW_IN_SOUND_VOLUME = 0.2f;
constexpr float CHIP_SHOOT_SOUND_VOLUME = 0.4f;
constexpr float WHISTLE_MOD = 0.15f;

class UISounds : public IUISounds {
public:
    void Play(std::string_view soundId) override {
        if (UINavigationAudio* audio = UINavigationAudio::Current()) audio->audioManager.Play(soundId);
    }
};

}  // namespace

/// Hears the match's events for as long as it lives.
class MatchAudio::Ears {
public:
    explicit Ears(AudioManager& sounds) : sounds_(sounds) {
        On<BallHitNetEvent>("BallHitTheGoalNet", BALL_HIT_GOAL_SOUND_MOD);
        On<BallHitTheWoodWorkEvent>("BallHitTheWoodWork", BALL_HIT_GOAL_SOUND_MOD * VELOCITY_TO_SOUND_VOLUME);
        On<BallOutByNetEvent>("BallOutByTheNet", BALL_HIT_GOAL_SOUND_MOD * VELOCITY_TO_SOUND_VOLUME);
        On<KeeperSavesTheBallEvent>("GoalKeeperHoldTheBall", BALL_CONTROL_SOUND_MOD);
        On<PlayerChipShootEvent>("PlayerChipShoot", CHIP_SHOOT_SOUND_VOLUME);
        On<PlayerControlBallEvent>("PlayerControlBall", BALL_CONTROL_SOUND_MOD);
        On<PlayerCrossEvent>("PlayerCross", VELOCITY_TO_SOUND_VOLUME);
        On<PlayerDisbalancedEvent>("PlayerDisbalanced", SLIDE_TACKLE_SOUND_VOLUME);
        On<PlayerPassEvent>("PlayerPass", VELOCITY_TO_SOUND_VOLUME);
        On<PlayerShootEvent>("PlayerShoot", VELOCITY_TO_SOUND_VOLUME);
        On<PlayerSlideTackleEvent>("PlayerSlideTackle", SLIDE_TACKLE_SOUND_VOLUME);
        On<PlayerTackledEvent>("PlayerTackled", SLIDE_TACKLE_SOUND_VOLUME);
        On<PlayerThrowInEvent>("PlayerThrowIn", THROW_IN_SOUND_VOLUME);
        On<RefereeLastWhistleEvent>("RefereeLastWhistle", WHISTLE_MOD);
        On<RefereeLongWhistleEvent>("RefereeLongWhistle", WHISTLE_MOD);
        On<RefereeShortWhistleEvent>("RefereeShortWhistle", WHISTLE_MOD);
    }

private:
    /// One row of the table above. The volume is multiplied by the event's `Power`, if it has one.
    struct Cue : Trackable {
        Cue(AudioManager& player, std::string_view id, float level) : sounds(player), soundId(id), volume(level) {}

        template <class Event>
        void Play(const Event& event) {
            if constexpr (requires { event.Power; }) {
                sounds.Play(soundId, volume * event.Power);
            } else {
                sounds.Play(soundId, volume);
            }
            FollowUp(event);
        }

        AudioManager& sounds;
        std::string_view soundId;
        float volume;
    };

    template <class Event>
    void On(std::string_view soundId, float volume) {
        EventManager::Subscribe(*cues_.emplace_back(std::make_unique<Cue>(sounds_, soundId, volume)),
                                &Cue::Play<Event>);
    }

    static void FollowUp(const IBaseEvent&) {}
    static void FollowUp(const BallOutByNetEvent& event) { Log::Info("{}", event.Power); }
    static void FollowUp(const KeeperSavesTheBallEvent&) {
        Log::Info("HIT ====================================== KeeperSavesTheBall");
        MatchClips().PlayKeeperSavesTheBallclip();
    }

    AudioManager& sounds_;
    std::vector<std::unique_ptr<Cue>> cues_;
};

void MatchAudio::OnEnable() {
    AudioMaster::OnEnable();
    ears_ = std::make_shared<Ears>(audioManager);
}

void MatchAudio::OnDisable() {
    AudioMaster::OnDisable();
    ears_.reset();
}

template <class Event>
void UINavigationAudio::Tick(const Event&) {
    audioManager.Play("POINTER_ENTER");
}

void UINavigationAudio::OnEnable() {
    AudioMaster::OnEnable();
    EventManager::Subscribe(*this, &UINavigationAudio::Tick<UIPointerEnterEvent>);
    EventManager::Subscribe(*this, &UINavigationAudio::Tick<UIClickEvent>);
}

void UINavigationAudio::OnDisable() {
    AudioMaster::OnDisable();
    EventManager::UnSubscribe(*this, &UINavigationAudio::Tick<UIPointerEnterEvent>);
    EventManager::UnSubscribe(*this, &UINavigationAudio::Tick<UIClickEvent>);
}

std::unique_ptr<IUISounds> MakeUISounds() { return std::make_unique<UISounds>(); }

}  // namespace korvel::presentation
