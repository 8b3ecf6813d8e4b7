#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "foundation/data/formations.h"

namespace korvel {

KORVEL_ENUM(SkinColor, SuperBright, Bright, LightBronze, Bronze, Dark, SuperDark);
KORVEL_ENUM(HairStyles, None, ShortHair, StylishHair, StylishUnordinaryHair, Mohawk, Lockstyle, ShortItalian);
KORVEL_ENUM(HairColors, Brown, DarkBrown, Black, LightYellow, Yellow, Gray, White, Green, DarkGreen, Blue, DarkBlue,
            LightRed, Red, LightOrange, Orange);
KORVEL_ENUM(FacialHairStyles, None, Mustache, Goatee, LongBeard);
KORVEL_ENUM(BootColor, Black, Red, Orange, Purple, Cyan, Gray, White);
KORVEL_ENUM(SockAccessoryColor, None, Black, Gray, White);

/// A team's outfield and goalkeeper strips. The first colour is the shirt and socks, the second the pattern, trim and
/// shorts. Pictures are asset paths.
struct KitEntry {
    std::string previewTexture;  ///< The kit's picture in the menus.
    std::string kitMaterial;     ///< The outfield kit's mask.
    Color color1 = kWhite;
    Color color2 = kBlack;
    Color textColor = kBlack;
    std::string gkKitMaterial;
    Color gkColor1 = kWhite;
    Color gkColor2 = kBlack;
    Color gkTextColor = kBlack;
};

struct LogoEntry {
    /// The asset path of a flag (4:3) or a crest (square), in its own colours.
    std::string teamLogoMaterial;
    /// The colours that the team is known by.
    Color teamLogoColor1 = kWhite;
    Color teamLogoColor2 = kWhite;
};

/// Each from 1 to 100.
struct Skills {
    int strength = 50;
    int acceleration = 50;
    int topSpeed = 50;
    int dribbleSpeed = 50;
    int jump = 50;
    int tackling = 50;
    int ballKeeping = 50;
    int passing = 50;
    int longBall = 50;
    int agility = 50;
    int shooting = 50;
    int shootPower = 50;
    int positioning = 50;
    int reaction = 50;
    int ballControl = 50;
};

struct SkillField {
    std::string_view name;
    int Skills::*value;
};

/// For whatever treats all fifteen alike.
inline constexpr SkillField kSkillFields[] = {
    {"strength", &Skills::strength},
    {"acceleration", &Skills::acceleration},
    {"topSpeed", &Skills::topSpeed},
    {"dribbleSpeed", &Skills::dribbleSpeed},
    {"jump", &Skills::jump},
    {"tackling", &Skills::tackling},
    {"ballKeeping", &Skills::ballKeeping},
    {"passing", &Skills::passing},
    {"longBall", &Skills::longBall},
    {"agility", &Skills::agility},
    {"shooting", &Skills::shooting},
    {"shootPower", &Skills::shootPower},
    {"positioning", &Skills::positioning},
    {"reaction", &Skills::reaction},
    {"ballControl", &Skills::ballControl},
};

struct TeamEntry;

struct PlayerEntry : Skills {
    /// The player's number within one match: 0 to 10 at home, 11 to 21 away.
    int id = 0;
    /// The team whose `Players` holds this entry; null for somebody without one, such as a referee.
    const TeamEntry* team = nullptr;
    std::string name = "Unnamed";
    korvel::SkinColor skinColor{};
    korvel::HairStyles hairStyles{};
    HairColors hairColor{};
    korvel::FacialHairStyles facialHairStyles{};
    HairColors facialHairColor{};
    korvel::BootColor bootColor{};
    korvel::SockAccessoryColor sockAccessoryColor{};
    int height = 180;  ///< cm
    int weight = 80;   ///< kg

    bool IsSame(const PlayerEntry& other) const { return this == &other; }
    /// Where he plays in his team's formation; none if no team holds him.
    Positions Position() const;
    /// His skills, weighted by what his position asks for. Worked out on each call.
    int Overall() const;
    /// A copy for `newTeam`, not yet numbered.
    PlayerEntry Clone(const TeamEntry& newTeam) const;
};

/// Its players point back at it, so it is cloned, never copied.
struct TeamEntry {
    TeamEntry();
    TeamEntry(const TeamEntry&) = delete;
    TeamEntry& operator=(const TeamEntry&) = delete;

    std::string teamName = "New Team";
    LogoEntry teamLogo;
    KitEntry homeKit;
    KitEntry awayKit;
    /// Player i plays position i of the formation.
    std::array<PlayerEntry, kSquadSize> players;
    Formations formation = Formations::_4_4_2;

    /// The mean of the players' ratings. Worked out on each call.
    int Overall() const;
    std::shared_ptr<TeamEntry> Clone() const;
    const KitEntry& Kit(bool isAwayKit) const { return isAwayKit ? awayKit : homeKit; }
};

void ReadData(const Data& data, Skills& skills);
void ReadData(const Data& data, KitEntry& kit);
void ReadData(const Data& data, LogoEntry& logo);
void ReadData(const Data& data, PlayerEntry& player);
void ReadData(const Data& data, TeamEntry& team);

namespace database_service {

/// Every team under `Database/`, read and checked on the first call. A team's id is its index.
const std::vector<std::shared_ptr<const TeamEntry>>& LoadTeamsInternationl();

}  // namespace database_service
}  // namespace korvel
