#pragma once

#include <set>
#include <string>
#include <vector>

#include "harness/menu_driver.h"

namespace korvel::tour {

/// One walk through the whole game, by injected input alone. It throws at a screen that it does not reach.
class Tour : private harness::MenuDriver {
public:
    Tour(std::string folder, Int2 size);

    /// Also measures every screen as it is shot against what a phone in the hand needs, and throws at the end of the
    /// walk with whatever falls short: a text under 10 points or not whole, a control that a finger can hit over less
    /// than 44 points either way.
    void CheckFitsAPhone() { checksPhoneFit_ = true; }

    void Walk();

private:
    void StartUp();
    void HomeScreenDialogs();
    void Friendly();
    void TournamentDraw(const std::string& card);
    void WinTheClubCup();
    void PlayTie();

    void WatchPlay(const std::string& name);
    /// Saves the screen under the next number, unless it has been saved under that name already.
    void Shoot(const std::string& name);
    /// The same, once the object at that path is shown.
    void Shoot(const std::string& name, std::string_view path);

    void MeasureForAPhone(const std::string& name);
    /// Draws the screen once, which asks for the pictures that arrive late, and waits until they are in: the tour shows
    /// each screen as a player sees it a moment after it opens.
    void WaitForLatePictures();

    std::string folder_;
    std::set<std::string> taken_;
    bool checksPhoneFit_ = false;
    std::vector<std::string> shortfalls_;
};

}  // namespace korvel::tour
