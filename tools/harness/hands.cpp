/*
 * Plays the part of a user through virtual devices. A press finds the shown object by its path,
 * then either taps or clicks at its screen position, or steers the cursor to it push by push and
 * submits. Input takes effect only as the driver steps, so presses are followed by frames, and the
 * cursor is read again after each push.
 */
#include "harness/hands.h"

#include <algorithm>
#include <array>
#include <map>

#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "ui/navigation/snap_manager.h"

namespace korvel::harness {
namespace {

constexpr auto kSettleTime = 400ms;

struct Push {
    Vec2 direction;
    Key key;
    GamepadButton button;
};

// The order settles ties in SteerTo: of two pushes that fit equally well, the earlier is tried
// first.
constexpr std::array<Push, 4> kPushes{{{{0, 1}, Key::UpArrow, GamepadButton::DpadUp},
                                       {{0, -1}, Key::DownArrow, GamepadButton::DpadDown},
                                       {{-1, 0}, Key::LeftArrow, GamepadButton::DpadLeft},
                                       {{1, 0}, Key::RightArrow, GamepadButton::DpadRight}}};

// Matches the last name against the object, then looks for the rest of the path among its
// ancestors. Names between may be left out: "Pause Menu/Next" fits a Next inside Pause
// Menu/Camera. If one ancestor of the right name fails further up, the loop goes on to the next.
bool IsAtPath(const Object& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // Without a slash, npos + 1 wraps to 0 and the whole path is compared as one name.
    if (object.Name() != path.substr(slash + 1)) return false;
    if (slash == path.npos) return true;
    for (const Object* above = object.Parent(); above != nullptr; above = above->Parent()) {
        if (IsAtPath(*above, path.substr(0, slash))) return true;
    }
    return false;
}

Vec2 PositionOf(const Object& control) { return control.Get<RectTransform>()->ScreenPosition(); }

const Object* Pointed() {
    const ui::ISnappable* pointed = ui::SnapManager::Current()->CurrentPointed();
    return pointed != nullptr ? &pointed->Element().Owner() : nullptr;
}

}  // namespace

// Where several shown objects fit, the first in the world's order is returned. The world keeps
// ownership of it.
Object* FindShown(std::string_view path) {
    for (const auto& object : World::Get().Objects()) {
        if (object->IsAlive() && object->IsActiveInHierarchy() && IsAtPath(*object, path)) return object.get();
    }
    return nullptr;
}

Hands::Hands(Driver& driver, InputMethod method) : driver_(driver), method_(method) {
    // The gamepad must exist before the first Tap, which picks between gamepad and keyboard by
    // whether there is one.
    if (method == InputMethod::Gamepad) gamepad_.emplace();
    driver_.Step();
    // Neither does anything but tell the game which device is in use.
    if (!UsesPointer()) Tap(Key::Home, GamepadButton::Select);
}

void Hands::Press(std::string_view path) {
    const Object* control = FindShown(path);
    if (control == nullptr) throw std::runtime_error("Not on the screen: " + std::string(path));
    if (UsesPointer()) {
        PointAt(*control);
    } else {
        SteerTo(*control);
        Tap(Key::Enter, GamepadButton::South);
    }
    driver_.StepFor(kSettleTime);
}

void Hands::GoBack(std::string_view path) { Use(Key::Escape, GamepadButton::East, path); }

void Hands::Pause() { Use(Key::Escape, GamepadButton::Start, "Pause"); }

void Hands::Pass() { Use(Key::S, GamepadButton::South, "Pass"); }

// With a pointer only the path counts, and Press does its own settling. With keys or a gamepad the
// path is ignored, so the control need not be shown.
void Hands::Use(Key key, GamepadButton button, std::string_view path) {
    if (UsesPointer()) return Press(path);
    Tap(key, button);
    driver_.StepFor(kSettleTime);
}

void Hands::Tap(Key key, GamepadButton button) {
    if (gamepad_) {
        gamepad_->Tap(button);
    } else {
        virtual_devices::TapKey(key);
    }
    driver_.Step(2);
}

void Hands::PointAt(const Object& control) {
    if (method_ == InputMethod::Touch) return virtual_devices::Tap(PositionOf(control));
    virtual_devices::Click(PositionOf(control));
}

/// Pushes toward the control, and another way wherever that has been tried before. Where every way has been tried,
/// it goes back by a push that led to a control with a way left to try.
void Hands::SteerTo(const Object& control) {
    // Where the cursor stood and which key was pushed, with where it then stood. Null is a place
    // like the others: nothing pointed at.
    std::map<std::pair<const Object*, Key>, const Object*> wentTo;
    const auto untried = [&](const Object* from) {
        const Push* best = nullptr;
        // With nothing pointed at, the way is zero and the pushes tie, so Up goes first.
        const Vec2 way = from != nullptr ? PositionOf(control) - PositionOf(*from) : Vec2(0.0f);
        for (const Push& push : kPushes) {
            if (wentTo.contains({from, push.key})) continue;
            // The dot product ranks the pushes by how far they lead toward the control. For a way
            // of (30, -100) Down scores 100, Right 30, Left -30 and Up -100, and they are tried in
            // that order.
            if (best == nullptr || glm::dot(push.direction, way) > glm::dot(best->direction, way)) best = &push;
        }
        return best;
    };
    const auto backToUntried = [&](const Object* from) -> const Push* {
        for (const Push& push : kPushes) {
            const auto went = wentTo.find({from, push.key});
            // Pushes that left the cursor where it was are no way back. This looks a single push
            // ahead, to a control that still has a way untried.
            if (went != wentTo.end() && went->second != from && untried(went->second) != nullptr) return &push;
        }
        return nullptr;
    };

    for (const Object* from = Pointed(); from != &control; from = Pointed()) {
        const Push* push = untried(from);
        if (push == nullptr) push = backToUntried(from);
        if (push == nullptr) throw std::runtime_error("The cursor cannot reach " + control.Name());
        Tap(push->key, push->button);
        // A repeated push keeps its first recorded outcome, since emplace does not overwrite.
        wentTo.emplace(std::pair(from, push->key), Pointed());
    }
}

}  // namespace korvel::harness
