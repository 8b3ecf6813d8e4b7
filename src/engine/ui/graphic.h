#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/ui/rect_transform.h"

namespace korvel {

class Material;
class Painter;
class Texture;

/// Something drawn in its object's rectangle. An object may carry several, drawn in the order they were added and
/// before its children.
class Graphic : public UiComponent {
public:
    Color color = kWhite;
    /// Whether pointers stop here. Off by default: turn it on for the face of a control and for a backdrop.
    bool raycastTarget = false;

    virtual void Paint(Painter& painter) const = 0;

protected:
    Graphic();
};

/// A box that is crisp at any size, plain or filled with a picture, a render texture or a material.
class Image : public Graphic {
public:
    enum class Direction { Right, Left, Up, Down };

    struct Border {
        float width = 0.0f;  ///< Inward from the edge.
        Color color = kWhite;
    };
    struct Shadow {
        float blur = 0.0f;
        Color color = Rgb(0x000000, 0.4f);
        Vec2 offset{0.0f};
    };

    explicit Image(Color tint = kWhite) { color = tint; }

    std::shared_ptr<Texture> texture;
    /// Draws the box with that material's shader instead.
    std::shared_ptr<Material> material;
    /// Shrinks the box to the shape of the texture, or to a square for a material.
    bool preserveAspect = false;

    /// Of the corners; anything over half the shorter side gives a pill or a disc.
    float radius = 0.0f;
    /// How far the top edge stands to the right of the bottom edge. The box leans about its centre.
    float slant = 0.0f;
    /// When set, `color` blends into this one along `gradientDirection`.
    std::optional<Color> gradientTo;
    Direction gradientDirection = Direction::Down;
    Border border;
    Shadow shadow;

    /// The share of the box that is drawn, growing along `fillDirection`.
    float fillAmount = 1.0f;
    Direction fillDirection = Direction::Right;

    void Paint(Painter& painter) const override;
};

/// Every few seconds, gives back the driver's copies of the pictures that no active image has shown since the look
/// before, to be read again from their files when one shows them: the menus' pictures wait out a match taking no room
/// on the graphics card.
void ReleaseHiddenPictures();

/// A square SVG file, rasterised at the size it has on the screen, centred in the rectangle and tinted by `color`.
class Icon : public Graphic {
public:
    explicit Icon(std::string assetPath, Color tint = kWhite) : path(std::move(assetPath)) { color = tint; }

    std::string path;

    void Paint(Painter& painter) const override;
};

}  // namespace korvel
