/*
 * Builds the scene that the program starts in: the audio service, the ad service with its test
 * screens, and the splash with its logo and progress bar. Each service gets a top object of its
 * own, apart from the splash. The builders make their objects hidden or blank where something has
 * to happen first, then pass references to the components that will show, fill or animate them.
 * Some sounds are loaded directly through Clip, while the musics and the match's clips go through
 * ArrivingSounds, which fills in their places later.
 */
#include "content/frontend/menu_parts.h"
#include "frontend/ads/ads_manager.h"
#include "frontend/ads/local_ads.h"
#include "frontend/home/arriving_sounds.h"
#include "frontend/home/my_audio_manager.h"
#include "frontend/preload/preload.h"
#include "ui/navigation/gamepad_click.h"
#include "ui/widgets/interactive_element.h"

namespace korvel::content::menu {
namespace {

// "goal_1" gives "Sounds/Frontend/goal_1.ogg".
std::string SoundPath(std::string_view name) { return fmt::format("Sounds/Frontend/{}.ogg", name); }

AudioClipPtr Clip(std::string_view name) { return AudioClip::Load(SoundPath(name)); }

// The source plays when its object is enabled, and the object starts inactive, so switching the
// object on is what starts the music. The name serves for both the object and the sound file.
AudioSource& Music(Object& parent, const std::string& name, ArrivingSounds& arriving) {
    AudioSource& source = parent.AddChild(name).Add<AudioSource>();
    source.loop = source.playOnEnable = true;
    source.Owner().SetActive(false);
    arriving.Music(SoundPath(name), source);
    return source;
}

void Clips(std::vector<AudioClipPtr>& clips, std::string_view name, int count, ArrivingSounds& arriving) {
    // ArrivingSounds is given the elements themselves and may fill them later, so the vector needs
    // its full size first. Resizing it afterwards could move the elements and leave those
    // references dangling.
    clips.resize(count);
    for (int index = 0; index < count; ++index) {
        // Files count from 1 and elements from 0: "goal" with a count of 2 puts goal_1 in element
        // 0 and goal_2 in element 1.
        arriving.Clip(SoundPath(fmt::format("{}_{}", name, index + 1)), clips[index]);
    }
}

// The musics and the match's clips may arrive after the home screen is up (see ArrivingSounds).
void BuildAudioService(Object& root) {
    auto& audio = root.Add<MyAudioManager>();
    auto& arriving = root.Add<ArrivingSounds>();
    AudioSource& main = root.Add<AudioSource>();
    AudioSource& menuMusic = Music(root, "menu_music", arriving);
    audio.Wire({main, menuMusic, Music(root, "match_crowd", arriving)});
    audio.nextbtnclip = Clip("click");
    audio.unlockclip = Clip("unlock");
    arriving.Clip(SoundPath("throw_in"), audio.foulThrowClip);
    arriving.Clip(SoundPath("goal_kick"), audio.foulGoalKickClip);
    Clips(audio.goalclip.clips, "goal", 2, arriving);
    Clips(audio.keeperSavesTheBallclip.clips, "save", 3, arriving);
    Clips(audio.longPassClip.clips, "long_pass", 3, arriving);
}

/// The banner's frame, and the stand-in for the banner itself.
struct Banner {
    // The frame goes to AdsManager and the banner to LocalAdScreens, so each is shown and hidden
    // by its own holder.
    Object& frame;
    Object& banner;
};

Banner BuildBanner(RectTransform& canvas) {
    Image& frame = Box(canvas, At(anchor::kTopRight, {-kMargin, -18}, {344, 58}), kNight, 6);
    frame.border = {1, kLine};
    // Set 4 further in than the frame and 8 smaller each way, which leaves an even rim of 4. It is
    // the frame's sibling, not its child, so that either can be up without the other.
    RectTransform& banner = Group(canvas, "Banner", At(anchor::kTopRight, {-kMargin - 4, -22}, {336, 50}));
    // Room around the words for a phone's screen, which makes them larger.
    Label(Box(banner, At(anchor::kLeft, {8, 0}, {96, 28}), kRaised, 4).GetRect(), Fill(), "Test ad",
          Styled(kCaption).Size(15).In(kInk));
    Label(banner, Fill({.left = 114}), "A banner would stand here", Styled(kBody).Size(18).Left().In(kMuted));

    frame.Owner().SetActive(false);
    banner.Owner().SetActive(false);
    return {frame.Owner(), banner.Owner()};
}

Object& BuildConsentForm(RectTransform& canvas, LocalAdScreens& screens) {
    const Dialog form = NewDialog(canvas, "Consent", "Your privacy", {1120, 212}, depth::kConsent);
    // Along the bottom, to leave a new player the sight of the splash.
    form.body.Parent()->Place(anchor::kBottom, {0, 24}, form.body.Parent()->sizeDelta);
    // Lightens the scrim that NewDialog made, which is found by its name: renaming it there would
    // break this line.
    form.root.Find("Scrim")->Get<Image>()->color.a = 0.25f;
    // The right inset of 400 clears the answers, which are 372 wide, by 28.
    Label(form.body, Fill({.top = -8, .right = 400}),
          "May ads be chosen to suit your interests? This build shows only test ads and sends nothing anywhere, "
          "whichever you answer. Your answer is kept on this device.",
          Styled(kParagraph).Aligned(anchor::kTopLeft));
    RectTransform& answers = Row(form.body, At(anchor::kBottomRight, {0, 0}, {372, kControlHeight}), 12);
    // The cursor starts on "Decline", so a hasty press doesn't give consent.
    StartCursorOn(form.root,
                  Button(answers, "Decline", Sized(0, 0), {"Decline"}, [&screens] { screens.AnswerConsent(false); }));
    Button(answers, "Accept", Sized(0, 0), {"Accept"}, [&screens] { screens.AnswerConsent(true); });
    return form.root;
}

/// It has no control, but takes the pointer and the snap cursor from the screen beneath.
Object& BuildLeadIn(RectTransform& canvas) {
    RectTransform& leadIn = Overlay(canvas, "Ad Lead-in", depth::kAdLeadIn);
    Scrim(leadIn, 0.8f);
    RectTransform& card = Card(leadIn, Sized(340, 96));
    Symbol(card, At(anchor::kLeft, {36, 0}, {40, 40}), "video", kAccent);
    Label(card, Fill({.left = 96}), "Ad starting...", Styled(kHeading).Left());
    return leadIn.Owner();
}

// The caption is left blank for LocalAdScreens to fill.
struct AdCard {
    Object& card;
    Text& caption;
};

AdCard BuildAdCard(RectTransform& canvas, LocalAdScreens& screens) {
    RectTransform& ad = Overlay(canvas, "Ad", depth::kAd);
    // Made before the card so that it lies behind it; further down it becomes a control that
    // closes the ad too.
    RectTransform& backdrop = Scrim(ad, 1.0f);
    RectTransform& card = Card(ad, Sized(560, 380));
    Symbol(card, At(anchor::kTop, {0, -40}, {64, 64}), "video", kMuted);
    Label(card, At(anchor::kTop, {0, -116}, {480, 56}), "Test ad", kTitle);
    Label(card, At(anchor::kTop, {0, -178}, {480, 32}), "An ad network would fill this screen.", kParagraph);
    Text& caption = Label(card, At(anchor::kTop, {0, -222}, {480, 24}), "", Styled(kCaption).Size(14));

    // Shared by the button and the backdrop, so every way out of the ad ends in the same
    // CloseCard.
    const auto close = [&screens] { screens.CloseCard(); };
    auto& button = Button(card, "Close Ad", At(anchor::kBottom, {0, kMargin}, {260, kControlHeight}),
                          {"Continue", "", Emphasis::Primary}, close);
    StartCursorOn(ad.Owner(), button);
    ClickOnCancel(button);
    // Enter closes it even while the snap cursor is off.
    button.Owner().Add<ui::GamepadClick>("Submit");

    auto& anywhere = backdrop.Add<ui::InteractiveUIElement>();
    anywhere.onClick.Connect(screens, close);
    return {ad.Owner(), caption};
}

// The forms take `screens` before it is wired. That works because their handlers merely keep a
// reference and run on a press, by which time Wire has been called.
void BuildAdService(Object& root) {
    auto& ads = root.Add<AdsManager>();
    auto& screens = root.Add<LocalAdScreens>();
    root.Add<GDPRScript>();
    const Banner banner = BuildBanner(NewCanvas(root, "Banner Ad", order::kBannerAd));

    // Consent form, lead-in and ad card are built in the order of their depths, 29, 30 and 31, so
    // that the later ones cover the earlier.
    RectTransform& canvas = NewCanvas(root, "Full-screen Ads", order::kFullScreenAd);
    Object& consentForm = BuildConsentForm(canvas, screens);
    ads.Wire({BuildLeadIn(canvas), banner.frame});
    const AdCard card = BuildAdCard(canvas, screens);
    screens.Wire({banner.banner, card.card, card.caption, consentForm});
}

void BuildLogo(RectTransform& canvas) {
    constexpr Vec2 kSize{832, 260};
    constexpr float kBeamWidth = 150;
    RectTransform& logo = Picture(canvas, At(anchor::kCenter, {0, 40}, kSize), "Pictures/Menu/Logo.png").GetRect();
    // Starts fully transparent, for LoginAnimation to bring in.
    logo.Add<CanvasGroup>().alpha = 0.0f;
    logo.Add<AudioSource>().clip = Clip("splash");

    RectTransform& beam = Group(logo, "Light", Sized(kBeamWidth, kSize.y));
    beam.Owner().SetActive(false);
    Mask& mask = beam.Add<Mask>();
    std::vector<std::reference_wrapper<RectTransform>> litLogos;
    // Faint copies through ever narrower windows add up to a beam with soft edges.
    for (float width = kBeamWidth; width > 0; width -= 25) {
        RectTransform& window = Group(beam, "Window", Sized(width, kSize.y)).Add<Mask>().GetRect();
        // As large as the logo itself, so that a window shows a slice of the lit picture rather
        // than a shrunken copy.
        Image& lit = Picture(window, Sized(kSize.x, kSize.y), "Pictures/Menu/LogoLit.png");
        lit.color.a = 0.22f;
        litLogos.emplace_back(lit.GetRect());
    }
    // The light effect is an argument, so it exists before the animation that takes it. The list
    // can be moved because it holds references; the pictures belong to the scene.
    logo.Add<LoginAnimation>(mask, beam.Add<LoginLightEffect>(beam, std::move(litLogos)));
}

}  // namespace

void BuildPreloadScene() {
    // Both services come before the splash, so they exist by the time Gamepreload is added.
    BuildAudioService(Object::Create("Front-end Audio"));
    BuildAdService(Object::Create("Ads"));

    Object& root = Object::Create("Preload");
    RectTransform& canvas = NewCanvas(root, "Splash", order::kMenus);
    Backdrop(canvas);
    Scrim(canvas, 0.35f).Owner().Get<Image>()->gradientTo = WithAlpha(kNight, 0.9f);
    BuildLogo(canvas);

    RectTransform& track = Box(canvas, At(anchor::kBottom, {0, 110}, {560, 10}), Rgb(0xFFFFFF, 0.16f), 5).GetRect();
    Image& bar = Box(track, Fill(), kAccent, 5);
    // Empty, to agree with the "0%" that the label starts with. Gamepreload is given both and has
    // to keep them in step.
    bar.fillAmount = 0.0f;
    Label(track, At(anchor::kBottomLeft, {0, 20}, {200, 28}), "Warming up", Styled(kCaption).Left());
    root.Add<Gamepreload>(bar,
                          Label(track, At(anchor::kBottomRight, {0, 20}, {200, 28}), "0%", Styled(kHeading).Right()));
}

}  // namespace korvel::content::menu
