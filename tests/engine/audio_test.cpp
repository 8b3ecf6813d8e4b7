/*
 * Plays sounds through the real mixer and measures what comes out, by having SDL's disk driver
 * write the mix to a raw file. A test starts sources with StartLoop or plays a clip at a point,
 * and Peaks then steps the engine once, waits for new samples in the file and returns the loudest
 * on either side. The environment variables must be set before the audio device is opened, which
 * is why the fixture's constructor does it. Silence is checked as exactly zero, loudness against
 * thresholds.
 */
#include "engine/audio/audio.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/errors.h"
#include "engine/scene/object.h"
#include "support/engine_test.h"
#include "support/log_capture.h"

namespace korvel {
namespace {

constexpr const char* kCrowd = "Sounds/Frontend/match_crowd.ogg";
constexpr const char* kWhistle = "Sounds/Match/whistle_long.ogg";

/// The real mixer, with a file for a loudspeaker.
class Mixing : public EngineTest {
protected:
    Mixing() : EngineTest({.display = Display::Offscreen, .size = {64, 64}}) {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording_.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
    }
    // The driver is chosen for the whole process, so the choice has to be withdrawn before later
    // tests run.
    ~Mixing() override { unsetenv("SDL_AUDIODRIVER"); }

    /// The peak of each side over the next half second of the mix.
    Vec2 Peaks() {
        constexpr std::size_t kFrames = 22050;
        // Leaves out what was mixed but not yet written.
        constexpr std::size_t kBacklog = 4096 * sizeof(Vec2);
        // Lets changes made by the test, such as a new volume, reach the mixer before the measured
        // stretch begins.
        Step();
        // Dividing and multiplying rounds down to a whole stereo frame of 8 bytes, say 1003 to
        // 1000; otherwise the floats would be read out of step. The recording must already exist,
        // as file_size throws without it.
        const std::size_t start = std::filesystem::file_size(recording_) / sizeof(Vec2) * sizeof(Vec2) + kBacklog;
        while (std::filesystem::file_size(recording_) < start + kFrames * sizeof(Vec2))
            std::this_thread::sleep_for(1ms);

        std::vector<Vec2> frames(kFrames);
        std::ifstream file(recording_, std::ios::binary);
        file.seekg(static_cast<long>(start)).read(reinterpret_cast<char*>(frames.data()), kFrames * sizeof(Vec2));
        Vec2 peaks(0.0f);
        for (const Vec2& frame : frames)
            peaks = {std::max(peaks.x, std::abs(frame.x)), std::max(peaks.y, std::abs(frame.y))};
        return peaks;
    }

    // The open parameter chooses between a decoded and a streamed clip, so a test can run the same
    // steps on both. The source is ended by destroying its owner.
    static AudioSource& StartLoop(const char* path = kCrowd, AudioClipPtr (*open)(std::string_view) = AudioClip::Load) {
        auto& source = Object::Create("Speaker").Add<AudioSource>();
        source.clip = open(path);
        source.loop = true;
        source.Play();
        return source;
    }

private:
    std::string recording_ = dataFolder.Path() + "/mix.raw";
};

TEST_F(Mixing, ALoopFollowsBothVolumesAndEndsWithItsObjectWhetherDecodedOrStreamed) {
    std::vector<float> loudness;
    for (const auto open : {AudioClip::Load, AudioClip::Stream}) {
        AudioSource& source = StartLoop(kCrowd, open);
        loudness.push_back(Peaks().x);
        EXPECT_GT(loudness.back(), 0.05f);
        source.volume = 0.0f;
        EXPECT_EQ(Peaks(), Vec2(0.0f));
        source.volume = 1.0f;
        // The listener's volume is shared by all sources, so it is put back to 1 before the next
        // round.
        AudioListener::SetVolume(0.0f);
        EXPECT_EQ(Peaks(), Vec2(0.0f));
        AudioListener::SetVolume(1.0f);
        EXPECT_GT(Peaks().x, 0.05f);
        source.Owner().Destroy();
        EXPECT_EQ(Peaks(), Vec2(0.0f));
    }
    // A decoded clip is kept in fewer bits than the stream is mixed in, and sounds as loud.
    EXPECT_NEAR(loudness[0], loudness[1], 0.15f * loudness[1]);
}

TEST_F(Mixing, AStreamedLoopTakesThePlaceOfTheLastAndSoundsBesideTheOthers) {
    StartLoop(kCrowd, AudioClip::Stream);
    AudioSource& second = StartLoop(kCrowd, AudioClip::Stream);
    AudioSource& whistle = StartLoop(kWhistle);
    const float together = Peaks().x;
    EXPECT_GT(together, 0.05f);
    whistle.Owner().Destroy();
    second.Owner().Destroy();
    // The first stream was ended by the second, not resumed when that one ended.
    EXPECT_EQ(Peaks(), Vec2(0.0f));
}

TEST_F(Mixing, LoadedClipsAreDecodedOneAFrameOrAtOnceWhenFirstPlayed) {
    std::vector<AudioClipPtr> clips;
    for (const char* path : {kWhistle, "Sounds/Match/pass_1.ogg", "Sounds/Match/shot_1.ogg"}) {
        clips.push_back(AudioClip::Load(path));
    }
    // Three clips are waiting at this point. The step inside Peaks decodes one and the next Step
    // another, which leaves the third; once that is dropped, nothing is left to decode.
    StartLoop(kCrowd);
    EXPECT_GT(Peaks().x, 0.05f);  // played in the frame it was loaded in
    EXPECT_TRUE(audio::IsDecoding());
    Step();
    EXPECT_TRUE(audio::IsDecoding());
    // Nobody waits for a clip that nobody holds.
    clips.pop_back();
    Step();
    EXPECT_FALSE(audio::IsDecoding());
    audio::PlayClipAtPoint(clips.front(), {});
    EXPECT_GT(Peaks().x, 0.05f);
}

TEST_F(Mixing, APositionalSoundComesFromItsSide) {
    Object::Create("Ears").Add<AudioListener>();
    // The ears are at the origin facing +z, so x = 10 is almost fully to their right, which is the
    // y of a frame.
    audio::PlayClipAtPoint(AudioClip::Load(kCrowd), {10.0f, 0.0f, 1.0f});
    const Vec2 peaks = Peaks();
    EXPECT_GT(peaks.y, 10.0f * peaks.x);
}

// One such loop peaks above 0.05, so 30 equal ones simply added up would pass 1.5. The lower bound
// rules out a mixer that avoids clipping by going nearly silent.
TEST_F(Mixing, SoundsThatPileUpDoNotClip) {
    for (int i = 0; i < 30; ++i) StartLoop();
    const Vec2 peaks = Peaks();
    EXPECT_GT(peaks.x, 0.5f);
    EXPECT_LT(std::max(peaks.x, peaks.y), 1.0f);
}

// The unknown driver replaces the one set by the fixture, so there is no recording and Peaks
// cannot be used. Playback must still run its course by the engine's steps: the whistle ends
// between 1.8 and 2.0 seconds. The second Play must not add another warning.
TEST_F(Mixing, WithoutADeviceThereIsOneWarningAndNothingElseChanges) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    const LogCapture log;
    AudioSource& source = StartLoop(kWhistle);
    source.loop = false;
    source.Play();
    StepFor(1.8s);
    EXPECT_TRUE(source.IsPlaying());
    StepFor(0.2s);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(Mixing, AFileThatIsNoSoundIsAnAssetError) {
    // One path does not exist and the other is a file with no audio in it; both ways of opening
    // must refuse them at once.
    for (const auto open : {AudioClip::Load, AudioClip::Stream}) {
        EXPECT_THROW(open("Sounds/none.ogg"), AssetError);
        EXPECT_THROW(open("Sounds/UISounds.json"), AssetError);
    }
}

}  // namespace
}  // namespace korvel
