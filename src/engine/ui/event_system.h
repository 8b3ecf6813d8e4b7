#pragma once

#include "engine/scene/object.h"

// A pointer hits the frontmost graphic that is a raycast target. Its event goes to the nearest object, from there
// upward, with enabled components that implement the handler, and to all of those components.
namespace korvel {

struct PointerEventData {
    /// Tells the mouse and each finger apart.
    int pointerId = 0;
    Vec2 position{0.0f};  ///< Screen pixels.
    Vec2 delta{0.0f};     ///< Pixels moved since the last event.
    Vec2 pressPosition{0.0f};
    Vec2 scroll{0.0f};  ///< Wheel notches; y is positive away from the user.
};

class IPointerHandler {
public:
    /// A finger enters as it lands and leaves as it lifts.
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
    virtual void OnPointerDown(const PointerEventData&) {}
    /// Goes to whoever had the press, wherever the pointer is now.
    virtual void OnPointerUp(const PointerEventData&) {}
    /// Pressed and released on this object, and no other object dragged meanwhile.
    virtual void OnPointerClick(const PointerEventData&) {}

protected:
    ~IPointerHandler() = default;
};

class IDragHandler {
public:
    /// After a few units of travel when the press is another object's (a button in a list), otherwise at once.
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}

protected:
    ~IDragHandler() = default;
};

class IScrollHandler {
public:
    virtual void OnScroll(const PointerEventData&) = 0;

protected:
    ~IScrollHandler() = default;
};

class IMoveHandler {
public:
    virtual void OnMove(Vec2 direction) = 0;

protected:
    ~IMoveHandler() = default;
};

/// A press on such an object makes it the selection; a press anywhere else clears the selection.
class ISelectHandler {
public:
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

protected:
    ~ISelectHandler() = default;
};

namespace event_system {

Object* Selected();
void SetSelected(Object* object);
/// Sends keyboard or gamepad navigation to the selection.
void Move(Vec2 direction);

/// The least size, each way, of what a finger can hit: a fingertip's breadth, in the screen's points.
inline constexpr float kLeastTouchPoints = 44.0f;

/// The object that the mouse at that pixel would hit, or null.
Object* Raycast(Vec2 screenPoint);
/// The same for a finger, which also hits a control that it misses by a little: each control answers anywhere in its
/// touch area, unless the finger lands on another control.
Object* FingerRaycast(Vec2 screenPoint);
/// What a finger can hit of something that stops pointers there: at least `kLeastTouchPoints` each way, about its
/// middle.
Rect TouchArea(const Rect& screenBounds);
/// Whether a pointer that went down on the object, or drags it, is still down.
bool IsHeld(const Object& object);

/// Delivers this frame's pointer and text input. For the frame loop.
void Update();

}  // namespace event_system
}  // namespace korvel
