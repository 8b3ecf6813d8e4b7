/*
 * Spoils the place where preferences are stored, then launches the game and plays a tournament tie
 * to its end. The win must still be counted, and the whole run may log just one line about the
 * trouble.
 */
#include <filesystem>
#include <fstream>

#include "foundation/data/preference_keys.h"
#include "frontend/front_end_test.h"
#include "support/log_capture.h"

namespace korvel::frontend {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class DamagedProfile : public FrontEndTest {
protected:
    /// From the launch, through a tournament tie that is won 1-0, back to the home screen.
    void WinATie() {
        Restart();
        LaunchToHome(InputMethod::Mouse);
        Press({"Club", "Play"});
        OpenFixture();
        KickOff();
        DecideMatch(0);
        EXPECT_EQ(prefs::kMatchesWon.Get(), 1);
    }

    const fs::path folder_ = dataFolder.Path();
    LogCapture log_;
};

TEST_F(DamagedProfile, AFileOfGarbageIsSetAsideAndNewProgressIsKept) {
    // Written before WinATie, because the restart in there begins the run that has to cope with
    // it.
    std::ofstream(folder_ / "preferences.json") << "\xFF\xFE{\"round\": garbage";
    WinATie();
    EXPECT_THAT(log_.lines, ElementsAre(HasSubstr("set aside")));
    // After another restart, the win can only come from what was saved.
    Restart();
    EXPECT_EQ(prefs::kMatchesWon.Get(), 1);
}

TEST_F(DamagedProfile, AFolderThatCannotBeWrittenCostsOneWarning) {
    // Permissions would not stop root.
    std::ofstream(folder_ / "obstacle") << "a file";
    // A plain file stands where the folder should be.
    options.dataFolder = folder_ / "obstacle";
    WinATie();
    EXPECT_THAT(log_.lines, ElementsAre(HasSubstr("Could not save")));
}

}  // namespace
}  // namespace korvel::frontend
