/*
 * Walks each canvas's tree from the root down and records the visible texts and the areas that
 * lead to a pointer handler. Opacity, pointer blocking and the clip rectangle pass from parent to
 * child on the way. Hit areas gather per control while walking, and once the walks are over the
 * middle of each is raycast to see what a press there reaches. Rectangles stay y-up in here and
 * are flipped to the top left corner only as they enter the layout.
 */
#include "engine/ui/layout_report.h"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"

namespace korvel::layout_report {
namespace {

// A handler that is disabled or inactive does not count, so the search in `ControlOf` passes it by
// and goes on to the parent.
bool HearsPointers(const Object& object) {
    const auto& components = object.Components();
    return std::any_of(components.begin(), components.end(), [](const auto& component) {
        return dynamic_cast<const IPointerHandler*>(component.get()) != nullptr && component->IsActiveAndEnabled();
    });
}

/// The object that a press on this one goes to, as the event system finds it.
const Object* ControlOf(const Object* object) {
    while (object != nullptr && !HearsPointers(*object)) object = object->Parent();
    // Null when nothing up to the root listens; `Note` then records no control for that graphic.
    return object;
}

// Without a scissor the rectangle comes back unchanged. Merely touching counts as nothing left: 0
// to 10 clipped by 10 to 20 gives 10 to 10, hence no value.
std::optional<Rect> Clipped(const Rect& rect, const std::optional<Rect>& scissor) {
    const Rect within = scissor ? Rect{glm::max(rect.min, scissor->min), glm::min(rect.max, scissor->max)} : rect;
    if (within.min.x >= within.max.x || within.min.y >= within.max.y) return std::nullopt;
    return within;
}

Rect Union(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

/// Walks the trees as the canvases paint them and pointers hit them.
class Survey {
public:
    Layout layout{.screen = screen::Size()};

    void Canvas(const RectTransform& root) { Walk(root, root.Resolve(), {.opacity = 1.0f, .catchesPointers = true}); }

    void FinishControls() {
        for (const auto& [control, area, isCut] : areas_) {
            // The raycast needs the y-up area, so it comes before `FromTop`. Hitting a label
            // inside a button still counts, because the hit is led up to its control before the
            // comparison.
            const Object* reached = ControlOf(event_system::FingerRaycast(area.Center()));
            layout.controls.push_back(
                {control->Name(), FromTop(area), reached == control, event_system::IsHeld(*control), isCut});
        }
    }

private:
    struct Inherited {
        float opacity;
        bool catchesPointers;
        std::optional<Rect> scissor;
    };

    // The edges swap roles so that min stays below max: on a screen 720 high, 100 to 150 from the
    // bottom becomes 570 to 620 from the top.
    Rect FromTop(const Rect& rect) const {
        const float height = static_cast<float>(layout.screen.y);
        return {{rect.min.x, height - rect.max.y}, {rect.max.x, height - rect.min.y}};
    }

    // `from` is a copy, so what one branch changes never leaks to its siblings. Nested groups
    // multiply: alpha 0.5 inside 0.5 leaves 0.25.
    void Walk(const RectTransform& rect, const Placement& placement, Inherited from) {
        if (const CanvasGroup* group = rect.Group()) {
            from.opacity *= Clamp01(group->alpha);
            from.catchesPointers &= group->blocksRaycasts;
        }
        // A faded group still stops pointers, as the glow of a button does.
        if (from.opacity <= 0.0f && !from.catchesPointers) return;

        const Rect bounds = placement.ScreenBounds();
        for (const Graphic* graphic : rect.Graphics()) {
            if (graphic->IsEnabled()) Note(*graphic, bounds, placement, from);
        }
        // A mask wholly out of sight must become an empty scissor, since no scissor would mean no
        // clipping and bring its children back. It is set after the object's own graphics are
        // noted, so it limits the children alone.
        if (rect.ClipsChildren()) from.scissor = Clipped(bounds, from.scissor).value_or(Rect{bounds.min, bounds.min});

        rect.ArrangeChildren(placement);
        for (const RectTransform* child : rect.Children()) {
            if (child->Owner().IsActiveInHierarchy()) Walk(*child, child->PlaceWithin(placement), from);
        }
    }

    void Note(const Graphic& graphic, const Rect& bounds, const Placement& placement, const Inherited& from) {
        const std::optional<Rect> shown = Clipped(bounds, from.scissor);
        const auto* text = dynamic_cast<const Text*>(&graphic);
        if (shown && text != nullptr && !text->text.empty() && graphic.color.a * from.opacity > 0.0f) {
            // The fitted size is in local units and the length of the y axis is pixels per unit:
            // 20 at a scale of 1.5 is reported as 30.
            layout.texts.push_back(
                {text->text, FromTop(*shown), text->FittedSize() * Length(placement.yAxis), !text->Overflows()});
        }
        // A hit area may be invisible, so the graphic's own colour does not matter here.
        const Object* control = graphic.raycastTarget && from.catchesPointers ? ControlOf(&graphic.Owner()) : nullptr;
        const Rect reach = event_system::TouchArea(bounds);
        const std::optional<Rect> touched = Clipped(reach, from.scissor);
        // A control with nothing left inside the scissor is absent from the report, not listed as
        // cut.
        if (control == nullptr || !touched) return;
        // Exact comparison works because clipping only picks among existing edges and computes no
        // new ones.
        const bool isCut = *touched != reach;
        const auto known =
            std::find_if(areas_.begin(), areas_.end(), [&](const auto& each) { return each.control == control; });
        if (known == areas_.end()) {
            areas_.push_back({control, *touched, isCut});
        } else {
            // The union is one box, gaps included: 0 to 50 and 60 to 100 become 0 to 100.
            known->area = Union(known->area, *touched);
            known->isCut |= isCut;
        }
    }

    struct Reach {
        const Object* control;
        Rect area;
        bool isCut;
    };
    /// In the order they were first seen.
    std::vector<Reach> areas_;
};

// Position and size, not two corners, rounded to a tenth of a pixel.
nlohmann::json Box(const Rect& rect) {
    const auto round = [](float value) { return std::round(value * 10.0f) / 10.0f; };
    return {round(rect.min.x), round(rect.min.y), round(rect.Size().x), round(rect.Size().y)};
}

}  // namespace

Layout Take() {
    Survey survey;
    for (const korvel::Canvas* canvas : korvel::Canvas::All()) {
        if (canvas->worldCamera && !canvas->worldCamera->IsActiveAndEnabled()) continue;
        survey.Canvas(canvas->GetRect());
    }
    // Once, after the last canvas: it appends everything gathered so far, so a call per canvas
    // would list earlier controls again.
    survey.FinishControls();
    return survey.layout;
}

std::string Describe() {
    const Layout layout = Take();
    // Made an array explicitly, so that a screen without texts gives an empty list and not null.
    nlohmann::json texts = nlohmann::json::array();
    for (const ShownText& text : layout.texts) {
        texts.push_back(
            {{"text", text.text}, {"box", Box(text.box)}, {"pixels", text.pixels}, {"whole", text.isWhole}});
    }
    nlohmann::json controls = nlohmann::json::array();
    for (const Control& control : layout.controls) {
        controls.push_back({{"name", control.name},
                            {"box", Box(control.touchArea)},
                            {"reachable", control.isReachable},
                            {"held", control.isHeld},
                            {"cut", control.isCut}});
    }
    const nlohmann::json described{
        {"screen", {layout.screen.x, layout.screen.y}}, {"texts", texts}, {"controls", controls}};
    // An indent of -1 keeps it on one line. Invalid UTF-8 in a text is replaced, where the default
    // handler would throw.
    return described.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace korvel::layout_report
