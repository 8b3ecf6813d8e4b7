#pragma once

#include <optional>
#include <span>

#include "foundation/input/input_listener.h"
#include "foundation/loading/singletons.h"
#include "ui/navigation/scroll_snapper.h"
#include "ui/navigation/snappable.h"

namespace korvel::ui {

/// The keyboard and gamepad cursor. It sits on one element at a time and jumps to the best one in the direction
/// pushed. Elements stand in numbered layers (see `SnapLayer`), and only the highest layer in use can be reached.
///
/// It moves only when pushed, or when its element or layer is withdrawn; an element hidden or covered in place keeps
/// it until the next push, which goes on from there. It runs on unscaled time, so a pause makes no difference to it.
class SnapManager : public SceneObjectSingleton<SnapManager> {
public:
    static constexpr int kMaxLayers = 32;
    static constexpr float kCursorSnapSpeed = 10.0f;

    using Snappables = std::span<ISnappable* const>;

    /// Holds the cursor graphic; shown while the cursor is on and has something to point at. May be absent.
    Object* gamepadCursorPanel = nullptr;
    /// Glides to the centre of the element. May be absent.
    RectTransform* gamepadCursor = nullptr;
    /// When set, the graphic is a frame: it also takes the element's size, plus this many units all round.
    std::optional<float> frameMargin;

    /// The wait before a held direction jumps again: seconds per pixel of the last jump, between two limits.
    float snapFrequencyByDistance = 0.00015f;
    float minSnapFrequency = 0.1f;
    float maxSnapFrequency = 0.5f;
    float minInputMagnitude = 0.2f;
    /// The weight of a candidate's degrees off course; its distance in pixels gets the rest.
    float distanceOrAnglePower = 0.5f;
    /// How many degrees off course a candidate may lie.
    float minSnapAngle = 60.0f;

    /// Logs how each element is chosen.
    bool debugger = false;
    /// Logs the active layer once, in the next frame.
    bool debugActiveLayer = false;

    /// Forgets every layer and the pointed element.
    static void Clear();
    /// Give and withdraw permission. The cursor also stays off under touch.
    static void Enable();
    static void Disable();

    /// Points at the first of `snapRightAway` that can be pointed at, if the layer is the active one.
    static void Register(Snappables snappables, int layer, Snappables snapRightAway = {});
    static void UnRegister(Snappables snappables, int layer, bool updateSnap);
    /// Points at `snapTo` if the active layer holds it and it is snappable or forced. Without one it leaves a sound
    /// cursor alone, and else takes the layer's last pointed element, the one it was to start on, or the nearest. True
    /// when the cursor moved.
    static bool AutoSnap(ISnappable* snapTo = nullptr, bool force = false);

    static bool IsInLayer(const ISnappable& snappable);
    static bool IsActiveLayer(int layer);

    /// Permitted, under a scheme that needs it.
    bool IsCursorOn() const { return isCursorOn_; }
    ISnappable* CurrentPointed() const { return currentPointed_.Get(); }

    void OnCreate() override;
    void Update() override;

private:
    bool Navigate(const InputContext& context);
    bool Submit(const InputContext& context);

    bool IsPointedReachable() const;
    bool MoveCursor(ISnappable* snapTo, bool force);
    /// Until something is pointed at, looks for the nearest element once a frame, up to `kMostSearches` in all.
    Task<> SearchAgain(Handle<ISnappable> left);
    /// Where the cursor goes back to on the active layer: where it last was there, else where it was to start.
    ISnappable* LandingElement(const ISnappable* left) const;
    ISnappable* NearestElement(const ISnappable* excluded) const;
    void Leave();
    void Snap(ISnappable& target);

    void ShowCursor(bool isShown);
    void GlideCursor(float share);
    void Jump(Vec2 direction);
    ISnappable* BestElementToward(Vec2 direction) const;
    ISnappable* NearestStraightAhead(Vec2 direction) const;
    void LogSearch(Vec2 direction) const;
    void LogActiveLayer() const;
    template <class... Args>
    void Debug(fmt::format_string<Args...> format, Args&&... args) const {
        if (debugger) log::Info(log::kUi, format, std::forward<Args>(args)...);
    }

    static constexpr int kMostSearches = 1000;
    /// Of two controls at the same gap straight ahead, the one nearer the middle of the pointed one wins.
    static constexpr float kTieBreak = 0.001f;

    std::optional<InputListener> inputListener_;
    NavigationScrollSnapper scroller_;
    Handle<ISnappable> currentPointed_;
    int currentPointedLayer_ = 0;
    /// Where navigation starts from, in pixels.
    Vec2 currentPointerPosition_{0.0f};
    Vec2 currentPointerDirection_{0.0f};
    /// The last direction pushed since the previous frame, so that a tap shorter than a frame counts.
    Vec2 tappedDirection_{0.0f};
    float nextSnap_ = 0.0f;
    TaskId search_{};
    bool isAllowed_ = true;
    bool isCursorOn_ = false;
    bool isCursorShown_ = false;
};

}  // namespace korvel::ui
