/*
 * Checks the shipped team data and the rules that read it: ratings, formations, position groups
 * and pitch placement. The database tests load the international teams once per use and look for
 * facts that must hold across all of them, or build a team by hand to isolate one rule. Others
 * copy a team into a match request, or damage one team's JSON text and expect an error that names
 * the file and field. The formation tests need no engine fixture and call the rule functions
 * directly.
 */
#include "foundation/data/database.h"

#include <map>
#include <set>

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "foundation/data/field_positions.h"
#include "foundation/data/match_create_request.h"
#include "support/engine_test.h"

namespace korvel {
namespace {

using Database = EngineTest;
using database_service::LoadTeamsInternationl;

TEST_F(Database, HoldsSixtyThreeRatedTeamsInEveryFormation) {
    const auto& teams = LoadTeamsInternationl();
    ASSERT_EQ(teams.size(), 63u);
    // An id is the team's index in the list, so inserting a team in the middle would break these
    // pairs. Only the first element spells out std::pair; the braced ones take its type.
    for (const auto& [id, name] : {std::pair{0, "Argentina"},
                                   {26, "Sweden"},
                                   {30, "USA"},
                                   {31, "Belgium"},
                                   {38, "Netherlands"},
                                   {46, "Ukraine"},
                                   {47, "Brookfield"},
                                   {62, "Westwood"}}) {
        EXPECT_EQ(teams[id]->teamName, name);
    }

    std::set<Formations> formations;
    std::set<int> ratings;
    for (const auto& team : teams) {
        formations.insert(team->formation);
        ratings.insert(team->Overall());
        // Compares the main colours of the two kits as points in colour space, so a home and away
        // kit that look nearly alike fail.
        EXPECT_GT(Distance(Vec3(team->homeKit.color1), Vec3(team->awayKit.color1)), 0.4f) << team->teamName;
    }
    EXPECT_EQ(formations.size(), 18u);
    // The set is sorted, so its first element is the lowest rating and its last the highest.
    EXPECT_EQ(*ratings.begin(), 60);
    EXPECT_EQ(*ratings.rbegin(), 86);
}

TEST_F(Database, NoTwoSquadsShareASurname) {
    // A nation that plays in two tournaments is one squad under two ids.
    std::map<std::string, std::string> teamOf;
    for (const auto& team : LoadTeamsInternationl()) {
        for (const PlayerEntry& player : team->players) {
            // try_emplace leaves an existing entry alone, so owner stays the first team seen with
            // that surname and the message can name both teams.
            const auto [owner, isNew] = teamOf.try_emplace(player.name, team->teamName);
            EXPECT_TRUE(isNew || owner->second == team->teamName)
                << player.name << " plays for " << owner->second << " and " << team->teamName;
        }
    }
}

TEST_F(Database, ARatingWeighsWhatThePositionAsksFor) {
    TeamEntry team;
    PlayerEntry& defender = team.players[2];
    PlayerEntry& striker = team.players[10];
    ASSERT_EQ(defender.Position(), Positions::CB_L);
    EXPECT_EQ(defender.Overall(), 50);

    // Both players get the same boost, but only the defender's rating moves. The striker stays at
    // 50, which shows that the weights come from the position.
    defender.tackling = striker.tackling = 100;
    EXPECT_GT(defender.Overall(), 55);
    EXPECT_EQ(striker.Overall(), 50);
    EXPECT_EQ(team.Overall(), 51);
}

TEST_F(Database, ARequestNumbersItsOwnCopiesOfTheTeams) {
    const TeamEntry& original = *LoadTeamsInternationl()[3];
    const MatchCreateRequest request(original, original);
    const PlayerEntry& copy = request.GetTeam(true)->players[7];

    EXPECT_EQ(request.GetTeam(false)->players[7].id, 7);
    // Away players are numbered after the eleven home players: 11 + 7 = 18. The original keeps id
    // 0, so numbering must touch only the copies.
    EXPECT_EQ(copy.id, 18);
    EXPECT_EQ(original.players[7].id, 0);
    // The back pointer has to lead to the request's own team, not to the team it was copied from.
    EXPECT_EQ(copy.team, request.awayTeam.get());
    EXPECT_EQ(copy.Position(), original.players[7].Position());
    EXPECT_EQ(request.awayTeam->Overall(), original.Overall());
}

TEST_F(Database, AFaultyTeamIsReportedByFileAndField) {
    struct Fault {
        std::string_view find, replacement, field;
    };
    // The "was" key takes over the old value, so the text stays valid JSON while the field before
    // it gets a bad one: "jump": 70 would become "jump": 0, "was": 70.
    const Fault faults[] = {
        {R"("Players": [)", R"("Players": [{},)", "Players"},
        {R"("jump": )", R"("jump": 0, "was": )", "jump"},
        {R"("agility": )", R"("agility": 101, "was": )", "agility"},
        {R"("weight": )", R"("weight": -)", "weight"},
        {R"("SkinColor": ")", R"("SkinColor": "Very)", "SkinColor"},
        {R"("KitMaterial": ")", R"("KitMaterial": "Lost)", "KitMaterial"},
    };
    for (const Fault& fault : faults) {
        std::string text = assets::ReadFile("Database/03-Brazil.json");
        // Only the first match is replaced. If the text lacks the key, find returns npos and
        // replace throws, so a renamed field fails the test instead of passing unnoticed.
        text.replace(text.find(fault.find), fault.find.size(), fault.replacement);
        TeamEntry team;
        EXPECT_THAT([&] { ReadData(Data::Parse(text, "Team.json"), team); },
                    testing::ThrowsMessage<AssetError>(testing::AllOf(testing::StartsWith("Team.json"),
                                                                      testing::HasSubstr(std::string(fault.field)))));
    }
}

TEST(FormationTables, EveryFormationHasAKeeperFirstAndElevenDifferentPositions) {
    for (const Formations formation : kEnumValues<Formations>) {
        const auto& positions = formation_rules::GetTeamFormation(formation).positions;
        EXPECT_EQ(positions.front(), Positions::GK);
        // Parentheses matter here: braces would build a set of two iterators instead of a set of
        // positions.
        EXPECT_EQ(std::set(positions.begin(), positions.end()).size(), 11u) << ToString(formation);
    }
    // A value with no formation behind it must throw, not yield some other formation.
    EXPECT_THROW(formation_rules::GetTeamFormation(Formations{18}), std::invalid_argument);
}

TEST(FormationTables, PositionsGroupIntoBasePositions) {
    using enum Positions;
    EXPECT_EQ(position_rules::GetBasePosition(AMF_R), AMF);
    EXPECT_EQ(position_rules::GetBasePosition(CB | CM), CB | CM);
    // A base position expands to itself and its sides, while a sided one such as CB_R is no base
    // and expands to None.
    EXPECT_EQ(position_rules::GetPositions(CB), CB | CB_L | CB_R);
    EXPECT_EQ(position_rules::GetPositions(CB_R), None);
    EXPECT_EQ(ToString(ST_R), "ST_R");
}

TEST(FormationTables, TheSideThatFacesBackIsTurnedAboutTheCentre) {
    const FieldPosition place{.horizontalPlacement = 0.25f, .verticalPlacement = 0.25f};
    EXPECT_EQ(field_position_utility::PositionToVector3(kRight, 105, 68, place), Vec3(26.25f, 0.0f, 17.0f));
    // The same spot turned half round on a 105 by 68 pitch: 105 - 26.25 = 78.75 and 68 - 17 = 51.
    EXPECT_EQ(field_position_utility::PositionToVector3(-kRight, 105, 68, place), Vec3(78.75f, 0.0f, 51.0f));
}

}  // namespace
}  // namespace korvel
