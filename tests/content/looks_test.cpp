/*
 * Dresses a footballer's body and checks what can be seen of him. Looks works without a display
 * and reads the active pieces, materials and joints, while DrawnLooks adds a camera and an
 * offscreen screen and mostly counts lettering pixels in captured frames. Both get their body from
 * MakeBody, which tests also call when they need a second man.
 */
#include "content/body/looks.h"

#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/core/screen.h"
#include "engine/platform/engine.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "presentation/body/player_graphic.h"
#include "presentation/graphics/cameras.h"
#include "presentation/graphics/color_lists.h"
#include "presentation/graphics/kit_material.h"
#include "presentation/graphics/player_ui.h"
#include "support/engine_test.h"

namespace korvel {
namespace {

using namespace presentation;
using presentation::PlayerGraphic;
using testing::ElementsAre;

constexpr Color kRed = Rgb(0xFF0000), kBlue = Rgb(0x0000FF), kYellow = Rgb(0xFFFF00);

class Looks : public EngineTest {
protected:
    // The display is a parameter so that the drawn tests can share this setup. The screen is small
    // because LetteringPixels reads all 57,600 pixels one at a time.
    explicit Looks(Display display = Display::None) : EngineTest({.display = display, .size = {320, 180}}) {}

    /// The pieces that show, by name.
    std::vector<std::string> Worn() const {
        // Names come in the order of the children, and the tests check that order as well.
        std::vector<std::string> names;
        for (const MeshRenderer* piece : body_.GetAllInChildren<MeshRenderer>()) {
            if (piece->IsActiveAndEnabled()) names.push_back(piece->Owner().Name());
        }
        return names;
    }

    static Object& MakeBody() {
        return scene::Instantiate("Player", [](Object& root) {
            content::AddLooks(root, root.Add<Animator>(StateMachine::Load("Animation/Footballer.json")));
        });
    }

    // Declared ahead of the graphic, which is looked up on it: members are initialised in order of
    // declaration.
    Object& body_ = MakeBody();
    PlayerGraphic& graphic_ = *body_.Get<PlayerGraphic>();
    std::shared_ptr<Material> kit_ = InGameKitMaterial::Current().GetMaterial("Pictures/Kits/Plain.png", kRed, kBlue);
    PlayerEntry player_;
};

TEST(ShirtText, StandsOutFromTheKit) {
    constexpr Color kGrey{0.6f, 0.6f, 0.6f, 1.0f};
    EXPECT_EQ(presentation::ShirtTextColor(kYellow, kYellow), kBlack);
    // The same red shirt takes black here and white in the next line, so the second colour has a
    // say.
    EXPECT_EQ(presentation::ShirtTextColor(kRed, kWhite), kBlack);
    EXPECT_EQ(presentation::ShirtTextColor(kRed, kRed), kWhite);
    EXPECT_EQ(presentation::ShirtTextColor(kGrey, kGrey), kWhite);
    EXPECT_EQ(presentation::ShirtTextColor(kWhite, kBlack), kBlack) << "a white shirt over black shorts";
}

TEST_F(Looks, APlayerWearsOnlyHisOwnHairAndBeard) {
    player_.hairStyles = HairStyles::ShortItalian;
    player_.hairColor = HairColors::Red;
    player_.facialHairStyles = FacialHairStyles::Mustache;
    player_.facialHairColor = HairColors::Gray;
    graphic_.SetPlayer(7, *kit_, player_);
    EXPECT_THAT(Worn(), ElementsAre("Body", "ShortItalian", "Mustache"));
    const PlayerHairColors& colors = PlayerHairColors::Current();
    EXPECT_EQ(graphic_.hairRenderers.back()->material->GetColor("_Color"), colors.GetColor(HairColors::Red));
    EXPECT_EQ(graphic_.facialHairRenderers.front()->material->GetColor("_Color"), colors.GetColor(HairColors::Gray));

    // An entry left at its defaults has neither hair nor beard, so what he wore before must come
    // off. Number 0 likewise removes the texture that number 7 had put on the shirt.
    graphic_.SetPlayer(0, *kit_, PlayerEntry{});
    graphic_.SetRefereeFlag(true);
    EXPECT_THAT(Worn(), ElementsAre("Body", "Flag"));
    EXPECT_EQ(graphic_.mainRenderer->material->GetTexture("_PlayerNumberRenderTexture"), nullptr);
}

TEST_F(Looks, DressingLeavesTheKitOfHisTeammatesAlone) {
    // The count also catches a property that dressing adds to the shared kit and that no other
    // check names.
    const std::size_t properties = kit_->All().size();
    graphic_.SetPlayer(1, *kit_, player_);
    graphic_.SetGKGloves(true);
    graphic_.SetClothPower(5.0f);

    EXPECT_EQ(graphic_.mainRenderer->material->GetColor("_GKGlovesColor").a, 1.0f);
    EXPECT_EQ(kit_->GetColor("_GKGlovesColor").a, 0.0f);
    EXPECT_EQ(kit_->All().size(), properties);
}

TEST_F(Looks, AHeavierPlayerHasAThickerWaist) {
    const int spine = Model::Load("Models/Footballer.glb")->GetBone("Spine");
    const auto waistAt = [&](int weight) {
        player_.weight = weight;
        graphic_.SetPlayer(4, *kit_, player_);
        Step();
        // The first column of the joint's matrix is its x axis; turning the bone does not change
        // its length, so the length is the scale across the waist.
        return Length(Vec3(graphic_.mainRenderer->Joints()[spine][0]));
    };
    EXPECT_GT(waistAt(92), waistAt(66) * 1.1f);
}

TEST_F(Looks, AnInactiveLabelIgnoresRequests) {
    PlayerUI& label = *body_.Get<PlayerUI>();
    EXPECT_THAT(PlayerUI::Members(), ElementsAre(&label));
    body_.SetActive(false);
    label.ShowName(true);
    EXPECT_FALSE(label.GetBool(UIAnimatorVariable::ShowName));
    EXPECT_TRUE(PlayerUI::Members().empty());
}

/// Seen from behind.
class DrawnLooks : public Looks {
protected:
    // The base class is built first, so the engine is up before the camera is created.
    DrawnLooks() : Looks(Display::Offscreen) {
        camera_.Owner().Add<MainCamera>();
        camera_.Owner().SetPosition({0.0f, 1.3f, -2.6f});
        // Has no blue in it, so the background never counts as lettering.
        camera_.backgroundColor = Rgb(0x006000);
    }

    /// How many pixels of a fresh frame are bright and grey, as only lettering is here.
    static int LetteringPixels() {
        const Bitmap frame = graphics::CaptureScreen();
        int count = 0;
        for (int y = 0; y < screen::Size().y; ++y) {
            // White passes, while red and yellow lack the blue. Warm tones fail too, as their red
            // is more than 10 above their blue.
            for (int x = 0; x < screen::Size().x; ++x)
                count += frame.At(x, y).b > 120 && frame.At(x, y).g > 120 && frame.At(x, y).r <= frame.At(x, y).b + 10;
        }
        return count;
    }

    Camera& camera_ = Object::Create("Camera").Add<Camera>();
};

TEST_F(DrawnLooks, TheNumberIsPrintedOnTheBackOnly) {
    graphic_.SetPlayer(0, *kit_, player_);
    // Number 0 prints nothing, which gives the count for the bare body to compare with.
    const int unlettered = LetteringPixels();
    graphic_.SetPlayer(10, *kit_, player_);
    EXPECT_GT(LetteringPixels(), unlettered + 20);
    body_.SetRotation(YawRotation(180.0f));
    EXPECT_LT(LetteringPixels(), unlettered + 20);
}

TEST_F(DrawnLooks, TheNameShowsWhileAskedForAndInFrontOfTheCamera) {
    // The camera draws no layer of the scene, so the only lettering left is that of the labels.
    camera_.cullingMask = 0;
    PlayerUI& label = *body_.Get<PlayerUI>();
    label.SetName("Wilhelmsson");
    const auto shows = [&] {
        Step(12);
        return LetteringPixels() > 0;
    };
    EXPECT_FALSE(shows());
    label.ShowName(true);
    EXPECT_TRUE(shows());
    // The camera stands at z = -2.6 and looks along +z, so this puts him behind it.
    body_.SetPosition({0.0f, 0.0f, -8.0f});
    EXPECT_FALSE(shows());
}

TEST_F(DrawnLooks, OfTwoNamesInOnePlaceOnlyThatOfTheUsersPlayerShows) {
    camera_.cullingMask = 0;
    PlayerUI& users = *body_.Get<PlayerUI>();
    users.SetName("Li");
    users.SetPointedAt(true);
    users.ShowName(true);
    Step(12);
    const int alone = LetteringPixels();

    PlayerUI& other = *MakeBody().Get<PlayerUI>();
    other.SetName("Wilhelmsson");
    other.ShowName(true);
    Step(12);
    // Exactly equal: not one pixel of the longer name may be added while both men stand in the
    // same place.
    EXPECT_EQ(LetteringPixels(), alone);
    other.Owner().SetPosition({-1.5f, 0.0f, 0.0f});
    Step(12);
    EXPECT_GT(LetteringPixels(), alone);
}

TEST_F(DrawnLooks, TwoNamesSideBySideBothShowOnlyWithRoomBetweenThem) {
    camera_.cullingMask = 0;
    Object& otherBody = MakeBody();
    const auto name = [](Object& of) -> Object& { return *of.Find("Name"); };
    const auto label = [&](Object& of, const char* text) {
        PlayerUI& ui = *of.Get<PlayerUI>();
        ui.SetName(text);
        ui.ShowName(true);
        return name(of).Get<Text>();
    };
    // The other one comes in from the left.
    const Text* right = label(body_, "Al-Muraidi");
    const Text* left = label(otherBody, "Dumarette");
    // Between the end of one name and the start of the other, in canvas units.
    const auto gap = [&] {
        // Gives the left edge for side -1 and the right edge for +1. A name 40 wide, centred at
        // 100, has its edges at 80 and 120. Dividing by the scale turns screen pixels into canvas
        // units.
        const auto edge = [](const Text& text, float side) {
            return text.GetRect().ScreenRect().Center().x / Canvas::Scale() + side * text.Width() / 2.0f;
        };
        return edge(*right, -1.0f) - edge(*left, 1.0f);
    };

    bool wereApart = false;
    // Far enough away for the names to be wider than the men. On this small a screen names are set at a phone's
    // least size, so the other one starts far enough off for the two to stand clear of each other.
    constexpr float kDistance = 25.0f;
    body_.SetPosition({0.0f, 0.0f, kDistance});
    // Closes in by 2 cm at a time, about 950 positions, so the names approach gradually and the
    // moment when one gives way is not skipped.
    for (float offset = 20.0f; offset > 1.0f; offset -= 0.02f) {
        otherBody.SetPosition({-offset, 0.0f, kDistance});
        // Labels are laid out as the frame is drawn.
        for (int frame = 0; frame < 2; ++frame) {
            Step(12);
            Engine::Current().Draw();
        }
        const bool bothShow =
            name(body_).Get<CanvasGroup>()->alpha > 0.5f && name(otherBody).Get<CanvasGroup>()->alpha > 0.5f;
        wereApart |= bothShow;
        if (bothShow) {
            EXPECT_GT(gap(), 4.0f) << "at " << offset << " m apart";
        }
    }
    // Without this the test would also pass if the two names never showed together, as the gap
    // would never be checked.
    EXPECT_TRUE(wereApart);
}

}  // namespace
}  // namespace korvel
