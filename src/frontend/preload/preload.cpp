/*
 * Runs the splash: it notes the start in the preferences, fills a bar for a random time, shows an
 * ad if there is one and loads the next scene, each step awaited before the next. Apart from that,
 * the logo makes its entrance and then switches on the beam, which repeats its sweep by itself.
 */
#include "frontend/preload/preload.h"

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "foundation/data/preference_keys.h"
#include "frontend/ads/ads_manager.h"
#include "frontend/preload/stored_progress.h"

namespace korvel::frontend {
namespace {

// In scaled seconds.
constexpr float kEntranceLength = 0.9f;
// The beam crosses in the first 1.2 seconds of each 2 and spends the other 0.8 past the edge.
constexpr float kSweepLength = 1.2f;
constexpr float kSweepPeriod = 2.0f;

void NoteThisStart() {
    MendStoredProgress();
    const bool hasStartedBefore = prefs::kHasStartedBefore.Get();
    // Uses the value read before the flag is set below, so the first start gets the app open ad
    // and later ones an interstitial. The defaults below are likewise written once and do not
    // overwrite a player's own name or level.
    prefs::kStartsWithInterstitial.Set(hasStartedBefore);
    if (hasStartedBefore) return;
    prefs::kHasStartedBefore.Set(true);
    prefs::kPlayerName.Set("Player");
    prefs::kAILevel.Set(AILevel::SemiPro);
}

}  // namespace

void Gamepreload::Start() {
    NoteThisStart();
    Run(LoadAdnow(static_cast<float>(random::Range(7, 10))));
}

Task<> Gamepreload::LoadAdnow(float seconds) {
    co_await FillBar(seconds);
    co_await WaitSeconds(0.1f);
    co_await ShowStartUpAd();
    co_await StartGameNow();
}

Task<> Gamepreload::FillBar(float seconds) {
    for (float elapsed = 0.0f; elapsed < seconds;) {
        // Time is added before drawing, so the last pass always shows a full bar and 100%.
        elapsed += Time::Delta();
        filler_.fillAmount = Clamp01(elapsed / seconds);
        percentage_.text = fmt::format("{}%", static_cast<int>(filler_.fillAmount * 100.0f));
        co_await NextFrame();
    }
    // What start-up left for later frames goes on beneath the bar, which never ends before it.
    while (audio::IsDecoding()) co_await NextFrame();
}

Task<> Gamepreload::ShowStartUpAd() {
    AdsManager& ads = *AdsManager::Current();
    return prefs::kStartsWithInterstitial.Get() ? ads.ShowInterstitialAd() : ads.ShowAppOpenAd();
}

Task<> Gamepreload::StartGameNow() {
    co_await WaitSeconds(1.0f);
    co_await scene::Load(kNextSceneIndex);
}

void LoginLightEffect::Update() {
    timer_ += Time::Delta();
    if (timer_ >= kSweepPeriod) timer_ = 0.0f;

    // With a parent 400 wide and a beam of 100 this is 250: a centred beam starts at -250, its
    // right edge just touching the parent's left one at -200.
    const float reach = (beam_.Parent()->sizeDelta.x + beam_.sizeDelta.x) / 2.0f;
    beam_.anchoredPosition.x = Lerp(-reach, reach, timer_ / kSweepLength);
    // Cancels the beam's offset, so a logo that moves along with the beam stays still.
    for (RectTransform& litLogo : litLogos_) litLogo.anchoredPosition.x = -beam_.anchoredPosition.x;
}

Task<> LoginAnimation::Play() {
    Playsplash();
    CanvasGroup& group = *Owner().Get<CanvasGroup>();
    for (float elapsed = 0.0f; elapsed < kEntranceLength;) {
        elapsed += Time::Delta();
        // Falls from 1 to 0, quickly at first in its powers. Halfway it is 0.5, which gives an
        // alpha of 0.75 and a scale of about 1.04; at the end both are exactly 1.
        const float remaining = 1.0f - Clamp01(elapsed / kEntranceLength);
        group.alpha = 1.0f - remaining * remaining;
        GetRect().scale = Vec2(1.0f + 0.35f * remaining * remaining * remaining);
        co_await NextFrame();
    }
    ActiveLightEffect();
}

void LoginAnimation::ActiveLightEffect() const {
    mask_.SetEnabled(true);
    lightEffect_.Owner().SetActive(true);
}

}  // namespace korvel::frontend
