/*
 * Turns match events and interface events into sounds. While `MatchAudio` is enabled it holds an
 * `Ears`, whose constructor is a table with one row for each event type; each row becomes a `Cue`
 * that plays its sound when the event arrives. `UINavigationAudio` instead subscribes itself to
 * hovers and clicks, and `UISounds` plays named sounds through whichever one is current. Both
 * components load their sound collection before they subscribe.
 */
#include "presentation/audio/game_audio.h"

#include "foundation/events/match_events.h"
#include "foundation/events/ui_events.h"
#include "foundation/startup/front_end_services.h"
#include "match/flow/match_events.h"

namespace korvel::presentation {
namespace {

using namespace match;

/// Volume for each m/s of a kick.
constexpr float kVelocityToSoundVolume = 0.0275f;
constexpr float kBallControlSoundMod = 0.4f;
// Stands alone as the volume for the net, but is combined with `kVelocityToSoundVolume` for the
// woodwork and for balls out by the net. An event power of 20 gives 0.75 * 0.0275 * 20, about
// 0.41, in those two rows.
constexpr float kBallHitGoalSoundMod = 0.75f;
constexpr float kSlideTackleSoundVolume = 0.1f;
constexpr float kThrowInSoundVolume = 0.2f;
constexpr float kChipShootSoundVolume = 0.4f;
constexpr float kWhistleMod = 0.15f;

class UISounds : public IUISounds {
public:
    void Play(std::string_view soundId) override {
        // Looked up at each call, so this object can be made before the component exists and can
        // outlast it. With none current, the sound is dropped.
        if (UINavigationAudio* audio = UINavigationAudio::Current()) audio->audioManager.Play(soundId);
    }
};

}  // namespace

/// Hears the match's events for as long as it lives.
class MatchAudio::Ears {
public:
    // Keeps a reference, so the manager has to outlive this object. `MatchAudio` ensures that:
    // `ears_` belongs to the derived class and is destroyed before the base's `audioManager`.
    explicit Ears(AudioManager& sounds) : sounds_(sounds) {
        On<BallHitNetEvent>("BallHitTheGoalNet", kBallHitGoalSoundMod);
        On<BallHitTheWoodWorkEvent>("BallHitTheWoodWork", kBallHitGoalSoundMod * kVelocityToSoundVolume);
        On<BallOutByNetEvent>("BallOutByTheNet", kBallHitGoalSoundMod * kVelocityToSoundVolume);
        On<KeeperSavesTheBallEvent>("GoalKeeperHoldTheBall", kBallControlSoundMod);
        On<PlayerChipShootEvent>("PlayerChipShoot", kChipShootSoundVolume);
        On<PlayerControlBallEvent>("PlayerControlBall", kBallControlSoundMod);
        On<PlayerCrossEvent>("PlayerCross", kVelocityToSoundVolume);
        On<PlayerDisbalancedEvent>("PlayerDisbalanced", kSlideTackleSoundVolume);
        On<PlayerPassEvent>("PlayerPass", kVelocityToSoundVolume);
        On<PlayerShootEvent>("PlayerShoot", kVelocityToSoundVolume);
        On<PlayerSlideTackleEvent>("PlayerSlideTackle", kSlideTackleSoundVolume);
        On<PlayerTackledEvent>("PlayerTackled", kSlideTackleSoundVolume);
        On<PlayerThrowInEvent>("PlayerThrowIn", kThrowInSoundVolume);
        On<RefereeLastWhistleEvent>("RefereeLastWhistle", kWhistleMod);
        On<RefereeLongWhistleEvent>("RefereeLongWhistle", kWhistleMod);
        On<RefereeShortWhistleEvent>("RefereeShortWhistle", kWhistleMod);
    }

private:
    /// One row of the table above. The volume is multiplied by the event's `Power`, if it has one.
    struct Cue : Trackable {
        Cue(AudioManager& player, std::string_view id, float level) : sounds(player), soundId(id), volume(level) {}

        template <class Event>
        void Play(const Event& event) {
            // Decided at compile time for each event type, so the same volume column holds a
            // factor for events with a `power` and a final volume for the others.
            if constexpr (requires { event.power; }) {
                sounds.Play(soundId, volume * event.power);
            } else {
                sounds.Play(soundId, volume);
            }
            // Overload resolution picks the extra work: an event without an overload of its own
            // converts to `IBaseEvent` and does nothing more.
            FollowUp(event);
        }

        AudioManager& sounds;
        // Only a view, so ids must outlive the cue. The string literals in the table do.
        std::string_view soundId;
        float volume;
    };

    template <class Event>
    void On(std::string_view soundId, float volume) {
        // The subscription refers to the cue itself. Holding cues by pointer keeps their addresses
        // fixed while the vector grows.
        event_manager::Subscribe(*cues_.emplace_back(std::make_unique<Cue>(sounds_, soundId, volume)),
                                 &Cue::Play<Event>);
    }

    static void FollowUp(const IBaseEvent&) {}
    static void FollowUp(const BallOutByNetEvent& event) { log::Info(log::kPresentation, "{}", event.power); }
    // Plays a clip on top of the sound from the table.
    static void FollowUp(const KeeperSavesTheBallEvent&) {
        log::Info(log::kPresentation, "HIT ====================================== KeeperSavesTheBall");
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
    // Destroys the cues, so that disabling and enabling again does not leave two sets of them
    // answering the same event.
    ears_.reset();
}

template <class Event>
void UINavigationAudio::Tick(const Event&) {
    audioManager.Play("POINTER_ENTER");
}

void UINavigationAudio::OnEnable() {
    AudioMaster::OnEnable();
    event_manager::Subscribe(*this, &UINavigationAudio::Tick<UIPointerEnterEvent>);
    event_manager::Subscribe(*this, &UINavigationAudio::Tick<UIClickEvent>);
}

// The component outlives being disabled, so unlike the cues of `MatchAudio` it has to unsubscribe
// by hand. Each subscription made in `OnEnable` needs its match here.
void UINavigationAudio::OnDisable() {
    AudioMaster::OnDisable();
    event_manager::UnSubscribe(*this, &UINavigationAudio::Tick<UIPointerEnterEvent>);
    event_manager::UnSubscribe(*this, &UINavigationAudio::Tick<UIClickEvent>);
}

std::unique_ptr<IUISounds> MakeUISounds() { return std::make_unique<UISounds>(); }

}  // namespace korvel::presentation
