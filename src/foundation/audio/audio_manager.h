#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"

namespace korvel {

class Data;

/// The variants of one sound.
class AudioBucket {
public:
    std::string name;
    std::vector<std::string> clips;  ///< Asset paths.
    /// Seconds of game time for which the bucket stays silent after it has played.
    float playOffset = 0.2f;
    float volume = 1.0f;

    void Load();
    void Unload() { loadedClips_.clear(); }
    bool IsLoaded() const { return !loadedClips_.empty(); }

    /// Null when nothing is loaded.
    AudioClipPtr RandomClip() const;
    /// Whether the gap since the last play has passed; if so, the next gap starts.
    bool GetPlayPermission();

private:
    std::vector<AudioClipPtr> loadedClips_;
    float nextPlay_ = 0.0f;
};

struct AudioCollection {
    std::vector<AudioBucket> buckets;

    /// The collection in that JSON asset. Those who hold it share its buckets, and so their gaps.
    static std::shared_ptr<AudioCollection> Load(std::string_view path);

    /// The first bucket of that name, or null.
    AudioBucket* Find(std::string_view id);
};

void ReadData(const Data& data, AudioBucket& bucket);

/// Plays the sounds of one collection by bucket name, a different variant each time.
class AudioManager {
public:
    /// The volume of every manager's sounds.
    static float Volume();
    static void SetVolume(float volume);

    /// Does nothing while a collection is loaded.
    void LoadCollection(std::shared_ptr<AudioCollection> audioCollection);
    void UnloadCollection();

    /// Each returns the length of the clip in seconds, or 0 when nothing was played.
    float Play(std::string_view id, float volume = 1.0f);
    float Play(std::string_view id, Vec3 position, float volume = 1.0f);
    float Play(std::string_view id, AudioSource& source, float volume = 1.0f);

    /// A variant, whatever the gap; null when there is no such bucket.
    AudioClipPtr GetClip(std::string_view id);

private:
    AudioBucket* FindInCollection(std::string_view id);

    std::shared_ptr<AudioCollection> currentCollection_;
};

}  // namespace korvel
