#pragma once

#include <vector>

#include "engine/audio/audio.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace korvel::frontend {

/// The first scene: writes a new player's defaults, fills a bar while the ads load, shows one, and moves on.
class Gamepreload : public Component {
public:
    static constexpr int kNextSceneIndex = 1;

    Image* Filler = nullptr;
    Text* Percentage = nullptr;

    void Start() override;

private:
    Task<> LoadAdnow(float seconds);
    Task<> FillBar(float seconds);
    static Task<> ShowStartUpAd();
    static Task<> StartGameNow();
};

/// Sweeps a light across the logo, again and again.
class LoginLightEffect : public Component {
public:
    /// Moves across its parent, and shows through a mask what the light falls on.
    RectTransform* beam = nullptr;
    /// Copies of the lit logo inside the beam. They are held still while it moves.
    std::vector<RectTransform*> litLogos;

    void Update() override;

private:
    float timer_ = 0.0f;
};

/// The logo's entrance: it fades in and settles, to the sound on its own object, and then the light starts.
class LoginAnimation : public UiComponent {
public:
    Mask* mask = nullptr;
    LoginLightEffect* lightEffect = nullptr;

    void Start() override { Run(Play()); }

private:
    Task<> Play();
    void Playsplash() const { Owner().Get<AudioSource>()->Play(); }
    void ActiveLightEffect() const;
};

}  // namespace korvel::frontend
