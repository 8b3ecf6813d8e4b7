/*
 * Opens each asset path in a list fixed at compile time with the reader that its folder and
 * extension select, then loads the settings, teams, input maps, fonts and two object templates.
 * The results are dropped: the calls are made for the exceptions they may throw, which pass
 * straight through to whoever called `CheckAssets`. The table of kinds decides how a path is read,
 * and the order of its rows is part of its meaning.
 */
#include "app/asset_check.h"

#include <algorithm>

#include "engine/animation/model.h"
#include "engine/animation/state_machine.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/input/input_actions.h"
#include "engine/platform/device.h"
#include "engine/render/bitmap.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/ui/typeface.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/field_positions.h"
#include "foundation/data/position_skill_rules.h"
#include "foundation/input/game_input.h"
#include "frontend/ads/ads_manager.h"
#include "frontend/home/my_home.h"
#include "match/ball/ball_options.h"
#include "match/behaviours/goalkeeper/gk_settings.h"
#include "match/flow/match_engine_loader.h"
#include "match/players/engine_settings.h"
#include "match/team/tactics.h"
#include "presentation/cameras/match_camera.h"
#include "presentation/graphics/color_lists.h"
#include "presentation/graphics/kit_material.h"
#include "presentation/graphics/time_of_day.h"

namespace korvel::app {
namespace {

using namespace frontend;
using namespace match;
using namespace presentation;

// The preprocessor pastes the elements in, so the list changes only when the program is compiled
// again.
constexpr std::string_view kAssetPaths[] = {
#include "asset_paths.inc"
};

// The converted value is thrown away; what counts is that the conversion to `T` is tried.
template <class T>
void ReadAs(std::string_view path) {
    Data::Load(path).As<T>();
}

// `Load` is a template argument and not a parameter, so that each instance is a plain function
// whose address fits `AssetKind::read`.
template <auto Load>
void ReadWith(std::string_view path) {
    Load(path);
}

void ReadCompressed(std::string_view path) { Texture::FromKtx(assets::ReadFile(path), path); }

// One row of the table below. Both the folder and the extension must fit, and a narrower folder
// has to stand above a wider one: with "Shaders/" first, a path under "Shaders/Include/" would go
// to `Shader::Verify`.
struct AssetKind {
    std::string_view folder;
    std::string_view extension;
    void (*read)(std::string_view path);
};

/// The first that fits a path reads it.
constexpr AssetKind kAssetKinds[] = {
    {"Animation/", ".json", ReadWith<StateMachine::Load>},
    {"Cameras/", ".json", ReadAs<MatchCamera>},
    {"Lighting/", ".json", ReadAs<TimeOfDayTemplate>},
    {"Materials/", ".json", ReadAs<Material>},
    {"Shaders/Include/", "", ReadWith<assets::DiskPath>},
    {"Shaders/", "", Shader::Verify},
    {"Sounds/", ".json", ReadWith<AudioCollection::Load>},
    {"Tactics/Formations/", ".json", ReadAs<TeamTactics>},
    {"", ".glb", ReadWith<Model::Load>},
    {"", ".ogg", AudioClip::Verify},
    {"", ".jpg", Bitmap::Verify},
    {"Compressed/", ".ktx", ReadCompressed},
    {"", ".png", Bitmap::Verify},
    {"", ".svg", Bitmap::Verify},
    {"", "", ReadWith<assets::DiskPath>},
};

void ReadFile(std::string_view path) {
    const auto fits = [path](const AssetKind& kind) {
        return path.starts_with(kind.folder) && path.ends_with(kind.extension);
    };
    // The iterator is used without a test against the end, so the table must keep a row that fits
    // whatever path is listed.
    std::find_if(std::begin(kAssetKinds), std::end(kAssetKinds), fits)->read(path);
}

// The fold calls `Current` for one type after another, from left to right, and stops at the first
// that throws.
template <class... Settings>
void ReadSettings() {
    (Settings::Current(), ...);
}

}  // namespace

void CheckAssets() {
    // A browser has the match's own files only once the home screen has asked for them: it checks the others.
    const bool matchFilesHere = device::MatchFilesArrived() >= 1.0f;
    // Until the match's files are in, an absent path is skipped. Afterwards each path goes to its
    // reader, whether or not the file exists.
    for (const std::string_view path : kAssetPaths) {
        if (matchFilesHere || assets::Exists(path)) ReadFile(path);
    }

    ReadSettings<AdSettings, AttackerCornerPositioning, BootColors, CountryFlags, DefenderCornerPositioning,
                 EngineOptions_BallDropPrediction, EngineOptions_BallDropPredictionForCrosses,
                 EngineOptions_BallHitAnimations, EngineOptions_CrossBallSettings, EngineOptions_ShootingSettings,
                 EngineSettings, FormalPositioning, GKSettings, GraphicLoaders, InGameKitMaterial, KickOffPositioning,
                 KickOffPositioning_Starter, LinkSettings, PlayableFormations, PlayerControllerTemplate,
                 PlayerHairColors, PlayerSkillCurves, PositionSkillRules, SkinColors, SockAccessoryColors,
                 TeamLogoMaterial, UILargeKitMaterial>();
    database_service::LoadTeamsInternationl();
    // `HasMap` only answers yes or no, so the error for a missing map has to be raised here.
    for (const std::string_view map : {game_input::kMatchEngineMap, game_input::kUIMap}) {
        if (!game_input::Player().HasMap(map))
            throw AssetError("Input/engine.json", fmt::format("maps: there is no \"{}\"", map));
    }
    for (const Font font : {Font::Regular, Font::Medium, Font::Bold, Font::BoldItalic}) Typeface::Get(font);
    // The templates below are built and destroyed at once, as only the building is of interest.
    // They come after this return because they need the match's files.
    if (!matchFilesHere) return;
    // The ball's tuning is read by the builder of the match object.
    scene::Instantiate(MatchEngineLoader::kMatchTemplate).Destroy();
    // Everybody on the pitch is dressed from the footballer model, which is otherwise first opened at kick-off.
    scene::Instantiate("PlayerController").Destroy();
}

}  // namespace korvel::app
