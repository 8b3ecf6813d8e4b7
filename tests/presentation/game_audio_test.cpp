/*
 * Triggers match and menu events and checks which sound is played and how loud. Sample builds an
 * event of a given type, ExpectSound triggers it and compares the one logged sound with the bucket
 * that the sound collection has under that id. The audio component has to be on an object and
 * enabled before an event can be heard, so each test also checks the silence without it.
 */
#include "presentation/audio/game_audio.h"

#include <gmock/gmock.h>

#include "foundation/events/match_events.h"
#include "foundation/events/ui_events.h"
#include "foundation/startup/front_end_services.h"
#include "match/flow/match_events.h"
#include "support/engine_test.h"
#include "support/sound_log.h"

namespace korvel::presentation {
namespace {

using namespace match;

/// With a `Power` of 20 where there is one.
template <class Event>
Event Sample() {
    // The inner braces fill the event's base. The player in it is null, so these sounds must not
    // depend on who touched the ball.
    if constexpr (std::derived_from<Event, AbstractBallTouchEvent>) {
        return {{nullptr, 20.0f}};
    } else if constexpr (std::derived_from<Event, AbstractPlayerEvent>) {
        return {{nullptr}};
    } else if constexpr (requires { &Event::power; }) {
        return {.power = 20.0f};
    } else {
        return {};
    }
}

class GameSounds : public EngineTest {
protected:
    template <class Event>
    void ExpectSound(std::string_view collection, std::string_view soundId, float callVolume) {
        SCOPED_TRACE(soundId);
        // A new log for each event, so that a single entry means this event made one sound and no
        // other.
        const SoundLog log;
        event_manager::Trigger(Sample<Event>());

        const AudioBucket* bucket = AudioCollection::Load(collection)->Find(soundId);
        ASSERT_EQ(log.sounds.size(), 1u);
        // A bucket may hold several clips, and whichever of them was picked is accepted.
        EXPECT_THAT(bucket->clips, testing::Contains(log.sounds[0].path));
        // The volume of the call is multiplied by that of the bucket: 0.55 with a bucket at 0.5
        // would be logged as 0.275.
        EXPECT_FLOAT_EQ(log.sounds[0].volume, callVolume * bucket->volume);
    }
};

TEST_F(GameSounds, EachMatchEventPlaysItsSoundWhileTheComponentIsEnabled) {
    struct Clips : IMatchClips {
        int saves = 0;
        void PlayKeeperSavesTheBallclip() override { ++saves; }
    };
    Service<IMatchClips>::Provide(std::make_unique<Clips>());
    constexpr const char* kSounds = "Sounds/MatchSounds.json";
    auto& audio = Object::Create("Match").Add<MatchAudio>(kSounds);

    audio.SetEnabled(false);
    // Disabling must cut the component off from events, not only mute it later, so the log stays
    // empty.
    const SoundLog whileDisabled;
    event_manager::Trigger(RefereeShortWhistleEvent{});
    EXPECT_TRUE(whileDisabled.sounds.empty());
    audio.SetEnabled(true);

    ExpectSound<BallHitNetEvent>(kSounds, "BallHitTheGoalNet", 15.0f);
    ExpectSound<BallHitTheWoodWorkEvent>(kSounds, "BallHitTheWoodWork", 0.4125f);
    ExpectSound<BallOutByNetEvent>(kSounds, "BallOutByTheNet", 0.4125f);
    ExpectSound<KeeperSavesTheBallEvent>(kSounds, "GoalKeeperHoldTheBall", 8.0f);
    ExpectSound<PlayerChipShootEvent>(kSounds, "PlayerChipShoot", 0.4f);
    ExpectSound<PlayerControlBallEvent>(kSounds, "PlayerControlBall", 8.0f);
    ExpectSound<PlayerCrossEvent>(kSounds, "PlayerCross", 0.55f);
    ExpectSound<PlayerDisbalancedEvent>(kSounds, "PlayerDisbalanced", 0.1f);
    ExpectSound<PlayerPassEvent>(kSounds, "PlayerPass", 0.55f);
    ExpectSound<PlayerShootEvent>(kSounds, "PlayerShoot", 0.55f);
    ExpectSound<PlayerSlideTackleEvent>(kSounds, "PlayerSlideTackle", 0.1f);
    ExpectSound<PlayerTackledEvent>(kSounds, "PlayerTackled", 0.1f);
    ExpectSound<PlayerThrowInEvent>(kSounds, "PlayerThrowIn", 0.2f);
    ExpectSound<RefereeLastWhistleEvent>(kSounds, "RefereeLastWhistle", 0.15f);
    ExpectSound<RefereeLongWhistleEvent>(kSounds, "RefereeLongWhistle", 0.15f);
    ExpectSound<RefereeShortWhistleEvent>(kSounds, "RefereeShortWhistle", 0.15f);
    // The save also goes to the clip service, once for the single save event above and not for any
    // of the others.
    EXPECT_EQ(static_cast<Clips&>(MatchClips()).saves, 1);
}

TEST_F(GameSounds, TheMenusSoundEvenWhileGameTimeStandsStill) {
    constexpr const char* kSounds = "Sounds/UISounds.json";
    Service<IUISounds>::Provide(MakeUISounds());
    const SoundLog log;
    PlayUISound("PANEL_APPEAR");
    // The service alone makes no sound. It needs the component that is added next.
    EXPECT_TRUE(log.sounds.empty());

    Object::Create("UI").Add<UINavigationAudio>(kSounds);
    ExpectSound<UIPointerEnterEvent>(kSounds, "POINTER_ENTER", 1.0f);
    // A click shares the sound of the pointer entering.
    ExpectSound<UIClickEvent>(kSounds, "POINTER_ENTER", 1.0f);
    PlayUISound("PANEL_APPEAR");
    // This log has been open all along and also heard the two events that ExpectSound logged for
    // itself: two and the panel make three. No frame is stepped in the whole test.
    EXPECT_EQ(log.sounds.size(), 3u);
}

}  // namespace
}  // namespace korvel::presentation
