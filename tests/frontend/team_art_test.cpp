/*
 * Checks that a team picker draws a placeholder while its team's picture is loading, and shows the
 * picture once it has arrived. Drawing is real but offscreen, and the expected size comes from
 * loading the picture's file directly.
 */
#include "engine/render/bitmap.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "frontend/front_end_test.h"
#include "frontend/setup/main_menu_panel.h"
#include "presentation/graphics/kit_material.h"
#include "support/wall_clock.h"

namespace korvel::frontend {
namespace {

class TeamArt : public FrontEndTest {
protected:
    TeamArt() : FrontEndTest({.display = Display::Offscreen, .size = {640, 360}}) {}

    /// What the user's picker draws for its team now.
    static Texture& PickersLogo() {
        const Image& image = scene::FindActive<MainMenuPanel>()->HomeTeam().Wiring().teamLogoImage;
        return *image.material->GetTexture(presentation::TeamLogoMaterial::kMainTexture);
    }

    static Int2 SizeOfTheTeamsPicture() {
        return Bitmap::Load(scene::FindActive<MainMenuPanel>()->HomeTeam().SelectedTeam().teamLogo.teamLogoMaterial)
            .Size();
    }
};

TEST_F(TeamArt, APickerShowsAPlaceholderUntilItsTeamsPictureHasArrived) {
    LaunchWithoutAds();
    // A club's crest, then a nation's flag.
    for (const char* mode : {"Club", "Friendly"}) {
        Press({mode});
        // The reference is kept across the load: the same texture object turns from placeholder
        // into picture, and the checks below rely on that.
        Texture& logo = PickersLogo();
        engine->Draw();
        EXPECT_TRUE(logo.IsPlaceholder()) << mode << ": no frame waits for the file";
        EXPECT_NE(logo.Size(), SizeOfTheTeamsPicture()) << mode;

        // The file arrives in real time, so the steps are repeated against the wall clock rather
        // than for a span of game time.
        ASSERT_TRUE(StepUntilOnTheWallClock([&] { Step(); }, [&] { return !logo.IsPlaceholder(); })) << mode;
        EXPECT_EQ(logo.Size(), SizeOfTheTeamsPicture()) << mode;
        engine->Draw();

        // Back to a team whose picture came before, it is there at once.
        Press({"Home Picker/Next", "Home Picker/Back"});
        // The logo is fetched anew, since the picker has changed its team twice in between.
        EXPECT_FALSE(PickersLogo().IsPlaceholder()) << mode;
        Press({"Home"});
    }
}

}  // namespace
}  // namespace korvel::frontend
