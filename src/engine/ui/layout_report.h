#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

// What the canvases show as it stands, in screen pixels from the top left corner: for a test that measures the drawn
// layout from outside the game, such as the browser's.
namespace korvel::layout_report {

struct ShownText {
    std::string text;
    Rect box;
    /// The height of the em as drawn.
    float pixels = 0.0f;
    /// Neither cut short nor spilling over its box.
    bool isWhole = true;
};

struct Control {
    std::string name;
    /// What a finger can hit: the touch areas of every pointer-stopping graphic that leads to it, clipped as drawn.
    Rect touchArea;
    /// Whether a press at the middle of that area reaches it, or something in front takes it.
    bool isReachable = false;
    /// Whether a finger or the mouse holds it down now.
    bool isHeld = false;
    /// Whether part of it is scrolled or masked out of sight.
    bool isCut = false;
};

struct Layout {
    Int2 screen{0};
    std::vector<ShownText> texts;
    std::vector<Control> controls;
};

Layout Take();
/// The same as one line of JSON.
std::string Describe();

}  // namespace korvel::layout_report
