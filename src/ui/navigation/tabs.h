#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/input/input_listener.h"
#include "ui/widgets/interactive_element.h"

namespace korvel::ui {

class Panel;

/// One tab of a `NavigationManager`.
class NavigationMember : public InteractiveUIElement {
public:
    UIArrayAnimation onActiveAnimation;
    UIArrayAnimation onDeactiveAnimation;
    Signal<> onActive;
    Signal<> onDeactive;
    /// Lets the active tab be clicked again.
    bool disableSingleForcing = false;
    /// The manager's.
    Signal<> onNavigationMemberClick;

    bool IsCurrentlySelected() const { return isCurrentlySelected_; }
    void SetAsActiveMember();
    void NoLongerActive();

    void OnEnable() override;
    void OnPointerClick(const PointerEventData& event) override;

private:
    bool isCurrentlySelected_ = false;
};

/// A tab bar: of the members below it, at most one is active.
class NavigationManager : public Component {
public:
    static constexpr int kNoTab = -1;

    /// With the new index, unless the change is silent.
    Signal<int> onNavigationUpdate;
    /// With the index under the pointer, or `kNoTab` when it leaves.
    Signal<int> onNavigationHover;
    /// After every change, silent or not.
    Signal<> onNavUpdate;
    std::string onSelectSoundId;
    int selectOnAwake = kNoTab;
    bool snapOnSelection = false;
    /// When false, the index moves but nothing follows it.
    bool isClickable = true;

    const std::vector<NavigationMember*>& Members() const { return members_; }
    int Length() const { return static_cast<int>(members_.size()); }
    int CurrentIndex() const { return currentIndex_; }
    NavigationMember* GetActiveMember() const;

    /// The index is held between `kNoTab` and the last tab.
    void SetIndex(int value, bool ignoreSnap = false);
    void SetIndexSilent(int value);
    void SetInteraction(bool value);
    /// Takes the members below it that are not switched off, in their order.
    void RefreshMembers();

    void OnCreate() override { RefreshMembers(); }
    void Start() override;

private:
    void OnInteraction(int index);

    std::vector<NavigationMember*> members_;
    int currentIndex_ = 0;
};

/// Shows the panel of the active tab and hides the others.
class NavigationCategory : public Component {
public:
    /// What its builder made for it.
    struct Parts {
        NavigationManager& navigationManager;
        /// By tab; null for a tab without one.
        std::vector<Panel*> panels;
    };

    void Wire(Parts parts) { parts_.emplace(std::move(parts)); }

    void OnEnable() override { parts_->navigationManager.onNavigationUpdate.Connect(*this, &NavigationCategory::Show); }
    void OnDisable() override { parts_->navigationManager.onNavigationUpdate.Disconnect(*this); }

private:
    void Show(int index);

    std::optional<Parts> parts_;
};

/// Steps the tab bar on its own object with the shoulder buttons, round at both ends.
class NavigationGamepadInput : public Component {
public:
    /// Button hints, shown while the snap cursor is on. May be absent.
    Object* navigationHelpers = nullptr;

    void OnEnable() override;
    void OnDisable() override { inputListener_.reset(); }
    void Update() override;

private:
    bool Step(int by);

    std::optional<InputListener> inputListener_;
};

}  // namespace korvel::ui
