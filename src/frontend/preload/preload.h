#pragma once

#include <functional>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace korvel::frontend {

/// The first scene: writes a new player's defaults, fills a bar while the ads load, shows one, and moves on.
class Gamepreload : public Component {
public:
    static constexpr int kNextSceneIndex = 1;

    /// The bar, and the figure beside it.
    Gamepreload(Image& bar, Text& percentage) : filler_(bar), percentage_(percentage) {}

    /// The figure beside the bar, for a test to read.
    const Text& Percentage() const { return percentage_; }

    void Start() override;

private:
    Task<> LoadAdnow(float seconds);
    Task<> FillBar(float seconds);
    static Task<> ShowStartUpAd();
    static Task<> StartGameNow();

    Image& filler_;
    Text& percentage_;
};

/// Sweeps a light across the logo, again and again.
class LoginLightEffect : public Component {
public:
    /// `beam` moves across its parent, and shows through a mask what the light falls on. `litLogos` are copies of the
    /// lit logo inside the beam, held still while it moves.
    LoginLightEffect(RectTransform& beam, std::vector<std::reference_wrapper<RectTransform>> litLogos)
        : beam_(beam), litLogos_(std::move(litLogos)) {}

    void Update() override;

private:
    RectTransform& beam_;
    std::vector<std::reference_wrapper<RectTransform>> litLogos_;
    float timer_ = 0.0f;
};

/// The logo's entrance: it fades in and settles, to the sound on its own object, and then the light starts.
class LoginAnimation : public UiComponent {
public:
    LoginAnimation(Mask& mask, LoginLightEffect& lightEffect) : mask_(mask), lightEffect_(lightEffect) {}

    void Start() override { Run(Play()); }

private:
    Task<> Play();
    void Playsplash() const { Owner().Get<AudioSource>()->Play(); }
    void ActiveLightEffect() const;

    Mask& mask_;
    LoginLightEffect& lightEffect_;
};

}  // namespace korvel::frontend
