#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

// The game's one look, after a television sports package: a dark base, one accent, bold condensed capitals. What can
// be pressed is a rounded box; what only informs may lean. Every builder adds one object under `parent`.
namespace korvel::content::theme {

inline constexpr Color kNight = Rgb(0x070D1A);    ///< The deepest background, and type on the accent or on white.
inline constexpr Color kSurface = Rgb(0x111C33);  ///< Cards and overlays.
inline constexpr Color kRaised = Rgb(0x22345A);   ///< Controls and rows on a card.
inline constexpr Color kLine = Rgb(0xFFFFFF, 0.10f);
inline constexpr Color kInk = Rgb(0xF4F7FC);
inline constexpr Color kMuted = Rgb(0x9AABC9);
inline constexpr Color kAccent = Rgb(0xC9F73A);
inline constexpr Color kDanger = Rgb(0xFF5A5F);

inline constexpr float kRadius = 10.0f;
/// From the screen's edge to what stands on it.
inline constexpr float kMargin = 32.0f;
/// The least height of a control: a thumb on a phone.
inline constexpr float kControlHeight = 64.0f;
/// The top right corner that the banner ad may take. No control goes there.
inline constexpr Vec2 kBannerArea{420.0f, 84.0f};

inline constexpr TextStyle kHero{.font = Font::BoldItalic, .size = 64, .color = kInk, .upperCase = true};
inline constexpr TextStyle kTitle{.font = Font::BoldItalic, .size = 42, .color = kInk, .upperCase = true};
inline constexpr TextStyle kHeading{
    .font = Font::Bold, .size = 26, .color = kInk, .upperCase = true, .tracking = 0.02f};
inline constexpr TextStyle kBody{.font = Font::Medium, .size = 22, .color = kInk};
inline constexpr TextStyle kParagraph{.font = Font::Regular, .size = 24, .color = kMuted, .wrap = true};
inline constexpr TextStyle kCaption{
    .font = Font::Bold, .size = 17, .color = kMuted, .upperCase = true, .tracking = 0.1f};

/// A style with something changed: `Styled(kBody).Left().In(kAccent).Size(30)`.
struct Styled : TextStyle {
    explicit Styled(const TextStyle& base) : TextStyle(base) {}

    Styled& Aligned(Vec2 anchor);
    Styled& Left() { return Aligned(anchor::kLeft); }
    Styled& Right() { return Aligned(anchor::kRight); }
    Styled& In(Color ink);
    Styled& Size(float units);
    /// Without the capitals, for a name or a choice that reads differently in them ("SemiPro").
    Styled& AsWritten();
};

/// The canvases' sort orders, back to front.
namespace order {
inline constexpr int kPlayerLabels = 0, kCameraCut = 5, kTouchControls = 10, kMatchOverlays = 20, kPointer = 25;
inline constexpr int kMenus = 30, kBannerAd = 40, kLoading = 50, kError = 60, kFullScreenAd = 70, kCursor = 80;
}  // namespace order

/// Where an object goes in its parent; see `RectTransform` for the four kinds.
using Spot = std::function<void(RectTransform&)>;
Spot At(Vec2 anchor, Vec2 offset, Vec2 size);
Spot Fill(Insets insets = {});
Spot Between(Vec2 min, Vec2 max, Insets insets = {});
Spot Along(Vec2 edge, float thickness, float margin = 0.0f);
/// Centred; or, in a row or column, next in line, where 0 means "what there is".
Spot Sized(float width, float height);

RectTransform& NewCanvas(Object& parent, std::string name, int order);
RectTransform& Group(RectTransform& parent, std::string name, const Spot& spot = Fill());
RectTransform& Row(RectTransform& parent, const Spot& spot, float spacing, Vec2 alignment = anchor::kCenter);
RectTransform& Column(RectTransform& parent, const Spot& spot, float spacing, Vec2 alignment = anchor::kTop);

Image& Box(RectTransform& parent, const Spot& spot, Color color, float radius = 0.0f);
/// A box that leans like the italic type.
Image& Slab(RectTransform& parent, const Spot& spot, Color color);
RectTransform& Card(RectTransform& parent, const Spot& spot);
Text& Label(RectTransform& parent, const Spot& spot, std::string text, const TextStyle& style = kBody);
/// `name` is a file of Pictures/Icons, without its extension.
std::string IconPath(std::string_view name);
Icon& Symbol(RectTransform& parent, const Spot& spot, std::string_view name, Color color = kInk);
/// Keeps the shape of its texture or material, which may be given later.
Image& Picture(RectTransform& parent, const Spot& spot, std::string_view assetPath = {});

/// The floodlit stadium, cropped to cover a screen of any shape. It stops pointers.
void Backdrop(RectTransform& parent);
/// Dims the backdrop behind a page of cards.
void PageShade(RectTransform& parent);
/// Darkens what is behind a dialog, and stops pointers.
RectTransform& Scrim(RectTransform& parent, float opacity = 0.75f);
/// A screen's name in its top left corner, under a smaller line. Returns the name's label.
Text& ScreenTitle(RectTransform& parent, std::string title, std::string kicker);

}  // namespace korvel::content::theme
