#include "content/frontend/menu_parts.h"
#include "frontend/ads/ads_manager.h"
#include "frontend/ads/local_ads.h"
#include "frontend/home/my_audio_manager.h"
#include "frontend/preload/preload.h"
#include "ui/navigation/gamepad_click.h"
#include "ui/widgets/interactive_element.h"

namespace korvel::content::menu {
namespace {

AudioClipPtr Clip(std::string_view name) { return AudioClip::Load(fmt::format("Sounds/Frontend/{}.ogg", name)); }

AudioSource& Music(Object& parent, const std::string& name) {
    AudioSource& source = parent.AddChild(name).Add<AudioSource>();
    source.clip = AudioClip::Stream(fmt::format("Sounds/Frontend/{}.ogg", name));
    source.loop = source.playOnEnable = true;
    source.Owner().SetActive(false);
    return source;
}

void BuildAudioService(Object& root) {
    auto& audio = root.Add<MyAudioManager>();
    audio.MainAudiosource = &root.Add<AudioSource>();
    audio.MenuMusic = &Music(root, "menu_music");
    audio.GameplayMusic = &Music(root, "match_crowd");
    audio.Nextbtnclip = Clip("click");
    audio.Unlockclip = Clip("unlock");
    audio.FoulThrowClip = Clip("throw_in");
    audio.FoulGoalKickClip = Clip("goal_kick");
    audio.Goalclip.clips = {Clip("goal_1"), Clip("goal_2")};
    audio.KeeperSavesTheBallclip.clips = {Clip("save_1"), Clip("save_2"), Clip("save_3")};
    audio.LongPassClip.clips = {Clip("long_pass_1"), Clip("long_pass_2"), Clip("long_pass_3")};
}

void BuildBanner(RectTransform& canvas, AdsManager& ads, LocalAdScreens& screens) {
    Image& frame = Box(canvas, At(Anchor::kTopRight, {-kMargin, -18}, {328, 58}), kNight, 6);
    frame.border = {1, kLine};
    RectTransform& banner = Group(canvas, "Banner", At(Anchor::kTopRight, {-kMargin - 4, -22}, {320, 50}));
    Label(Box(banner, At(Anchor::kLeft, {10, 0}, {84, 28}), kRaised, 4).GetRect(), Fill(), "Test ad",
          Styled(kCaption).Size(15).In(kInk));
    Label(banner, Fill({.left = 106}), "A banner would stand here", Styled(kBody).Size(18).Left().In(kMuted));

    ads.BannerAdCanvas = &frame.Owner();
    screens.banner = &banner.Owner();
    ads.BannerAdCanvas->SetActive(false);
    screens.banner->SetActive(false);
}

void BuildConsentForm(RectTransform& canvas, LocalAdScreens& screens) {
    const Dialog form = NewDialog(canvas, "Consent", "Your privacy", {1120, 212}, Depth::kConsent);
    // Along the bottom, to leave a new player the sight of the splash.
    form.body.Parent()->Place(Anchor::kBottom, {0, 24}, form.body.Parent()->sizeDelta);
    form.root.Find("Scrim")->Get<Image>()->color.a = 0.25f;
    Label(form.body, Fill({.top = -8, .right = 400}),
          "May ads be chosen to suit your interests? This build shows only test ads and sends nothing anywhere, "
          "whichever you answer. Your answer is kept on this device.",
          Styled(kParagraph).Aligned(Anchor::kTopLeft));
    RectTransform& answers = Row(form.body, At(Anchor::kBottomRight, {0, 0}, {372, kControlHeight}), 12);
    StartCursorOn(form.root,
                  Button(answers, "Decline", Sized(0, 0), {"Decline"}, [&screens] { screens.AnswerConsent(false); }));
    Button(answers, "Accept", Sized(0, 0), {"Accept"}, [&screens] { screens.AnswerConsent(true); });
    screens.consentForm = &form.root;
}

/// It has no control, but takes the pointer and the snap cursor from the screen beneath.
Object& BuildLeadIn(RectTransform& canvas) {
    RectTransform& leadIn = Overlay(canvas, "Ad Lead-in", Depth::kAdLeadIn);
    Scrim(leadIn, 0.8f);
    RectTransform& card = Card(leadIn, Sized(340, 96));
    Symbol(card, At(Anchor::kLeft, {36, 0}, {40, 40}), "video", kAccent);
    Label(card, Fill({.left = 96}), "Ad starting...", Styled(kHeading).Left());
    return leadIn.Owner();
}

void BuildAdCard(RectTransform& canvas, LocalAdScreens& screens) {
    RectTransform& ad = Overlay(canvas, "Ad", Depth::kAd);
    RectTransform& backdrop = Scrim(ad, 1.0f);
    RectTransform& card = Card(ad, Sized(560, 380));
    Symbol(card, At(Anchor::kTop, {0, -40}, {64, 64}), "video", kMuted);
    Label(card, At(Anchor::kTop, {0, -116}, {480, 56}), "Test ad", kTitle);
    Label(card, At(Anchor::kTop, {0, -178}, {480, 32}), "An ad network would fill this screen.", kParagraph);
    screens.cardCaption = &Label(card, At(Anchor::kTop, {0, -222}, {480, 24}), "", Styled(kCaption).Size(14));

    const auto close = [&screens] { screens.CloseCard(); };
    auto& button = Button(card, "Close Ad", At(Anchor::kBottom, {0, kMargin}, {260, kControlHeight}),
                          {"Continue", "", Emphasis::Primary}, close);
    StartCursorOn(ad.Owner(), button);
    ClickOnCancel(button);
    // Enter closes it even while the snap cursor is off.
    button.Owner().Add<ui::GamepadClick>("Submit");

    auto& anywhere = backdrop.Add<ui::InteractiveUIElement>();
    anywhere.onClick.Connect(screens, close);
    screens.card = &ad.Owner();
}

void BuildAdService(Object& root) {
    auto& ads = root.Add<AdsManager>();
    auto& screens = root.Add<LocalAdScreens>();
    root.Add<GDPRScript>();
    BuildBanner(NewCanvas(root, "Banner Ad", Order::kBannerAd), ads, screens);

    RectTransform& canvas = NewCanvas(root, "Full-screen Ads", Order::kFullScreenAd);
    BuildConsentForm(canvas, screens);
    ads.loadingADCanvas = &BuildLeadIn(canvas);
    BuildAdCard(canvas, screens);
}

void BuildLogo(RectTransform& canvas) {
    constexpr Vec2 kSize{832, 260};
    constexpr float kBeamWidth = 150;
    RectTransform& logo = Picture(canvas, At(Anchor::kCenter, {0, 40}, kSize), "Pictures/Menu/Logo.png").GetRect();
    logo.Add<CanvasGroup>().alpha = 0.0f;
    logo.Add<AudioSource>().clip = Clip("splash");

    auto& animation = logo.Add<LoginAnimation>();
    RectTransform& beam = Group(logo, "Light", Sized(kBeamWidth, kSize.y));
    beam.Owner().SetActive(false);
    animation.mask = &beam.Add<Mask>();
    animation.lightEffect = &beam.Add<LoginLightEffect>();
    animation.lightEffect->beam = &beam;
    // Faint copies through ever narrower windows add up to a beam with soft edges.
    for (float width = kBeamWidth; width > 0; width -= 25) {
        RectTransform& window = Group(beam, "Window", Sized(width, kSize.y)).Add<Mask>().GetRect();
        Image& lit = Picture(window, Sized(kSize.x, kSize.y), "Pictures/Menu/LogoLit.png");
        lit.color.a = 0.22f;
        animation.lightEffect->litLogos.push_back(&lit.GetRect());
    }
}

}  // namespace

void BuildPreloadScene() {
    BuildAudioService(Object::Create("Front-end Audio"));
    BuildAdService(Object::Create("Ads"));

    Object& root = Object::Create("Preload");
    RectTransform& canvas = NewCanvas(root, "Splash", Order::kMenus);
    Backdrop(canvas);
    Scrim(canvas, 0.35f).Owner().Get<Image>()->gradientTo = WithAlpha(kNight, 0.9f);
    BuildLogo(canvas);

    auto& preload = root.Add<Gamepreload>();
    RectTransform& track = Box(canvas, At(Anchor::kBottom, {0, 110}, {560, 10}), Rgb(0xFFFFFF, 0.16f), 5).GetRect();
    preload.Filler = &Box(track, Fill(), kAccent, 5);
    preload.Filler->fillAmount = 0.0f;
    Label(track, At(Anchor::kBottomLeft, {0, 20}, {200, 28}), "Warming up", Styled(kCaption).Left());
    preload.Percentage = &Label(track, At(Anchor::kBottomRight, {0, 20}, {200, 28}), "0%", Styled(kHeading).Right());
}

}  // namespace korvel::content::menu
