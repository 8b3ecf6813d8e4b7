/*
 * Builds the interface's basic pieces in one style. A Spot is a stored placement that does nothing
 * until Group creates an object and applies it. Nearly every other builder goes through Group and
 * then adds its component, so the rectangle is already placed when the component arrives. Larger
 * pieces such as the backdrop, scrim and screen title are put together from the smaller ones.
 */
#include "content/theme/theme.h"

#include "engine/render/texture.h"
#include "presentation/graphics/cameras.h"

namespace korvel::content::theme {
namespace {

/// Sideways per unit of height; the italic type's own slope.
constexpr float kLean = 0.21f;

/// Keeps a 16:9 picture just large enough to cover the screen.
class CoverScreen : public UiComponent {
    void OnPreDraw() override {
        // The larger of the two ratios scales both sides, so the picture keeps its shape and the
        // surplus is cut off. On a canvas 1.5 times the reference width but of the same height,
        // both grow by 1.5. Doing it before drawing lets the picture follow a change of screen
        // size.
        const Vec2 growth = Canvas::Size() / Canvas::kReferenceSize;
        GetRect().sizeDelta = Canvas::kReferenceSize * std::max(growth.x, growth.y);
    }
};

}  // namespace

// Like the setters below, it changes this copy and returns it for chaining; the shared style
// constants stay untouched. Left and Right also end up here, so the last of them wins.
Styled& Styled::Aligned(Vec2 anchor) {
    alignment = anchor;
    return *this;
}

Styled& Styled::In(Color ink) {
    color = ink;
    return *this;
}

Styled& Styled::Size(float units) {
    size = units;
    return *this;
}

Styled& Styled::AsWritten() {
    upperCase = false;
    return *this;
}

// The lambda copies its arguments, here and in the other placements, so a Spot can be kept and
// used after the call.
Spot At(Vec2 anchor, Vec2 offset, Vec2 size) {
    return [=](RectTransform& rect) { rect.Place(anchor, offset, size); };
}

Spot Fill(Insets insets) { return Between(anchor::kBottomLeft, anchor::kTopRight, insets); }

Spot Between(Vec2 min, Vec2 max, Insets insets) {
    return [=](RectTransform& rect) { rect.Span(min, max, insets); };
}

Spot Along(Vec2 edge, float thickness, float margin) {
    return [=](RectTransform& rect) { rect.Dock(edge, thickness, margin); };
}

Spot Sized(float width, float height) { return At(anchor::kCenter, {0, 0}, {width, height}); }

RectTransform& NewCanvas(Object& parent, std::string name, int order) {
    Canvas& canvas = parent.AddChild(std::move(name)).Add<Canvas>(order);
    canvas.Owner().Add<presentation::UICanvas>();
    return canvas.GetRect();
}

// The spot is called straight away and must hold a function; an empty one throws
// std::bad_function_call.
RectTransform& Group(RectTransform& parent, std::string name, const Spot& spot) {
    RectTransform& rect = parent.AddChild(std::move(name));
    spot(rect);
    return rect;
}

RectTransform& Row(RectTransform& parent, const Spot& spot, float spacing, Vec2 alignment) {
    return Group(parent, "Row", spot).Add<Layout>(Layout::Flow::Row, spacing, alignment).GetRect();
}

RectTransform& Column(RectTransform& parent, const Spot& spot, float spacing, Vec2 alignment) {
    return Group(parent, "Column", spot).Add<Layout>(Layout::Flow::Column, spacing, alignment).GetRect();
}

Image& Box(RectTransform& parent, const Spot& spot, Color color, float radius) {
    Image& box = Group(parent, "Box", spot).Add<Image>(color);
    box.radius = radius;
    return box;
}

Image& Slab(RectTransform& parent, const Spot& spot, Color color) {
    Image& slab = Box(parent, spot, color);
    // The slant is a width, worked out once from the height that the spot has just given: 100
    // units high leans by 21. Giving the slab another height later calls for a new slant.
    slab.slant = slab.GetRect().Size().y * kLean;
    return slab;
}

RectTransform& Card(RectTransform& parent, const Spot& spot) {
    Image& card = Group(parent, "Card", spot).Add<Image>(Rgb(0x182746));
    card.gradientTo = Rgb(0x0E182D);
    card.radius = kRadius;
    card.border = {1, kLine};
    card.shadow = {.blur = 14, .offset = {0, -6}};
    return card.GetRect();
}

Text& Label(RectTransform& parent, const Spot& spot, std::string text, const TextStyle& style) {
    return Group(parent, "Label", spot).Add<Text>(std::move(text), style);
}

std::string IconPath(std::string_view name) { return "Pictures/Icons/" + std::string(name) + ".svg"; }

Icon& Symbol(RectTransform& parent, const Spot& spot, std::string_view name, Color color) {
    return Group(parent, "Icon", spot).Add<Icon>(IconPath(name), color);
}

Image& Picture(RectTransform& parent, const Spot& spot, std::string_view assetPath) {
    Image& picture = Group(parent, "Picture", spot).Add<Image>();
    picture.preserveAspect = true;
    // Without a path the texture stays unset, for the caller to fill in.
    if (!assetPath.empty()) picture.texture = Texture::Load(assetPath);
    return picture;
}

void Backdrop(RectTransform& parent) {
    RectTransform& backdrop = Group(parent, "Backdrop");
    // A clear image over the whole parent catches the pointers, so this doesn't depend on the
    // picture, whose size changes with the screen.
    backdrop.Add<Image>(kClear).raycastTarget = true;
    Image& picture = Box(backdrop, At(anchor::kCenter, {0, 0}, Canvas::kReferenceSize), kWhite);
    picture.texture = Texture::Load("Pictures/Menu/Stadium.jpg", {.hasMipmaps = false});
    picture.Owner().Add<CoverScreen>();
}

void PageShade(RectTransform& parent) {
    // Being a scrim, the shade also stops pointers, so what must be pressed has to be added after
    // it. Its opacity goes from 0.86 to 0.62 across the gradient.
    Scrim(parent, 0.86f).Owner().Get<Image>()->gradientTo = WithAlpha(kNight, 0.62f);
}

RectTransform& Scrim(RectTransform& parent, float opacity) {
    Image& scrim = Group(parent, "Scrim").Add<Image>(WithAlpha(kNight, opacity));
    scrim.raycastTarget = true;
    return scrim.GetRect();
}

// Both labels fill the same 58-unit-high heading and are kept apart by their alignment alone, the
// kicker at the top and the title at the bottom. A taller type size in either would bring them
// together.
Text& ScreenTitle(RectTransform& parent, std::string title, std::string kicker) {
    RectTransform& heading = Group(parent, "Title", At(anchor::kTopLeft, {kMargin, -24}, {640, 58}));
    Slab(heading, Along(anchor::kLeft, 8, 6), kAccent);
    Label(heading, Fill({.left = 34, .top = 1}), std::move(kicker),
          Styled(kCaption).Aligned(anchor::kTopLeft).In(kAccent));
    return Label(heading, Fill({.left = 26, .bottom = 2}), std::move(title),
                 Styled(kTitle).Aligned(anchor::kBottomLeft));
}

}  // namespace korvel::content::theme
