#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <optional>
#include <span>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/muted_standard_error.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace korvel {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
/// About 23 ms: short enough for a kick to be heard with its picture, long enough for a busy machine.
constexpr int kBufferFrames = 1024;
constexpr int kVoiceCount = 32;
/// A positional sound is at its full volume up to this distance (m), and then falls off with it.
constexpr float kFullVolumeDistance = 20.0f;

struct AudioState {
    enum class Device { None, Named, Any } device = Device::None;
    float listenerVolume = 1.0f;
    Handle<AudioListener> listener;
    Signal<const AudioClip&, float> clipStarted;
};

template <class T>
T ReadAt(std::string_view bytes, std::size_t offset) {
    T value{};
    if (offset + sizeof value <= bytes.size()) std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

/// Without decoding: the first page tells the sample rate, and the last one how many samples there were.
float OggVorbisLength(std::string_view file, std::string_view path) {
    constexpr std::string_view kLastPage{"OggS\0\4", 6};
    const std::size_t header = file.substr(0, 64).find("\1vorbis");
    const std::size_t lastPage = file.rfind(kLastPage);
    if (!file.starts_with("OggS") || header == file.npos || lastPage == file.npos) {
        throw AssetError(path, "not a whole Ogg Vorbis file");
    }
    const auto rate = ReadAt<std::uint32_t>(file, header + 12);
    const auto samples = ReadAt<std::int64_t>(file, lastPage + kLastPage.size());
    if (rate == 0 || samples <= 0) throw AssetError(path, "holds no sound");
    return static_cast<float>(samples) / static_cast<float>(rate);
}

/// Asked when the first sound is played, so that a driver named after start-up still counts.
bool IsSoundWanted() {
    using enum AudioState::Device;
    const AudioState::Device device = RunState<AudioState>().device;
    return device == Any || (device == Named && std::getenv("SDL_AUDIODRIVER") != nullptr);
}

bool OpenDevice() {
    const MutedStandardError muted;  // The sound libraries print a screenful when they find no card.
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kChannels, kBufferFrames, nullptr, 0) == 0;
}

/// Turns the mix down for a moment when sounds pile up, instead of letting it clip. Runs on the sound thread.
void Limit(void* state, Uint8* bytes, int size) {
    constexpr float kCeiling = 0.95f;
    constexpr float kRecovery = 1.0f / (0.15f * kSampleRate * kChannels);
    float& gain = *static_cast<float*>(state);
    for (float& sample : std::span(reinterpret_cast<float*>(bytes), size / sizeof(float))) {
        gain += (1.0f - gain) * kRecovery;
        if (std::abs(sample) * gain > kCeiling) gain = kCeiling / std::abs(sample);
        sample *= gain;
    }
}

/// A decoded sample of 16 bits is this many times the mixer's float.
constexpr float kSixteenBitsScale = 32768.0f;

struct FreeChunk {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

/// A decoded clip as the mixer takes it, in floats, made from the kept samples when the clip starts and shared by every
/// voice that plays it until the last one ends.
struct Mixable {
    std::vector<float> samples;
    /// Refers to `samples` without owning them, and goes first.
    std::unique_ptr<Mix_Chunk, FreeChunk> chunk;

    explicit Mixable(std::span<const std::int16_t> kept) : samples(kept.size()) {
        std::transform(kept.begin(), kept.end(), samples.begin(),
                       [](std::int16_t sample) { return sample / kSixteenBitsScale; });
        chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.data()),
                                      static_cast<Uint32>(samples.size() * sizeof(float))));
    }
};

}  // namespace

/// The file until it has been decoded, or for a streamed clip for good: its music reads from it while it plays. A
/// decoded clip is kept in 16 bits, half of what the mixer's floats take: on a phone the match's sounds would
/// otherwise hold some 30 MB.
struct AudioClip::Samples {
    std::string file;
    std::vector<std::int16_t> decoded;
    std::weak_ptr<Mixable> playing;

    explicit Samples(std::string compressed) : file(std::move(compressed)) {}
};

struct FreeMusic {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

/// The sound device and the voices playing on it. Without a device there are no voices.
class Mixer {
public:
    struct Voice {
        AudioClipPtr clip;
        float volume = 1.0f;
        Handle<const AudioSource> source;
        std::optional<Vec3> position;  ///< For a sound without a source.
        bool isOneShot = true;
        std::shared_ptr<Mixable> mixable;  ///< While it plays.
    };

    static Mixer& Get() { return RunState<Mixer>(); }

    Mixer() {
        if (!IsSoundWanted()) return;
        if (!OpenDevice()) {
            log::Warning(log::kAudio, "No sound device, so the game is silent: {}", SDL_GetError());
            return;
        }
        voices_.resize(Mix_AllocateChannels(kVoiceCount));
        Mix_SetPostMix(Limit, &limiterGain_);
    }

    ~Mixer() {
        if (voices_.empty()) return;
        // Closing the device keeps the limiter, which the next device would call before the next mixer replaces it.
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HaltChannel(-1);
        voices_.clear();
        StopMusic();
        Mix_CloseAudio();
    }

    void Keep(AudioClip& clip, std::string file) const {
        if (!voices_.empty()) clip.samples_ = std::make_unique<AudioClip::Samples>(std::move(file));
    }

    /// Decodes it in one of the next frames, unless it is played before.
    void DecodeSoon(const AudioClipPtr& clip) {
        if (clip->samples_ && !clip->IsStreamed()) undecoded_.push_back(clip);
    }

    bool IsDecoding() const {
        return std::any_of(undecoded_.begin(), undecoded_.end(), [](const std::weak_ptr<AudioClip>& waiting) {
            const AudioClipPtr clip = waiting.lock();
            return clip && !IsDecoded(*clip);
        });
    }

    void Start(Voice voice, bool loop = false) {
        RunState<AudioState>().clipStarted(*voice.clip, voice.volume * (voice.source ? voice.source->volume : 1.0f));
        if (voice.clip->IsStreamed()) return Stream(std::move(voice), loop);
        if (voices_.empty()) return;
        Decode(*voice.clip);
        for (int channel = 0; channel < std::ssize(voices_); ++channel) {
            if (Mix_Playing(channel) != 0) continue;
            voice.mixable = MixableOf(*voice.clip);
            voices_[channel] = std::move(voice);
            Adjust(channel);
            Mix_PlayChannel(channel, voices_[channel].mixable->chunk.get(), loop ? -1 : 0);
            return;
        }
    }

    void Stop(const AudioSource& source, bool spareOneShots) {
        const auto isStopped = [&](const Voice& voice) {
            return voice.source == &source && !(spareOneShots && voice.isOneShot);
        };
        for (int channel = 0; channel < std::ssize(voices_); ++channel) {
            if (isStopped(voices_[channel])) Mix_HaltChannel(channel);
        }
        if (isStopped(music_.voice)) StopMusic();
    }

    void Update() {
        DecodeNext();
        for (int channel = 0; channel < std::ssize(voices_); ++channel) {
            if (Mix_Playing(channel) == 0) voices_[channel] = {};
            if (voices_[channel].clip) Adjust(channel);
        }
        if (music_.voice.clip && Mix_PlayingMusic() == 0) StopMusic();
        if (music_.voice.clip) Mix_VolumeMusic(ToMixerVolume(Loudness(music_.voice)));
    }

private:
    /// Decoding a clip whole takes a few milliseconds a second of sound: one a frame keeps a long list of them from
    /// holding up the picture.
    void DecodeNext() {
        while (!undecoded_.empty()) {
            const AudioClipPtr clip = undecoded_.front().lock();
            undecoded_.pop_front();
            if (clip && !IsDecoded(*clip)) return Decode(*clip);
        }
    }

    static bool IsDecoded(const AudioClip& clip) { return !clip.samples_->decoded.empty(); }

    static void Decode(AudioClip& clip) {
        AudioClip::Samples& samples = *clip.samples_;
        if (IsDecoded(clip)) return;
        const std::unique_ptr<Mix_Chunk, FreeChunk> chunk(
            Mix_LoadWAV_RW(SDL_RWFromConstMem(samples.file.data(), static_cast<int>(samples.file.size())), 1));
        if (!chunk) throw AssetError(clip.Path(), SDL_GetError());
        const std::span floats(reinterpret_cast<const float*>(chunk->abuf), chunk->alen / sizeof(float));
        samples.decoded.resize(floats.size());
        std::transform(floats.begin(), floats.end(), samples.decoded.begin(), [](float sample) {
            const float loudest = (kSixteenBitsScale - 1.0f) / kSixteenBitsScale;
            return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, loudest) * kSixteenBitsScale));
        });
        samples.file = {};
    }

    /// The clip's floats, made now unless another voice is playing them already.
    static std::shared_ptr<Mixable> MixableOf(const AudioClip& clip) {
        AudioClip::Samples& samples = *clip.samples_;
        std::shared_ptr<Mixable> mixable = samples.playing.lock();
        if (!mixable) samples.playing = mixable = std::make_shared<Mixable>(samples.decoded);
        return mixable;
    }

    /// SDL_mixer decodes its one music as it mixes it.
    struct Music {
        Voice voice;
        std::unique_ptr<Mix_Music, FreeMusic> track;
    };

    void Stream(Voice voice, bool loop) {
        if (voices_.empty()) return;
        const std::string& file = voice.clip->samples_->file;
        StopMusic();
        music_.track.reset(Mix_LoadMUS_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1));
        if (!music_.track)
            return log::Warning(log::kAudio, "{} cannot be streamed: {}", voice.clip->Path(), SDL_GetError());
        Mix_VolumeMusic(ToMixerVolume(Loudness(voice)));
        Mix_PlayMusic(music_.track.get(), loop ? -1 : 0);
        music_.voice = std::move(voice);
    }

    /// The track goes first: it reads from its clip's file until then.
    void StopMusic() {
        music_.track.reset();
        music_.voice = {};
    }

    static float Loudness(const Voice& voice) {
        return Clamp01(voice.volume * (voice.source ? voice.source->volume : 1.0f)) *
               RunState<AudioState>().listenerVolume;
    }

    static int ToMixerVolume(float volume) { return RoundToInt(volume * MIX_MAX_VOLUME); }

    void Adjust(int channel) const {
        const Voice& voice = voices_[channel];
        const AudioState& state = RunState<AudioState>();
        float volume = Loudness(voice);
        float pan = 0.0f;

        if (voice.position && state.listener) {
            const Object& ears = state.listener->Owner();
            const Vec3 offset = *voice.position - ears.Position();
            volume *= kFullVolumeDistance / std::max(Length(offset), kFullVolumeDistance);
            pan = Dot(Normalized(offset), ears.Right());
        }

        const auto side = [](float share) { return static_cast<Uint8>(RoundToInt(255.0f * Clamp01(share))); };
        Mix_Volume(channel, ToMixerVolume(volume));
        Mix_SetPanning(channel, side(1.0f - pan), side(1.0f + pan));
    }

    std::vector<Voice> voices_;  ///< By channel.
    std::deque<std::weak_ptr<AudioClip>> undecoded_;
    Music music_;
    float limiterGain_ = 1.0f;
};

AudioClipPtr AudioClip::Load(std::string_view path) {
    return assets::Share<AudioClip>(path, [](std::string_view file) {
        auto clip = std::make_shared<AudioClip>(file);
        Mixer::Get().DecodeSoon(clip);
        return clip;
    });
}

void AudioClip::Verify(std::string_view path) { OggVorbisLength(assets::ReadFile(path), path); }

AudioClipPtr AudioClip::Stream(std::string_view path) { return std::make_shared<AudioClip>(path, true); }

AudioClip::AudioClip(std::string_view path, bool isStreamed) : path_(path), isStreamed_(isStreamed) {
    std::string file = assets::ReadFile(path);
    length_ = OggVorbisLength(file, path);
    Mixer::Get().Keep(*this, std::move(file));
}

AudioClip::~AudioClip() = default;

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled()) return;
    Mixer::Get().Stop(*this, true);
    Mixer::Get().Start({.clip = clip, .source = this, .isOneShot = false}, loop);
    playsUntil_ = loop ? HUGE_VAL : Time::Real() + clip->Length();
}

void AudioSource::Stop() {
    Mixer::Get().Stop(*this, false);
    playsUntil_ = 0.0;
}

bool AudioSource::IsPlaying() const { return Time::Real() < playsUntil_; }

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (oneShot && IsActiveAndEnabled()) Mixer::Get().Start({.clip = oneShot, .volume = volumeScale, .source = this});
}

float AudioListener::Volume() { return RunState<AudioState>().listenerVolume; }
void AudioListener::SetVolume(float volume) { RunState<AudioState>().listenerVolume = Clamp01(volume); }
void AudioListener::OnEnable() { RunState<AudioState>().listener = this; }

void audio::UseDevice(bool isInWindow) {
    RunState<AudioState>().device = isInWindow ? AudioState::Device::Any : AudioState::Device::Named;
}

void audio::PlayClipAtPoint(const AudioClipPtr& clip, Vec3 position, float volume) {
    if (clip) Mixer::Get().Start({.clip = clip, .volume = volume, .position = position});
}

Signal<const AudioClip&, float>& audio::ClipStarted() { return RunState<AudioState>().clipStarted; }

void audio::Update() { Mixer::Get().Update(); }

bool audio::IsDecoding() { return Mixer::Get().IsDecoding(); }

}  // namespace korvel
