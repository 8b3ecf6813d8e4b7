/*
 * Turns a sound's name into a played clip. A manager finds the bucket in its loaded collection,
 * and `PlayFrom` asks it for permission, draws a random clip, works out the level and hands both
 * to a callback that decides where the clip sounds. The master volume, the 2D source and the
 * random generator are shared by the managers through `RunState`.
 */
#include "foundation/audio/audio_manager.h"

#include "engine/assets/assets.h"
#include "engine/assets/data.h"
#include "engine/core/algorithms.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace korvel {
namespace {

struct SharedAudio {
    float volume = 1.0f;
    Handle<AudioSource> source2D;
    /// Its own, so that a hover sound or one more variant never changes the course of a match.
    RandomGenerator variants;
};

// The source is created on first use, so a game that plays no 2D sound gets no such object.
AudioSource& Source2D() {
    Handle<AudioSource>& source = RunState<SharedAudio>().source2D;
    if (!source) source = &Object::Create("source2D").Add<AudioSource>();
    return *source;
}

// Returns 0 without calling `play` if the bucket is null, still within its gap or without loaded
// clips. The levels multiply: a master volume of 0.5, a bucket at 0.8 and a call at 0.5 play at
// 0.2.
float PlayFrom(AudioBucket* bucket, float volume, const auto& play) {
    if (bucket == nullptr || !bucket->GetPlayPermission()) return 0.0f;
    const AudioClipPtr clip = bucket->RandomClip();
    if (!clip) return 0.0f;

    play(clip, AudioManager::Volume() * bucket->volume * volume);
    return clip->Length();
}

}  // namespace

void ReadData(const Data& data, AudioBucket& bucket) {
    data.Require("name", bucket.name);
    data.Require("clips", bucket.clips);
    data.Read("playOffset", bucket.playOffset);
    data.Read("Volume", bucket.volume);
}

void AudioBucket::Load() {
    // A collection can be shared, so a second manager may load the same buckets: without this
    // check their clips would be appended twice.
    if (IsLoaded()) return;
    if (clips.empty()) log::Warning(log::kFoundation, "[AudioAsset] has no clips.");
    for (const std::string& path : clips) loadedClips_.push_back(AudioClip::Load(path));
}

AudioClipPtr AudioBucket::RandomClip() const {
    if (!IsLoaded()) return nullptr;
    return loadedClips_[RunState<SharedAudio>().variants.Range(0, static_cast<int>(loadedClips_.size()))];
}

bool AudioBucket::GetPlayPermission() {
    if (Time::Now() < nextPlay_) return false;
    // Only a granted play moves the gap. With an offset of 0.2, a play at 10.0 refuses a request
    // at 10.1 and grants one at 10.25. Asking therefore has an effect: do not call this just to
    // look.
    nextPlay_ = Time::Now() + playOffset;
    return true;
}

std::shared_ptr<AudioCollection> AudioCollection::Load(std::string_view path) {
    return assets::Share<AudioCollection>(path, [](std::string_view file) {
        return std::make_shared<AudioCollection>(
            AudioCollection{Data::Load(file)["buckets"].As<std::vector<AudioBucket>>()});
    });
}

// The pointer leads into `buckets`, so it holds only while the collection lives and the vector is
// not resized.
AudioBucket* AudioCollection::Find(std::string_view id) {
    const auto bucket = FindBy(buckets, id, &AudioBucket::name);
    return bucket != buckets.end() ? &*bucket : nullptr;
}

float AudioManager::Volume() { return RunState<SharedAudio>().volume; }
void AudioManager::SetVolume(float volume) { RunState<SharedAudio>().volume = volume; }

void AudioManager::LoadCollection(std::shared_ptr<AudioCollection> audioCollection) {
    // The first collection stays until `UnloadCollection`; a later one is dropped without its
    // buckets being loaded.
    if (currentCollection_) return;
    for (AudioBucket& bucket : audioCollection->buckets) bucket.Load();
    currentCollection_ = std::move(audioCollection);
}

void AudioManager::UnloadCollection() {
    if (!currentCollection_) return;
    for (AudioBucket& bucket : currentCollection_->buckets) bucket.Unload();
    currentCollection_.reset();
}

AudioBucket* AudioManager::FindInCollection(std::string_view id) {
    if (!currentCollection_) return nullptr;
    AudioBucket* bucket = currentCollection_->Find(id);
    if (bucket == nullptr) log::Warning(log::kFoundation, "bucket {} is not found in collection.", id);
    return bucket;
}

float AudioManager::Play(std::string_view id, float volume) {
    AudioBucket* bucket = FindInCollection(id);
    // `FindInCollection` is silent when no collection is loaded; this warning covers that case
    // too.
    if (bucket == nullptr) log::Warning(log::kFoundation, "Bucket not found {}", id);
    return PlayFrom(bucket, volume, [](const AudioClipPtr& clip, float level) { Source2D().PlayOneShot(clip, level); });
}

float AudioManager::Play(std::string_view id, Vec3 position, float volume) {
    return PlayFrom(FindInCollection(id), volume,
                    [&](const AudioClipPtr& clip, float level) { audio::PlayClipAtPoint(clip, position, level); });
}

// The callback may capture by reference because `PlayFrom` runs it before returning and does not
// keep it.
float AudioManager::Play(std::string_view id, AudioSource& source, float volume) {
    return PlayFrom(FindInCollection(id), volume,
                    [&](const AudioClipPtr& clip, float level) { source.PlayOneShot(clip, level); });
}

// Bypasses `PlayFrom`: no gap is started, and the bucket and master volumes are left for the
// caller to apply.
AudioClipPtr AudioManager::GetClip(std::string_view id) {
    const AudioBucket* bucket = FindInCollection(id);
    return bucket != nullptr ? bucket->RandomClip() : nullptr;
}

}  // namespace korvel
