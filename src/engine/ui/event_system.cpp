/*
 * Turns the frame's input events into calls on the handlers of UI objects. For a pointer event, a
 * probe walks the canvases from front to back to find the object hit, and the message climbs from
 * there to the nearest object with an active handler. Each pointer remembers what it hovers,
 * presses and drags between events, and `Update` first lets all of them leave what has gone from
 * under them. Keys and text go to the selected text field while it is focused. Pointers and
 * selection live together in one per-run state.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <limits>
#include <map>

#include "engine/core/run_state.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"

namespace korvel {
namespace {

/// How far a press travels, in canvas units, before it stops being a click and becomes a drag.
constexpr float kDragThreshold = 12.0f;

template <class Handler>
std::vector<Handle<Handler>> HandlersOn(const Object* object) {
    // Handles are collected before any is called, since a handler may destroy components or the
    // object itself. `Send` tests each one again just before its call.
    std::vector<Handle<Handler>> handlers;
    if (object == nullptr) return handlers;
    for (const auto& component : object->Components()) {
        Handler* handler = dynamic_cast<Handler*>(component.get());
        if (handler != nullptr && component->IsActiveAndEnabled()) handlers.emplace_back(handler, *component);
    }
    return handlers;
}

template <class Handler>
Object* NearestWith(Object* object) {
    while (object != nullptr && HandlersOn<Handler>(object).empty()) object = object->Parent();
    return object;
}

template <class Handler, class... Parameters, class... Args>
void Send(const Handle<Object>& object, void (Handler::*notify)(Parameters...), const Args&... args) {
    for (const Handle<Handler>& handler : HandlersOn<Handler>(object.Get())) {
        if (handler) (*handler.*notify)(args...);
    }
}

/// Where a pointer lands. A finger also finds the nearest control that it is within reach of and that lies in front of
/// what it landed on: that is the one it meant, unless it landed right on another control.
struct Probe {
    Vec2 point;
    bool isFinger = false;
    Object* nearControl = nullptr;
    float nearest = std::numeric_limits<float>::max();

    Object* Hit(const RectTransform& rect, const Placement& placement) {
        if (rect.Group() != nullptr && !rect.Group()->blocksRaycasts) return nullptr;
        const bool isInside = placement.local.Contains(placement.ToLocal(point));
        if (rect.ClipsChildren() && !isInside) return nullptr;

        // Children take their places from the parent's arrangement, so this has to come before
        // `PlaceWithin`.
        rect.ArrangeChildren(placement);
        const std::vector<RectTransform*>& children = rect.Children();
        // Later children are drawn over earlier ones, and all of them over the object's own
        // graphics, so the walk goes backwards and tests the object itself last. The first hit
        // ends it, which is why near misses come only from what lies in front.
        for (auto each = children.rbegin(); each != children.rend(); ++each) {
            const RectTransform* child = *each;
            if (!child->Owner().IsActiveInHierarchy()) continue;
            if (Object* hit = Hit(*child, child->PlaceWithin(placement))) return hit;
        }
        const auto stopsPointers = [](const Graphic* graphic) {
            return graphic->raycastTarget && graphic->IsEnabled();
        };
        if (!std::any_of(rect.Graphics().begin(), rect.Graphics().end(), stopsPointers)) return nullptr;
        if (isInside) return &rect.Owner();
        const Rect bounds = placement.ScreenBounds();
        if (isFinger && event_system::TouchArea(bounds).Contains(point)) {
            const float distance = Distance(glm::clamp(point, bounds.min, bounds.max), point);
            Object* control = NearestWith<IPointerHandler>(&rect.Owner());
            // The strict comparison leaves a tie with the control met first, the one in front.
            if (control != nullptr && distance < nearest) {
                nearControl = control;
                nearest = distance;
            }
        }
        return nullptr;
    }

    Object* Cast() {
        const std::vector<Canvas*>& canvases = Canvas::All();
        Object* hit = nullptr;
        for (auto canvas = canvases.rbegin(); canvas != canvases.rend() && hit == nullptr; ++canvas) {
            hit = Hit((*canvas)->GetRect(), (*canvas)->GetRect().Resolve());
        }
        // Whatever the finger came near lies in front of what it landed on, such as a backdrop.
        if (nearControl != nullptr && NearestWith<IPointerHandler>(hit) == nullptr) return nearControl;
        return hit;
    }
};

Object* HitBy(int pointerId, Vec2 position) {
    return pointerId == kMousePointer ? event_system::Raycast(position) : event_system::FingerRaycast(position);
}

/// The mouse or one finger.
class Pointer {
public:
    void Receive(const PointerEvent& event) {
        const bool isNew = std::exchange(data_.pointerId, event.pointerId) != event.pointerId;
        data_.delta = isNew ? Vec2(0.0f) : event.position - data_.position;
        data_.position = event.position;
        data_.scroll = event.scroll;
        // A cancelled pointer hits nothing. `Hover` then empties `hovered_`, so that `Release`
        // finds no match and sends no click.
        Object* hit = event.kind == PointerEvent::Kind::Cancel ? nullptr : HitBy(event.pointerId, event.position);
        // Must come before the switch: `Press` takes the new `hovered_` as the pressed object, and
        // `Release` compares against it to decide on a click.
        Hover(hit);

        switch (event.kind) {
            case PointerEvent::Kind::Move: return Drag();
            case PointerEvent::Kind::Down: return Press(hit);
            case PointerEvent::Kind::Scroll:
                return Send(NearestWith<IScrollHandler>(hit), &IScrollHandler::OnScroll, data_);
            case PointerEvent::Kind::Up:
            case PointerEvent::Kind::Cancel: return Release();
        }
    }

    /// Screens come and go under a mouse that lies still, and what it had entered must hear that it has left.
    void LeaveIfCovered() {
        // Only leaves. Whatever now lies under the pointer is entered with its next event.
        if (hovered_ && NearestWith<IPointerHandler>(HitBy(data_.pointerId, data_.position)) != hovered_.Get()) {
            Hover(nullptr);
        }
    }

    bool IsPressing(const Object& object) const { return pressed_ == &object || dragged_ == &object; }

    void Hover(Object* hit) {
        Object* target = NearestWith<IPointerHandler>(hit);
        if (hovered_ == target) return;
        // `hovered_` already names the new target while the exit handlers run. If one of them
        // destroys that target, the handle is empty and no enter is sent.
        Send(std::exchange(hovered_, target), &IPointerHandler::OnPointerExit, data_);
        Send(hovered_, &IPointerHandler::OnPointerEnter, data_);
    }

private:
    void Press(Object* hit) {
        data_.pressPosition = data_.position;
        pressed_ = hovered_;
        dragged_ = NearestWith<IDragHandler>(hit);
        // With no selectable object under the press this passes null and clears the selection,
        // which ends a text edit before the pressed object hears of the press.
        event_system::SetSelected(NearestWith<ISelectHandler>(hit));
        Send(pressed_, &IPointerHandler::OnPointerDown, data_);
    }

    void Drag() {
        if (!dragged_) return;
        if (!isDragging_) {
            // Tells a button inside a draggable list from a slider that is itself both pressed and
            // dragged. At a scale of 2, the button keeps its press through 20 pixels of travel (10
            // units). At 24 pixels (12 units) it gets its up without a click, and the list starts
            // to drag. The slider drags from the first move.
            const bool isAnothersPress = pressed_ && pressed_ != dragged_;
            const float travel = Distance(data_.position, data_.pressPosition) / Canvas::Scale();
            if (isAnothersPress && travel < kDragThreshold) return;
            if (isAnothersPress) Send(std::exchange(pressed_, nullptr), &IPointerHandler::OnPointerUp, data_);
            isDragging_ = true;
            Send(dragged_, &IDragHandler::OnBeginDrag, data_);
        }
        Send(dragged_, &IDragHandler::OnDrag, data_);
    }

    void Release() {
        // Both are emptied before anything is sent, so `IsHeld` is already false for this pointer
        // inside the handlers.
        const Handle<Object> pressed = std::exchange(pressed_, nullptr);
        const Handle<Object> dragged = std::exchange(dragged_, nullptr);
        Send(pressed, &IPointerHandler::OnPointerUp, data_);
        if (pressed == hovered_) Send(pressed, &IPointerHandler::OnPointerClick, data_);
        if (std::exchange(isDragging_, false)) Send(dragged, &IDragHandler::OnEndDrag, data_);
    }

    // Starts with an id other than the mouse's, so that the mouse's first event counts as new and
    // reports no movement.
    PointerEventData data_{.pointerId = kMousePointer - 1};
    Handle<Object> hovered_, pressed_, dragged_;
    bool isDragging_ = false;
};

struct State {
    // A map keeps its entries in place, so the reference held during `Receive` stays valid if
    // another pointer is added.
    std::map<int, Pointer> pointers;
    Handle<Object> selected;
};

InputField* EditedField() {
    InputField* field = event_system::Selected() != nullptr ? event_system::Selected()->Get<InputField>() : nullptr;
    // A field can be selected without being focused, if it was not interactable at the time. Keys
    // and text are then dropped.
    return field != nullptr && field->IsFocused() ? field : nullptr;
}

void Deliver(const PointerEvent& event) {
    auto& pointers = RunState<State>().pointers;
    Pointer& pointer = pointers[event.pointerId];
    pointer.Receive(event);

    const bool hasLifted = event.kind == PointerEvent::Kind::Up && event.pointerId != kMousePointer;
    if (hasLifted || event.kind == PointerEvent::Kind::Cancel) {
        // A lifted finger is nowhere, so it leaves after its click and is forgotten. The mouse
        // keeps its entry on release, as it goes on hovering.
        pointer.Hover(nullptr);
        pointers.erase(event.pointerId);
    }
}

void Deliver(const KeyEvent& event) {
    InputField* field = EditedField();
    if (field == nullptr) return;
    if (event.key == Key::Backspace) field->Backspace();
    if (event.key == Key::Enter || event.key == Key::NumpadEnter || event.key == Key::Escape) {
        // Deselecting makes the field signal `onEndEdit`. Escape keeps the typed text just as
        // Enter does.
        event_system::SetSelected(nullptr);
    }
}

void Deliver(const TextEvent& event) {
    if (InputField* field = EditedField()) field->Type(event.text);
}

}  // namespace

Object* event_system::Selected() { return RunState<State>().selected.Get(); }

void event_system::SetSelected(Object* object) {
    Handle<Object>& selected = RunState<State>().selected;
    if (selected == object) return;
    Send(std::exchange(selected, object), &ISelectHandler::OnDeselect);
    // `selected` refers to the shared state, so this reaches whatever is selected once the
    // `OnDeselect` handlers have run.
    Send(selected, &ISelectHandler::OnSelect);
}

void event_system::Move(Vec2 direction) {
    Send(NearestWith<IMoveHandler>(Selected()), &IMoveHandler::OnMove, direction);
}

Object* event_system::Raycast(Vec2 screenPoint) { return Probe{.point = screenPoint}.Cast(); }

Object* event_system::FingerRaycast(Vec2 screenPoint) { return Probe{.point = screenPoint, .isFinger = true}.Cast(); }

Rect event_system::TouchArea(const Rect& screenBounds) {
    const Vec2 least(kLeastTouchPoints * screen::PixelsPerPoint());
    // At 2 pixels per point the least size is 88 pixels. Bounds of 100 by 40 grow by 0 and 24 on
    // each side, to 100 by 88.
    const Vec2 growth = glm::max(least - screenBounds.Size(), 0.0f) / 2.0f;
    return {screenBounds.min - growth, screenBounds.max + growth};
}

bool event_system::IsHeld(const Object& object) {
    const auto& pointers = RunState<State>().pointers;
    return std::any_of(pointers.begin(), pointers.end(),
                       [&](const auto& each) { return each.second.IsPressing(object); });
}

void event_system::Update() {
    for (auto& [id, pointer] : RunState<State>().pointers) pointer.LeaveIfCovered();
    for (const InputEvent& event : input::Events()) {
        // The overload is chosen by the event's type, so each type that `InputEvent` can hold
        // needs its own `Deliver`.
        std::visit([](const auto& specific) { Deliver(specific); }, event);
    }
}

}  // namespace korvel
