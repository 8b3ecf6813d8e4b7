#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

// Sound is heard only in a window. Elsewhere, and after one warning when there is no sound device, everything here
// behaves the same but nothing is decoded or mixed. Volumes run from 0 to 1; more counts as 1.
namespace korvel {

/// An Ogg Vorbis file under `assets/`.
class AudioClip {
public:
    /// Shared for as long as anybody holds it. Throws an `AssetError` for a missing file or one of another kind; the
    /// sound is decoded over the next frames (see `Audio::IsDecoding`).
    static std::shared_ptr<AudioClip> Load(std::string_view path);
    /// For music: kept as it is in the file and decoded a little at a time while it plays, instead of whole at once.
    /// One streamed clip plays at a time; the next one that starts takes its place. Not shared.
    static std::shared_ptr<AudioClip> Stream(std::string_view path);
    /// Throws an `AssetError` for a file that is missing, cut short or of another kind, without the wait for decoding.
    static void Verify(std::string_view path);

    explicit AudioClip(std::string_view path, bool isStreamed = false);
    ~AudioClip();

    const std::string& Path() const { return path_; }
    bool IsStreamed() const { return isStreamed_; }
    /// In seconds.
    float Length() const { return length_; }

private:
    friend class Mixer;
    struct Samples;

    std::string path_;
    bool isStreamed_;
    float length_;
    std::unique_ptr<Samples> samples_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

/// Plays one clip, looping or not, and any number of one-shots on top of it. All of it stops when the source is
/// disabled. Sound runs on in a pause.
class AudioSource : public Component {
public:
    AudioClipPtr clip;
    bool loop = false;
    /// Plays `clip` whenever the source becomes active.
    bool playOnEnable = false;
    /// Acts at once on everything that the source is playing.
    float volume = 1.0f;

    /// Starts `clip` from its beginning.
    void Play();
    void Stop();
    /// Whether `clip` has been started and has not come to its end.
    bool IsPlaying() const;
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.0f);

    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    double playsUntil_ = 0.0;  ///< Real time.
};

/// The ears for positional sound, usually on the camera. Without one, positional sounds are heard all around.
class AudioListener : public Component {
public:
    /// The volume of everything.
    static float Volume();
    static void SetVolume(float volume);

    void OnEnable() override;
};

namespace audio {

/// For the platform, before the first sound: lets the mix go to a sound device, in a window the machine's own and
/// elsewhere only one that SDL_AUDIODRIVER names, such as the one that writes the mix to a file. Without it nothing is
/// ever heard.
void UseDevice(bool isInWindow);

/// A one-shot from a place in the world.
void PlayClipAtPoint(const AudioClipPtr& clip, Vec3 position, float volume = 1.0f);

/// Tells of every clip that starts, heard or not, with the volume asked for (the source's times the one-shot's).
Signal<const AudioClip&, float>& ClipStarted();

/// Brings the mix up to date with the sources and the listener, and decodes the next clip that waits for it. For the
/// frame loop.
void Update();

/// Whether clips that were loaded lately still wait to be decoded: one is each frame, or any when it is first played.
bool IsDecoding();

}  // namespace audio
}  // namespace korvel
