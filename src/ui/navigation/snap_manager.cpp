/*
 * Moves a gamepad or keyboard cursor between the controls on screen. Registered elements sit in
 * numbered layers, in a table that the static calls and the manager share, and the highest enabled
 * layer has the cursor. `Navigate` only records a push; `Update` consumes it and calls `Jump`,
 * which searches the active layer and hands the winner to `Snap`. Registering or withdrawing a
 * layer goes through `AutoSnap` instead, which without a given target lands on a remembered
 * element or the nearest one. `Snap` and `Leave` keep the pointed element, its layer and the
 * layers' memories in step.
 */
#include "ui/navigation/snap_manager.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "foundation/input/game_input.h"
#include "ui/widgets/interactive_controls.h"

namespace korvel::ui {
namespace {

Object& ObjectOf(const ISnappable& snappable) { return snappable.Element().Owner(); }
std::string_view NameOf(const ISnappable* snappable) {
    return snappable != nullptr ? ObjectOf(*snappable).Name() : std::string_view();
}
Handle<ISnappable> HandleOf(ISnappable& snappable) { return {&snappable, snappable.Element()}; }

struct CursorLayer {
    std::vector<Handle<ISnappable>> list;  ///< In the order of registration.
    Handle<ISnappable> lastPointed;
    /// Where the cursor was to start when the layer came up under another: it goes there once that one has gone.
    Handle<ISnappable> coveredStart;
    bool isEnabled = false;

    bool Holds(const ISnappable* snappable) const {
        return snappable != nullptr && std::find(list.begin(), list.end(), snappable) != list.end();
    }
};

struct LayerTable {
    std::array<CursorLayer, SnapManager::kMaxLayers> layers;
    int active = 0;

    CursorLayer& Active() { return layers[active]; }

    // Handles that have become null are erased first. The remembered elements are then checked
    // against what is left, so neither can name an element outside its own layer's list.
    void FixNulls() {
        for (CursorLayer& layer : layers) {
            std::erase(layer.list, nullptr);
            if (!layer.Holds(layer.lastPointed.Get())) layer.lastPointed = nullptr;
            if (!layer.Holds(layer.coveredStart.Get())) layer.coveredStart = nullptr;
        }
    }

    /// Once the cursor has been somewhere, no start that waited for it stands.
    void ForgetCoveredStarts() {
        for (CursorLayer& layer : layers) layer.coveredStart = nullptr;
    }

    void FindActive() {
        // With layers 0, 2 and 5 enabled this stops at 5. With none enabled it stops at 0, so the
        // index stays valid, though the list there may be empty.
        for (active = SnapManager::kMaxLayers - 1; active > 0 && !Active().isEnabled;) --active;
        log::Info(log::kUi, "[SnapManager] Active layer: {}", active);
    }

    void RememberPointed(int layer, ISnappable& snappable) {
        layers[layer].lastPointed = HandleOf(snappable);
        log::Info(log::kUi, "LastPointed on layer {} assigned {}", layer, NameOf(&snappable));
    }
};

LayerTable& Table() { return RunState<LayerTable>(); }

bool IsSchemePointerless() {
    const std::string& scheme = game_input::ActiveSchema();
    return scheme == game_input::kKeyboardScheme || scheme == game_input::kJoystickScheme ||
           game_input::IsGamepadInUse();
}

bool IsCandidate(const Handle<ISnappable>& element, const ISnappable* excluded) {
    return element && element != excluded && element->IsSnappable();
}

/// The snappable element of the active layer with the lowest score; the first of equals. An infinite score is out.
ISnappable* LowestScoring(const ISnappable* excluded, const auto& score) {
    ISnappable* best = nullptr;
    float bestScore = std::numeric_limits<float>::infinity();
    for (const Handle<ISnappable>& element : Table().Active().list) {
        if (!IsCandidate(element, excluded)) continue;
        if (const float own = score(*element); own < bestScore) {
            best = element.Get();
            bestScore = own;
        }
    }
    return best;
}

/// From a button inside a larger element, navigation starts at the larger one.
const ISnappable& NavigationOrigin(const ISnappable& pointed) {
    // Starting from the parent keeps the element from finding itself.
    const Object* parent = ObjectOf(pointed).Parent();
    const ISnappable* enclosing = parent != nullptr ? parent->GetInParents<ISnappable>() : nullptr;
    return enclosing != nullptr ? *enclosing : pointed;
}

/// How far `to` lies beyond `from`, if it stands straight ahead of it: across the way pushed the two overlap, and its
/// middle is past the far edge of `from`. Only the larger part of the push counts.
std::optional<float> GapStraightAhead(const Rect& from, const Rect& to, Vec2 direction) {
    // Take a push of (1, 0.2) from a rect spanning x 0 to 100 to one at the same height spanning
    // 140 to 200. The way is x, the middle 170 is past the far edge 100, and the gap is 40. If the
    // second rect began at 90, its middle 145 would still be past the edge, and the gap would be 0
    // rather than -10.
    const int along = std::abs(direction.x) >= std::abs(direction.y) ? 0 : 1;
    const int across = 1 - along;
    if (to.max[across] <= from.min[across] || to.min[across] >= from.max[across]) return std::nullopt;
    const float sign = direction[along] > 0.0f ? 1.0f : -1.0f;
    const float farEdge = sign > 0.0f ? from.max[along] : from.min[along];
    if ((to.Center()[along] - farEdge) * sign <= 0.0f) return std::nullopt;
    const float nearEdge = sign > 0.0f ? to.min[along] : to.max[along];
    return std::max(0.0f, (nearEdge - farEdge) * sign);
}

bool IsScrolledOutOfSight(const ISnappable& snappable) {
    const auto* view = ObjectOf(snappable).GetInParents<ScrollView>();
    return view != nullptr && !view->GetRect().ScreenRect().Contains(snappable.Position());
}

}  // namespace

void SnapManager::Clear() {
    // The table is emptied even without a manager. With one, the pending search is cancelled too,
    // or it could still place the cursor after the reset.
    Table() = {};
    if (SnapManager* manager = Current()) {
        manager->currentPointed_ = nullptr;
        manager->Cancel(manager->search_);
    }
}

void SnapManager::Enable() {
    if (SnapManager* manager = Current()) manager->isAllowed_ = true;
}

void SnapManager::Disable() {
    if (SnapManager* manager = Current()) manager->isAllowed_ = false;
}

bool SnapManager::IsInLayer(const ISnappable& snappable) { return Table().Active().Holds(&snappable); }
bool SnapManager::IsActiveLayer(int layer) { return Table().active == layer; }

void SnapManager::Register(Snappables snappables, int layer, Snappables snapRightAway) {
    log::Info(log::kUi, "[SnapManager] Register snap right away count {}", snapRightAway.size());
    LayerTable& table = Table();
    CursorLayer& target = table.layers.at(layer);
    target.isEnabled = true;
    for (ISnappable* snappable : snappables) {
        if (!target.Holds(snappable)) target.list.push_back(HandleOf(*snappable));
    }
    table.FixNulls();
    // This must run before the snapping below: `AutoSnap` accepts only members of the active
    // layer, and this layer may just have become it.
    table.FindActive();
    log::Info(log::kUi, "Target snappables count {}", snappables.size());

    for (ISnappable* wanted : snapRightAway) {
        log::Info(log::kUi, "[Trying To Snap] {}", NameOf(wanted));
        // The first wanted element that can be pointed at wins. While a higher layer is active,
        // elements held only by this one are declined.
        if (AutoSnap(wanted)) return;
    }
    // A screen that comes up under the loading screen or an ad still starts on its first control when they go.
    if (layer == table.active) return;
    for (ISnappable* wanted : snapRightAway) {
        if (target.Holds(wanted)) {
            target.coveredStart = HandleOf(*wanted);
            return;
        }
    }
}

void SnapManager::UnRegister(Snappables snappables, int layer, bool updateSnap) {
    SnapManager* manager = Current();
    LayerTable& table = Table();
    CursorLayer& target = table.layers.at(layer);
    // A layer without controls (the loading screen's) covers those beneath as well, so its end hands the cursor back.
    const bool wasInUse = target.isEnabled;
    for (const ISnappable* snappable : snappables) {
        if (manager != nullptr && manager->currentPointed_ == snappable) manager->currentPointed_ = nullptr;
        std::erase(target.list, snappable);
    }
    if (updateSnap) table.FixNulls();
    if (target.list.empty()) target.isEnabled = false;
    table.FindActive();
    // Without a target `AutoSnap` does nothing while the pointed element is still reachable, so
    // withdrawing a covered layer leaves the cursor where it is.
    if (wasInUse && updateSnap && manager != nullptr && manager->isCursorOn_) AutoSnap();
}

bool SnapManager::AutoSnap(ISnappable* snapTo, bool force) {
    SnapManager* manager = Current();
    return manager != nullptr && manager->MoveCursor(snapTo, force);
}

bool SnapManager::MoveCursor(ISnappable* snapTo, bool force) {
    const CursorLayer& layer = Table().Active();
    if (snapTo != nullptr) Debug("Snapping to {}", NameOf(snapTo));
    Debug("Top layer {}", Table().active);
    Debug("Top layer member count => {}", layer.list.size());

    if (snapTo != nullptr) {
        // Force waives only the element's own `IsSnappable`; it must still belong to the active
        // layer.
        const bool isApproved = (force || snapTo->IsSnappable()) && layer.Holds(snapTo);
        Debug("Snap target {}.", isApproved ? "approved" : "declined");
        if (!isApproved) return false;
    } else if (IsPointedReachable()) {
        Debug("No needed for auto snap");
        return false;
    }

    // Taken before `Leave` empties `currentPointed_`, so that the search for the nearest can pass
    // over the element just left. It is a handle because the element may be destroyed while
    // `SearchAgain` waits.
    const Handle<ISnappable> left = currentPointed_;
    if (left) log::Info(log::kUi, "[SnapManager] Old pointed leaving.");
    Leave();

    ISnappable* target = snapTo != nullptr ? snapTo : LandingElement(left.Get());
    if (target == nullptr) {
        // Nothing there can be pointed at yet, a menu still on its way in for one: look again for a while.
        Cancel(std::exchange(search_, Run(SearchAgain(left))));
        return false;
    }

    Debug("AUTO Snap to {}", NameOf(target));
    Snap(*target);
    return true;
}

// The layer noted at the time of the snap is compared with the active one, so an element stops
// being reachable as soon as a higher layer comes up.
bool SnapManager::IsPointedReachable() const {
    return currentPointed_ && ObjectOf(*currentPointed_).IsActiveInHierarchy() && IsActiveLayer(currentPointedLayer_);
}

Task<> SnapManager::SearchAgain(Handle<ISnappable> left) {
    // The first search was the caller's.
    for (int search = 2; search <= kMostSearches; ++search) {
        co_await Delay(2ms);
        if (currentPointed_) co_return;
        if (ISnappable* target = LandingElement(left.Get())) {
            Snap(*target);
            co_return;
        }
    }
}

// An element pointed at before beats a start that waited, and either must still belong to the
// layer and be snappable. Failing both, the element nearest the last pointer position is taken.
ISnappable* SnapManager::LandingElement(const ISnappable* left) const {
    const CursorLayer& layer = Table().Active();
    for (ISnappable* remembered : {layer.lastPointed.Get(), layer.coveredStart.Get()}) {
        if (layer.Holds(remembered) && remembered->IsSnappable()) return remembered;
    }
    return NearestElement(left);
}

ISnappable* SnapManager::NearestElement(const ISnappable* excluded) const {
    return LowestScoring(
        excluded, [this](const ISnappable& element) { return Distance(element.Position(), currentPointerPosition_); });
}

void SnapManager::Leave() {
    ISnappable* pointed = std::exchange(currentPointed_, nullptr).Get();
    if (pointed == nullptr) return;
    // The element is filed under the layer it was snapped on, which may no longer be the active
    // one. When layer 3 opens over layer 0, layer 0 remembers its element and can offer it again
    // once layer 3 has gone.
    Table().RememberPointed(currentPointedLayer_, *pointed);
    pointed->OnSnapLeft();
}

void SnapManager::Snap(ISnappable& target) {
    // Leaving comes first, as it still needs the old `currentPointedLayer_`.
    Leave();
    Table().ForgetCoveredStarts();
    log::Info(log::kUi, "Snapped: {}", NameOf(&target));
    currentPointedLayer_ = Table().active;
    currentPointed_ = HandleOf(target);
    target.OnSnap();
    scroller_.Follow(ObjectOf(target).GetInParents<ScrollView>());

    // `currentPointerPosition_` still holds the old place here, so a longer jump makes a held push
    // wait longer before it repeats. At 0.001 per unit, 300 units give 0.3 s before the clamp.
    const float wait = snapFrequencyByDistance * Distance(currentPointerPosition_, target.Position());
    nextSnap_ = Time::UnscaledNow() + std::clamp(wait, minSnapFrequency, maxSnapFrequency);
}

void SnapManager::OnCreate() {
    Clear();
    if (gamepadCursorPanel != nullptr) gamepadCursorPanel->SetActive(false);
    inputListener_.emplace(game_input::kUIMap);
    inputListener_->RegisterAction("Navigate", std::bind_front(&SnapManager::Navigate, this));
    inputListener_->RegisterAction("Submit", std::bind_front(&SnapManager::Submit, this));
}

bool SnapManager::Navigate(const InputContext& context) {
    // The arrow key that was steering a footballer when the menu opened is not meant for the menu.
    const bool isMeant = isAllowed_ && !context.isCarriedOver && InteractiveInput::Current() == nullptr;
    // Read before the direction is overwritten, since only the change from resting to pushed
    // counts as a new push.
    const bool wasPushed = Length(currentPointerDirection_) >= minInputMagnitude;
    currentPointerDirection_ = isMeant ? context.ReadVector() : Vec2(0.0f);

    const bool isPushed = Length(currentPointerDirection_) >= minInputMagnitude;
    // Kept apart from the current direction, so that a tap released before the next `Update` still
    // moves the cursor.
    if (isPushed) tappedDirection_ = currentPointerDirection_;
    // A fresh push may act at once; a held one waits out the interval set by `Snap`.
    if (isPushed && !wasPushed) nextSnap_ = 0.0f;
    return false;
}

bool SnapManager::Submit(const InputContext& context) {
    if (!isAllowed_ || context.ReadFloat() < 1.0f) return false;
    log::Info(log::kUi, "Submit {}", Time::Now());
    if (IsPointedReachable()) currentPointed_->OnClick();
    return false;
}

void SnapManager::Update() {
    if (Current() != this) return;
    // Consumed here even if the cursor turns out to be off, so an old tap cannot fire later.
    const Vec2 tapped = std::exchange(tappedDirection_, Vec2(0.0f));
    isCursorOn_ = isAllowed_ && IsSchemePointerless();
    if (std::exchange(debugActiveLayer, false)) LogActiveLayer();

    // The order of the tests matters: `IsScrolledOutOfSight` needs a live element, and so does
    // `GlideCursor` when the cursor appears.
    ShowCursor(isCursorOn_ && IsPointedReachable() && !IsScrolledOutOfSight(*currentPointed_));
    // Scrolling goes on while the cursor is hidden, because it is what brings an element that is
    // out of sight back into view.
    if (currentPointed_) scroller_.Step(currentPointed_->Position());
    if (!isCursorOn_) return;

    // With its element hidden, gone or covered, the cursor stays put: the next push goes on from where it was.
    if (currentPointed_) {
        GlideCursor(Time::UnscaledDelta() * kCursorSnapSpeed);
        currentPointerPosition_ = NavigationOrigin(*currentPointed_).Position();
    }
    if (Time::UnscaledNow() >= nextSnap_) Jump(tapped != Vec2(0.0f) ? tapped : currentPointerDirection_);
}

void SnapManager::ShowCursor(bool isShown) {
    if (std::exchange(isCursorShown_, isShown) == isShown) return;
    if (gamepadCursorPanel != nullptr) gamepadCursorPanel->SetActive(isShown);
    // It appears on its element, rather than sweeping in from wherever it was last seen.
    if (isShown) GlideCursor(1.0f);
}

void SnapManager::GlideCursor(float share) {
    if (gamepadCursor == nullptr) return;
    const Rect target = currentPointed_->Element().GetRect().ScreenRect();
    const Vec2 from = gamepadCursor->ScreenPosition();
    if (frameMargin) {
        // The rect is in screen pixels and `sizeDelta` in canvas units: 200 pixels at scale 2,
        // with a margin of 10 on both sides, give 100 + 20 = 120.
        const Vec2 size = target.Size() / Canvas::Scale() + 2.0f * *frameMargin;
        gamepadCursor->sizeDelta = Lerp(gamepadCursor->sizeDelta, size, share);
    }
    gamepadCursor->SetScreenPosition(Lerp(from, target.Center(), share));
}

void SnapManager::Jump(Vec2 direction) {
    // For an element that blocks horizontal navigation, a push of (1, 0) shrinks to nothing and
    // ends at the next test, while the vertical part of a slanted push remains.
    if (currentPointed_ && currentPointed_->BlockHorizontalNavigation()) direction.x = 0.0f;
    if (Length(direction) < minInputMagnitude) return;

    if (debugger) LogSearch(direction);
    if (ISnappable* target = BestElementToward(direction)) return Snap(*target);
    event_system::Move(direction);
}

ISnappable* SnapManager::BestElementToward(Vec2 direction) const {
    if (ISnappable* ahead = NearestStraightAhead(direction)) return ahead;
    // Rounding must not drop an element that lies on the very edge of the cone.
    constexpr float kTolerance = 0.001f;
    return LowestScoring(CurrentPointed(), [&](const ISnappable& element) {
        const Vec2 offset = element.Position() - currentPointerPosition_;
        const float angle = Angle(Vec3(direction, 0.0f), Vec3(offset, 0.0f));
        if (angle > minSnapAngle + kTolerance) return std::numeric_limits<float>::infinity();

        Debug("Available target: {}", NameOf(&element));
        // `distanceOrAnglePower` shifts the weight: 1 counts the angle alone, 0 the distance
        // alone. At 0.5, an angle of 20 at distance 100 scores 60 and beats an angle of 0 at
        // distance 130, which scores 65.
        return angle * distanceOrAnglePower + Length(offset) * (1.0f - distanceOrAnglePower);
    });
}

ISnappable* SnapManager::NearestStraightAhead(Vec2 direction) const {
    // Without a pointed element there is no rect to look ahead from, so the search by angle takes
    // over.
    if (!currentPointed_) return nullptr;
    // A player pushing along a row or a column means the next control in it, before any nearer one off to the side.
    const Rect from = NavigationOrigin(*currentPointed_).Element().GetRect().ScreenRect();
    return LowestScoring(CurrentPointed(), [&](const ISnappable& element) {
        const std::optional<float> gap = GapStraightAhead(from, element.Element().GetRect().ScreenRect(), direction);
        if (!gap) return std::numeric_limits<float>::infinity();
        // The scaled distance separates elements with the same gap, such as those side by side in
        // the next row: the one nearer the pointer wins.
        return *gap + Distance(element.Position(), currentPointerPosition_) * kTieBreak;
    });
}

void SnapManager::LogSearch(Vec2 direction) const {
    const auto& elements = Table().Active().list;
    const auto isAvailable = [this](const auto& element) { return IsCandidate(element, CurrentPointed()); };
    log::Info(log::kUi, "{}", Vec3(direction, 0.0f));
    log::Info(log::kUi, "Searching snap point, current snapped {}", NameOf(CurrentPointed()));
    log::Info(log::kUi, "{} avail: {}", elements.size(), std::count_if(elements.begin(), elements.end(), isAvailable));
}

void SnapManager::LogActiveLayer() const {
    log::Info(log::kUi, "active layer: {}", Table().active);
    log::Info(log::kUi, "active snapped: {}", NameOf(CurrentPointed()));
    for (const Handle<ISnappable>& element : Table().Active().list) {
        // An element destroyed since the last `FixNulls` can leave an empty handle in the list.
        if (element) log::Info(log::kUi, "{} is interactable: {}", NameOf(element.Get()), element->IsSnappable());
    }
}

}  // namespace korvel::ui
