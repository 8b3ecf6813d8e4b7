/*
 * Reads teams and rating rules from JSON, refuses values outside their limits, and rates players
 * and teams. Loaded teams are kept for the run and handed out as const; a match works on numbered
 * clones of them. A rating goes from the player's slot in his team to the formation's position,
 * from there to its base position, and on to the skill schema that weights his skills.
 */
#include "foundation/data/database.h"

#include <optional>

#include "engine/assets/assets.h"
#include "engine/assets/late_files.h"
#include "foundation/data/match_create_request.h"
#include "foundation/data/position_skill_rules.h"

namespace korvel {
namespace {

/// Raising a schema's values to this power lets a position's key skills outweigh the many minor ones.
constexpr float kWeightExponent = 2.25f;

void ReadSkill(const Data& data, std::string_view key, int& skill) {
    data.Read(key, skill);
    // Schemas are read through here as well, so their weights are at least 1 and the divisor in
    // `SkillSchema::Rate` cannot be zero.
    if (skill < 1 || skill > 100) data[key].Fail("must be from 1 to 100");
}

/// A body's build sets the size of his capsule and his picture: far outside these, players stick together and a
/// match never ends, or the sums overflow.
void ReadBuild(const Data& data, std::string_view key, int& value, int least, int most, std::string_view unit) {
    data.Read(key, value);
    if (value < least || value > most) data[key].Fail(fmt::format("must be from {} to {} {}", least, most, unit));
}

void RequirePicture(const Data& data, std::string_view key, std::string& path) {
    data.Require(key, path);
    // A browser fetches some pictures only when they are first shown.
    if (!assets::Exists(path) && !assets::ArrivesLate(path)) data[key].Fail("there is no picture " + path);
}

std::vector<std::shared_ptr<const TeamEntry>> ReadTeams() {
    std::vector<std::shared_ptr<const TeamEntry>> teams;
    // The order of this listing decides the team ids. Files that are not JSON are passed over and
    // take up no index.
    for (const std::string& path : assets::List("Database")) {
        if (!path.ends_with(".json")) continue;
        auto team = std::make_shared<TeamEntry>();
        ReadData(Data::Load(path), *team);
        teams.push_back(std::move(team));
    }
    return teams;
}

// Numbers the clone in slot order and leaves the source as it was: a `firstId` of 11 gives slots 0
// to 10 the ids 11 to 21.
std::shared_ptr<TeamEntry> NumberedClone(const TeamEntry& team, int firstId) {
    std::shared_ptr<TeamEntry> clone = team.Clone();
    for (PlayerEntry& player : clone->players) player.id = firstId++;
    return clone;
}

}  // namespace

// A weighted mean, with the schema's own skills as the weights. Because of the exponent, a skill
// that the schema puts at 80 counts about 4.8 times as much as one at 40, not twice. A player with
// 70 in every skill gets 70 under any schema.
int SkillSchema::Rate(const Skills& player) const {
    float effects = 0.0f;
    float weights = 0.0f;
    for (const SkillField& skill : kSkillFields) {
        const float weight = std::pow(static_cast<float>(this->*skill.value), kWeightExponent);
        effects += weight * static_cast<float>(player.*skill.value);
        weights += weight;
    }
    return RoundToInt(effects / weights);
}

// The first match wins, so the order of the schemas matters where two cover one position. The
// pointer leads into the rules' own list.
const SkillSchema* PositionSkillRules::GetDefaultSkillSchema(Positions position) const {
    for (const SkillSchema& schema : preferredSkillsForOverallCalc) {
        if (Contains(schema.position, position)) return &schema;
    }
    return nullptr;
}

Positions PlayerEntry::Position() const {
    for (int slot = 0; team != nullptr && slot < kSquadSize; ++slot) {
        // `IsSame` compares addresses, so the entry must be the very one in the team's array. A
        // plain copy still has the team pointer but matches no slot, and gets `None`.
        if (IsSame(team->players[slot])) return formation_rules::GetTeamFormation(team->formation).positions[slot];
    }
    return Positions::None;
}

// Side variants are rated as their base position, `CB_L` and `CB_R` both as `CB`. Reading the
// rules fails if a base position lacks a schema, so one is found for a player who has a slot in
// his team.
int PlayerEntry::Overall() const {
    return PositionSkillRules::Current()
        .GetDefaultSkillSchema(position_rules::GetBasePosition(Position()))
        ->Rate(*this);
}

PlayerEntry PlayerEntry::Clone(const TeamEntry& newTeam) const {
    PlayerEntry clone = *this;
    clone.id = 0;
    // The copy above still points at the old team. The new one must outlive the clone, and the
    // clone must be stored in its `players` for `Position` to find him.
    clone.team = &newTeam;
    return clone;
}

TeamEntry::TeamEntry() {
    for (PlayerEntry& player : players) player.team = this;
}

int TeamEntry::Overall() const {
    int sum = 0;
    for (const PlayerEntry& player : players) sum += player.Overall();
    // The cast keeps the fraction for the rounding: a sum of 800 over 11 players is 72.7 and gives
    // 73, where integer division would give 72.
    return RoundToInt(static_cast<float>(sum) / kSquadSize);
}

// Copies field by field, as the copy constructor is deleted. A field added to `TeamEntry` must be
// added here too, or clones will keep its default.
std::shared_ptr<TeamEntry> TeamEntry::Clone() const {
    auto clone = std::make_shared<TeamEntry>();
    clone->teamName = teamName;
    clone->teamLogo = teamLogo;
    clone->homeKit = homeKit;
    clone->awayKit = awayKit;
    clone->formation = formation;
    for (int slot = 0; slot < kSquadSize; ++slot) clone->players[slot] = players[slot].Clone(*clone);
    return clone;
}

// Both sides are cloned, so a team can even meet itself: the two squads are separate entries with
// separate ids.
MatchCreateRequest::MatchCreateRequest(const TeamEntry& home, const TeamEntry& away)
    : homeTeam(NumberedClone(home, 0)), awayTeam(NumberedClone(away, kSquadSize)) {}

void ReadData(const Data& data, Skills& skills) {
    for (const SkillField& skill : kSkillFields) ReadSkill(data, skill.name, skills.*skill.value);
}

void ReadData(const Data& data, SkillSchema& schema) {
    data.Require("position", schema.position);
    // The cast picks the overload for `Skills`; without it this function would call itself without
    // end.
    ReadData(data, static_cast<Skills&>(schema));
}

void ReadData(const Data& data, PositionSkillRules& rules) {
    const Data schemas = data["PreferredSkillsForOverallCalc"];
    ReadData(schemas, rules.preferredSkillsForOverallCalc);
    // Checking the base positions is enough, because `PlayerEntry::Overall` reduces a position to
    // its base before it looks for a schema.
    for (const Positions position : position_rules::GetAllPositions()) {
        if (rules.GetDefaultSkillSchema(position) == nullptr) {
            schemas.Fail("no schema covers " + std::string(ToString(position)));
        }
    }
}

void ReadData(const Data& data, KitEntry& kit) {
    RequirePicture(data, "PreviewTexture", kit.previewTexture);
    RequirePicture(data, "KitMaterial", kit.kitMaterial);
    data.Require("Color1", kit.color1);
    data.Require("Color2", kit.color2);
    data.Require("TextColor", kit.textColor);
    RequirePicture(data, "GKKitMaterial", kit.gkKitMaterial);
    data.Require("GKColor1", kit.gkColor1);
    data.Require("GKColor2", kit.gkColor2);
    data.Require("GKTextColor", kit.gkTextColor);
}

void ReadData(const Data& data, LogoEntry& logo) {
    RequirePicture(data, "TeamLogoMaterial", logo.teamLogoMaterial);
    data.Read("TeamLogoColor1", logo.teamLogoColor1);
    data.Read("TeamLogoColor2", logo.teamLogoColor2);
}

// The id and the team do not come from the file: `NumberedClone` gives out the ids, and the
// `TeamEntry` constructor and `PlayerEntry::Clone` set the team.
void ReadData(const Data& data, PlayerEntry& player) {
    data.Read("Name", player.name);
    data.Read("SkinColor", player.skinColor);
    data.Read("HairStyles", player.hairStyles);
    data.Read("HairColor", player.hairColor);
    data.Read("FacialHairStyles", player.facialHairStyles);
    data.Read("FacialHairColor", player.facialHairColor);
    data.Read("BootColor", player.bootColor);
    data.Read("SockAccessoryColor", player.sockAccessoryColor);
    ReadBuild(data, "height", player.height, 150, 210, "cm");
    ReadBuild(data, "weight", player.weight, 50, 110, "kg");
    ReadData(data, static_cast<Skills&>(player));
}

void ReadData(const Data& data, TeamEntry& team) {
    data.Read("TeamName", team.teamName);
    data.Require("TeamLogo", team.teamLogo);
    data.Require("HomeKit", team.homeKit);
    data.Require("AwayKit", team.awayKit);
    data.Require("Players", team.players);
    data.Require("Formation", team.formation);
}

const std::vector<std::shared_ptr<const TeamEntry>>& database_service::LoadTeamsInternationl() {
    // A type of its own, so that this entry in `RunState` is not shared with other code that keeps
    // the same kind of optional.
    struct LoadedTeams : std::optional<std::vector<std::shared_ptr<const TeamEntry>>> {};
    LoadedTeams& teams = RunState<LoadedTeams>();
    // The optional tells "not read yet" from "read, but no teams". If reading throws, it stays
    // empty and the next call tries again.
    if (!teams) teams.emplace(ReadTeams());
    return *teams;
}

}  // namespace korvel
