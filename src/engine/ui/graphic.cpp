/*
 * Turns images and icons into triangles and sprites for the overlay. An image works out its
 * rectangle, cut to the filled part and snapped to pixels when upright, then lays shadow, face and
 * border over one another. Each of these builds a mesh of nested contours, added from the inside
 * outwards, and submits it. Apart from the painting, a periodic sweep over the world's components
 * frees the uploads of pictures that stay hidden.
 */
#include "engine/ui/graphic.h"

#include <array>
#include <unordered_set>

#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "engine/ui/painter.h"

namespace korvel {
namespace {

int AxisOf(Image::Direction direction) {
    return direction == Image::Direction::Right || direction == Image::Direction::Left ? 0 : 1;
}

bool IsReversed(Image::Direction direction) {
    return direction == Image::Direction::Left || direction == Image::Direction::Down;
}

/// The pictures that were hidden at the last look.
struct HiddenPictures {
    double nextLook = 0.0;
    // Weak, so that being listed here does not keep a texture alive.
    std::vector<std::weak_ptr<Texture>> pictures;
};

struct PlainMaterial : Material {
    PlainMaterial() : Material("Shaders/OverlayPlain.glsl") {}
};

/// The triangles of a rounded, leaning box, made of contours at any distance from its edge. Edges are smoothed by
/// fading over one pixel between two contours, which costs the fragment shader nothing.
class BoxMesh {
public:
    // The lean is a shift per unit of height: a slant of 10 on a box 50 high gives 0.2, moving the
    // top edge 5 to the right and the bottom 5 to the left. The height may not be zero, which
    // `Image::Paint` ensures. `reach` is the farthest contour outside the edge, so that the widest
    // arc gets enough points.
    BoxMesh(const Painter& painter, Rect box, float radius, float slant, float reach)
        : painter_(painter),
          box_(box),
          radius_(std::min({radius, box.Size().x / 2, box.Size().y / 2})),
          lean_(slant / box.Size().y) {
        const float arcPixels = (radius_ + reach) * painter.PixelsPerUnit();
        // All contours of a mesh have the same number of points, so that they can be joined one to
        // one. An arc of 16 pixels gets 2 + 5 = 7 points per corner, and one under a pixel becomes
        // a single sharp point.
        cornerPoints_ = arcPixels < 1.0f ? 1 : 2 + static_cast<int>(std::sqrt(arcPixels) * 1.4f);
    }

    /// Adds a contour `distance` outside the edge and fills the band back to the one before. `shade` gives the
    /// texture point and colour of a local point.
    template <class Shade>
    void AddContour(float distance, Shade&& shade) {
        // Held at zero, so a contour deeper than the box collapses onto its middle instead of
        // turning inside out.
        const Vec2 half = glm::max(box_.Size() * 0.5f + distance, 0.0f);
        const float radius = cornerPoints_ == 1 ? 0.0f : std::clamp(radius_ + distance, 0.0f, std::min(half.x, half.y));
        constexpr std::array<Vec2, 4> kCorners{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
        for (int corner = 0; corner < 4; ++corner) {
            for (int i = 0; i < cornerPoints_; ++i) {
                // Each corner sweeps a quarter turn: with 3 points the first gives 0, 45 and 90
                // degrees. The inner maximum avoids dividing by zero when there is one point.
                const float angle = (corner + i / std::max(cornerPoints_ - 1.0f, 1.0f)) * kPi / 2;
                const Vec2 offset =
                    kCorners[corner] * (half - radius) + Vec2(std::cos(angle), std::sin(angle)) * radius;
                // The shade sees the point before it leans, so texture and gradient lean along
                // with the box.
                OverlayVertex vertex = shade(box_.Center() + offset);
                vertex.position = painter_.placement.ToScreen(box_.Center() + offset + Vec2(offset.y * lean_, 0.0f));
                vertex.color = painter_.Faded(vertex.color);
                vertices_.push_back(vertex);
            }
        }
        if (vertices_.size() > ContourPoints()) JoinLastContours();
    }

    /// Fills the first contour: a fan in each corner and one quad between them.
    void FillInside() {
        const std::uint32_t step = cornerPoints_;
        indices_.insert(indices_.end(), {0, step, 2 * step, 0, 2 * step, 3 * step});
        for (std::uint32_t i = 0; i < ContourPoints(); ++i) {
            // With 3 points per corner, the first fan is (0, 1, 2) and (0, 2, 3), its last
            // triangle reaching the next corner's first point. The remainder wraps the last corner
            // round to point 0.
            if (i % step != 0) indices_.insert(indices_.end(), {i - i % step, i, (i + 1) % ContourPoints()});
        }
    }

    void Submit(const Material* material, Texture* texture) const {
        painter_.overlay.AddTriangles({material, texture, painter_.scissor}, vertices_, indices_);
    }

    /// Small boxes share the glyphs' batch. For a large one, a draw call costs less than reading white from the atlas.
    void SubmitPlain() const {
        constexpr float kLargeArea = 200.0f * 200.0f;
        const Vec2 pixels = box_.Size() * painter_.PixelsPerUnit();
        // Measured in screen pixels: 300 by 100 is 30000, under the limit of 40000, and goes with
        // the glyphs.
        if (pixels.x * pixels.y < kLargeArea) return Submit(nullptr, &Atlas::Get().Page());
        Submit(&RunState<PlainMaterial>(), nullptr);
    }

private:
    std::uint32_t ContourPoints() const { return 4 * cornerPoints_; }

    void JoinLastContours() {
        const std::uint32_t count = ContourPoints();
        const std::uint32_t outer = static_cast<std::uint32_t>(vertices_.size()) - count;
        const std::uint32_t inner = outer - count;
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint32_t next = (i + 1) % count;
            indices_.insert(indices_.end(),
                            {inner + i, outer + i, outer + next, inner + i, outer + next, inner + next});
        }
    }

    const Painter& painter_;
    Rect box_;
    float radius_;
    float lean_;
    int cornerPoints_;
    std::vector<OverlayVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

auto Plain(Color color, float opacity) {
    return [=](Vec2) { return OverlayVertex{{}, Atlas::kWhiteUv, WithAlpha(color, color.a * opacity)}; };
}

Rect FitAspect(Rect box, Vec2 shape) {
    // Only the ratio of `shape` matters: 1 by 1 in a box of 200 by 100 gives the lesser fit, 100,
    // and so a centred square of 100.
    const Vec2 fit = box.Size() / shape;
    const Vec2 half = shape * std::min(fit.x, fit.y) * 0.5f;
    return {box.Center() - half, box.Center() + half};
}

Rect FilledPart(Rect box, float amount, Image::Direction direction) {
    const int axis = AxisOf(direction);
    // The part cut off lies at the end that fills last. A box from 0 to 200 filled to 0.25 keeps 0
    // to 50 towards the right, and 150 to 200 towards the left.
    const float empty = box.Size()[axis] * (1.0f - Clamp01(amount));
    if (IsReversed(direction)) {
        box.min[axis] += empty;
    } else {
        box.max[axis] -= empty;
    }
    return box;
}

/// Moves the edges to whole pixels, without losing a hairline.
Rect SnapToPixels(Rect box, const Placement& placement) {
    const Vec2 min = glm::round(placement.ToScreen(box.min));
    // An edge pair at 10.2 and 10.4 would round to the same pixel. The lower bound of one pixel
    // makes it 10 to 11.
    const Vec2 max = glm::max(glm::round(placement.ToScreen(box.max)), min + 1.0f);
    return {placement.ToLocal(min), placement.ToLocal(max)};
}

void PaintShadow(const Image& image, const Painter& painter, Rect box) {
    const auto& [blur, color, offset] = image.shadow;
    BoxMesh mesh(painter, {box.min + offset, box.max + offset}, image.radius, image.slant, blur);
    // Opacity falls from full at `blur` inside the edge, through half on it, to nothing at `blur`
    // outside, steepest in the middle.
    for (const auto& [distance, opacity] :
         {std::pair{-1.0f, 1.0f}, {-0.5f, 0.85f}, {0.0f, 0.5f}, {0.5f, 0.15f}, {1.0f, 0.0f}}) {
        mesh.AddContour(distance * blur, Plain(color, opacity));
    }
    // The unfilled hole is the shadow's box shrunk by `blur`. Moved by no more than that, it stays
    // under the face: with a blur of 8 and an offset of 6, at least 2 units remain. A more
    // transparent face would let the hole show.
    const bool isInsideHidden = image.color.a > 0.85f && Length(offset) <= blur;
    if (!isInsideHidden) mesh.FillInside();
    mesh.SubmitPlain();
}

/// `picture` is the box as it would be when full, which the texture and the gradient span.
void PaintFace(const Image& image, const Painter& painter, Rect box, Rect picture) {
    const bool isPlain = !image.texture && !image.material;
    const auto shade = [&](float opacity) {
        return [&, opacity](Vec2 point) {
            const Vec2 share = glm::clamp((point - picture.min) / picture.Size(), 0.0f, 1.0f);
            const float along = share[AxisOf(image.gradientDirection)];
            const Color color = Lerp(image.color, image.gradientTo.value_or(image.color),
                                     IsReversed(image.gradientDirection) ? 1.0f - along : along);
            return OverlayVertex{
                {}, isPlain ? Atlas::kWhiteUv : Vec2(share.x, 1.0f - share.y), WithAlpha(color, color.a * opacity)};
        };
    };

    // Such a box has its edges on whole pixels already, and a fringe would only blur them. Others
    // fade from half a pixel inside the edge to half a pixel outside.
    const bool liesOnPixels = painter.IsUpright() && image.radius == 0.0f && image.slant == 0.0f;
    const float fringe = liesOnPixels ? 0.0f : 0.5f / painter.PixelsPerUnit();
    BoxMesh mesh(painter, box, image.radius, image.slant, 0.0f);
    mesh.AddContour(-fringe, shade(1.0f));
    mesh.FillInside();
    if (!liesOnPixels) mesh.AddContour(fringe, shade(0.0f));
    if (isPlain) return mesh.SubmitPlain();
    mesh.Submit(image.material.get(), image.texture.get());
}

void PaintBorder(const Image& image, const Painter& painter, Rect box) {
    const float pixel = 1.0f / painter.PixelsPerUnit();
    // Whole pixels, and at least one: 0.3 units at 2 pixels per unit is 0.6 pixels, becomes 1 and
    // is drawn 0.5 units wide.
    const float width = std::max(std::round(image.border.width / pixel), 1.0f) * pixel;
    BoxMesh mesh(painter, box, image.radius, image.slant, 0.0f);
    // The border lies within the box, faded over one pixel on either side. At a width of one pixel
    // the two middle contours coincide. The inside is left unfilled, so the face stays visible.
    mesh.AddContour(-width - pixel / 2, Plain(image.border.color, 0.0f));
    mesh.AddContour(-width + pixel / 2, Plain(image.border.color, 1.0f));
    mesh.AddContour(-pixel / 2, Plain(image.border.color, 1.0f));
    mesh.AddContour(pixel / 2, Plain(image.border.color, 0.0f));
    mesh.SubmitPlain();
}

}  // namespace

// Registers with its rectangle, whose list of graphics the pointer probe searches for raycast
// targets.
Graphic::Graphic() { GetRect().graphics_.push_back(this); }

void Image::Paint(Painter& painter) const {
    Rect picture = painter.placement.local;
    if (preserveAspect) picture = FitAspect(picture, texture ? Vec2(texture->Size()) : Vec2(1.0f));
    Rect box = FilledPart(picture, fillAmount, fillDirection);
    // Written as a negation so that a size that is not a number leaves here too, as does a fill of
    // 0.
    if (!(box.Size().x > 0.0f && box.Size().y > 0.0f)) return;
    if (painter.IsUpright()) {
        // Snapped after the filling, so that the moving edge of a bar also falls on a whole pixel.
        box = SnapToPixels(box, painter.placement);
        picture = SnapToPixels(picture, painter.placement);
    }

    if (shadow.blur > 0.0f) PaintShadow(*this, painter, box);
    if (color.a > 0.0f || gradientTo) PaintFace(*this, painter, box, picture);
    if (border.width > 0.0f) PaintBorder(*this, painter, box);
}

void Icon::Paint(Painter& painter) const {
    const Vec2 size = painter.placement.local.Size();
    const int pixels = RoundToInt(std::min(size.x, size.y) * painter.RasterScale());
    if (pixels < 1 || path.empty()) return;
    const Vec2 center = painter.placement.ToScreen(painter.placement.local.Center());
    painter.DrawSprite(Atlas::Get().Icon(path, pixels), painter.IsUpright() ? glm::round(center) : center, color);
}

void ReleaseHiddenPictures() {
    // Two looks apart, so that a picture that goes from one page to the next is not read again in between.
    constexpr double kSecondsBetweenLooks = 2.0;
    HiddenPictures& hidden = RunState<HiddenPictures>();
    if (Time::Real() < hidden.nextLook) return;
    hidden.nextLook = Time::Real() + kSecondsBetweenLooks;

    std::unordered_set<const Texture*> shown;
    std::vector<std::weak_ptr<Texture>> unseen;
    for (const Component* component : World::Get().Components()) {
        const auto* image = dynamic_cast<const Image*>(component);
        if (image == nullptr || !image->texture) continue;
        if (image->IsActiveAndEnabled())
            shown.insert(image->texture.get());
        else
            unseen.push_back(image->texture);
    }
    for (const std::weak_ptr<Texture>& picture : hidden.pictures) {
        // Released only if it was hidden at the last look and is not shown now. A picture hidden
        // just before one look is therefore kept until the next, at least 2 seconds later, and one
        // shown again by then is spared.
        const std::shared_ptr<Texture> texture = picture.lock();
        if (texture && !shown.contains(texture.get())) texture->ReleaseUpload();
    }
    // Waits until the loop has ended, because one texture may serve several images, and the
    // visible one may come after the hidden one.
    std::erase_if(unseen, [&](const std::weak_ptr<Texture>& picture) { return shown.contains(picture.lock().get()); });
    hidden.pictures = std::move(unseen);
}

}  // namespace korvel
