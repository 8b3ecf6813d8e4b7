#pragma once

#include "content/theme/theme.h"
#include "engine/ui/scroll_view.h"

namespace korvel::ui {
class ImageFiller;
class InteractiveUIElement;
class NavigationMember;
class Panel;
class Selector;
}  // namespace korvel::ui

// The theme's controls. All show hover, press and focus, and can be reached by the snap cursor.
namespace korvel::content::theme {

using Action = std::function<void()>;

enum class Emphasis { Primary, Normal, Danger };

struct ButtonLook {
    std::string label;  ///< May be empty, for a button that is only an icon.
    std::string icon;
    Emphasis emphasis = Emphasis::Normal;
};

/// `name` is the object's name, by which tests and tools find it.
ui::InteractiveUIElement& Button(RectTransform& parent, std::string name, const Spot& spot, const ButtonLook& look,
                                 Action onClick);
/// Makes a button of anything with rounded corners, such as a card. Call it once the contents are in.
ui::InteractiveUIElement& MakeClickable(RectTransform& rect, Action onClick);
/// Has the cancel button of the gamepad, and Escape, click it while its layer is the active one.
void ClickOnCancel(ui::InteractiveUIElement& button);
/// One tab of a bar. Put the `NavigationManager` on the row that holds them.
ui::NavigationMember& Tab(RectTransform& parent, std::string name, const Spot& spot, const ButtonLook& look);

/// Puts a selector on `rect`, with the buttons "Back" and "Next" at its two ends.
ui::Selector& AddArrows(RectTransform& rect);

struct SelectorParts {
    ui::Selector& selector;
    Text& value;
};

/// A strip with an icon and a title at its left. Returns the room at its right, for a control.
RectTransform& SettingRow(RectTransform& parent, const Spot& spot, std::string title, std::string_view icon);
/// A setting row that holds a value between two arrows. Its object is named after the title.
SelectorParts SelectorRow(RectTransform& parent, const Spot& spot, std::string title, std::string_view icon);

/// A bar that fills from the left, brighter the fuller it is.
ui::ImageFiller& Meter(RectTransform& parent, const Spot& spot);
Toggle& Switch(RectTransform& parent, std::string name, const Spot& spot);
InputField& TextField(RectTransform& parent, std::string name, const Spot& spot, std::string placeholder);
Dropdown& DropdownList(RectTransform& parent, std::string name, const Spot& spot, std::vector<std::string> options);
/// A grid that scrolls up and down, with a scrollbar. Add cells of one size to its `content`.
ScrollView& ScrollGrid(RectTransform& parent, const Spot& spot, float spacing);

/// Gives a panel its canvas group, on a hidden child that fills it, and its fades. Returns that child, to build in.
RectTransform& PanelBody(ui::Panel& panel, float fadeSeconds = 0.2f);
/// The same, with the sounds of a menu.
RectTransform& MenuBody(ui::Panel& panel);
/// For a panel that has its body.
void OpenWithoutFade(ui::Panel& panel);
/// Has the snap cursor work the panel's controls while it is open, starting on `first`. The highest layer wins.
void MakeNavigable(ui::Panel& panel, int layer, Object& first);

/// The snap manager and its cursor: a frame that glides from control to control. The game has one.
void AddSnapCursor(Object& parent);

}  // namespace korvel::content::theme
