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
        collection->Buckets.resize(2);
        AudioBucket& kick = collection->Buckets[0];
        kick.name = "Kick";
        kick.clips = {"Sounds/Match/pass_1.ogg", "Sounds/Match/pass_2.ogg"};
        kick.Volume = 0.8f;
        collection->Buckets[1].name = "Empty";
        manager.LoadCollection(collection);
    }

    LogCapture log;
    SoundLog heard;
    std::shared_ptr<AudioCollection> collection = std::make_shared<AudioCollection>();
    AudioManager manager;
};

TEST_F(SoundBuckets, EveryFormMultipliesTheVolumesAndTellsTheLength) {
    AudioManager::SetVolume(0.5f);
    auto& source = Object::Create("Speaker").Add<AudioSource>();
    EXPECT_NEAR(manager.Play("Kick", 0.5f), 0.7f, 0.01f);
    StepFor(0.25s);
    EXPECT_NEAR(manager.Play("Kick", Vec3(1.0f), 0.5f), 0.7f, 0.01f);
    StepFor(0.25s);
    EXPECT_NEAR(manager.Play("Kick", source, 0.5f), 0.7f, 0.01f);

    ASSERT_EQ(heard.sounds.size(), 3u);
    for (const auto& sound : heard.sounds) EXPECT_FLOAT_EQ(sound.volume, 0.2f);
}

TEST_F(SoundBuckets, TheGapRunsOnGameTimeAndVariantsTakeTurnsAcrossScenes) {
    Scene::Register("Next", [] {});
    Time::SetScale(0.0f);
    EXPECT_GT(manager.Play("Kick"), 0.0f);
    StepFor(1s);
    EXPECT_EQ(manager.Play("Kick"), 0.0f);

    Time::SetScale(1.0f);
    Await(Scene::Load("Next"));
    std::set<std::string> variants;
    for (int i = 0; i < 20; ++i) {
        StepFor(0.25s);
        manager.Play("Kick");
        variants.insert(heard.sounds.back().path);
    }
    EXPECT_EQ(heard.sounds.size(), 21u);
    EXPECT_EQ(variants.size(), 2u);
}

TEST_F(SoundBuckets, WhatIsMissingOrUnloadedStaysSilent) {
    EXPECT_EQ(log.Count("[AudioAsset] has no clips."), 1);
    EXPECT_EQ(manager.Play("Empty"), 0.0f);
    EXPECT_EQ(manager.Play("Horn"), 0.0f);
    EXPECT_EQ(log.Count("Bucket not found Horn"), 1);

    manager.UnloadCollection();
    EXPECT_EQ(manager.GetClip("Kick"), nullptr);
    EXPECT_TRUE(heard.sounds.empty());
    manager.LoadCollection(collection);
    EXPECT_NE(manager.GetClip("Kick"), nullptr);
}

}  // namespace
}  // namespace korvel
