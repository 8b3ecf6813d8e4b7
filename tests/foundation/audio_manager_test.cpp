/*
 * Checks that bucket playback returns a clip length, scales loudness and stays silent when it
 * should. The fixture loads one bucket with two clips and one with none, then each test calls the
 * manager and compares its return value with what the sound log recorded. Game time has to be
 * stepped between plays, because a bucket refuses to repeat too soon.
 */
#include "foundation/audio/audio_manager.h"

#include <set>

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"
#include "support/log_capture.h"
#include "support/sound_log.h"

namespace korvel {
namespace {

class SoundBuckets : public EngineTest {
protected:
    SoundBuckets() {
        collection_->buckets.resize(2);
        AudioBucket& kick = collection_->buckets[0];
        kick.name = "Kick";
        kick.clips = {"Sounds/Match/pass_1.ogg", "Sounds/Match/pass_2.ogg"};
        kick.volume = 0.8f;
        collection_->buckets[1].name = "Empty";
        manager_.LoadCollection(collection_);
    }

    LogCapture log_;
    // Records each sound that was really played, so a refused play shows up as a missing entry.
    SoundLog heard_;
    std::shared_ptr<AudioCollection> collection_ = std::make_shared<AudioCollection>();
    AudioManager manager_;
};

TEST_F(SoundBuckets, EveryFormMultipliesTheVolumesAndTellsTheLength) {
    AudioManager::SetVolume(0.5f);
    auto& source = Object::Create("Speaker").Add<AudioSource>();
    EXPECT_NEAR(manager_.Play("Kick", 0.5f), 0.7f, 0.01f);
    StepFor(0.25s);
    EXPECT_NEAR(manager_.Play("Kick", Vec3(1.0f), 0.5f), 0.7f, 0.01f);
    StepFor(0.25s);
    EXPECT_NEAR(manager_.Play("Kick", source, 0.5f), 0.7f, 0.01f);

    ASSERT_EQ(heard_.sounds.size(), 3u);
    // Bucket, master and call volumes multiply: 0.8 * 0.5 * 0.5 = 0.2.
    for (const auto& sound : heard_.sounds) EXPECT_FLOAT_EQ(sound.volume, 0.2f);
}

TEST_F(SoundBuckets, TheGapRunsOnGameTimeAndVariantsTakeTurnsAcrossScenes) {
    scene::Register("Next", [] {});
    Time::SetScale(0.0f);
    EXPECT_GT(manager_.Play("Kick"), 0.0f);
    // At scale 0 this second adds no game time, so the gap is still open and the next play returns
    // 0.
    StepFor(1s);
    EXPECT_EQ(manager_.Play("Kick"), 0.0f);

    Time::SetScale(1.0f);
    Await(scene::Load("Next"));
    std::set<std::string> variants;
    for (int i = 0; i < 20; ++i) {
        StepFor(0.25s);
        manager_.Play("Kick");
        variants.insert(heard_.sounds.back().path);
    }
    // One play before the scene change plus 20 after it; the refused one left no entry.
    EXPECT_EQ(heard_.sounds.size(), 21u);
    EXPECT_EQ(variants.size(), 2u);
}

TEST_F(SoundBuckets, WhatIsMissingOrUnloadedStaysSilent) {
    EXPECT_EQ(log_.Count("[AudioAsset] has no clips."), 1);
    EXPECT_EQ(manager_.Play("Empty"), 0.0f);
    EXPECT_EQ(manager_.Play("Horn"), 0.0f);
    EXPECT_EQ(log_.Count("Bucket not found Horn"), 1);

    manager_.UnloadCollection();
    EXPECT_EQ(manager_.GetClip("Kick"), nullptr);
    EXPECT_TRUE(heard_.sounds.empty());
    manager_.LoadCollection(collection_);
    EXPECT_NE(manager_.GetClip("Kick"), nullptr);
}

}  // namespace
}  // namespace korvel
