/*
 * Places a side's players for kick-offs and corners. Both cases sort players and slots and pair
 * them by index, then treat the kicker separately, and all placing ends in PlacePlayer. The ball
 * must already lie at its restart point, because facings and the kicker's spot are worked out from
 * it, and the side's context must be filled in.
 */
#include "match/team/line_up.h"

#include <algorithm>
#include <functional>
#include <iterator>

#include "engine/core/algorithms.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/data/field_positions.h"
#include "match/ball/ball.h"
#include "match/players/ranking.h"
#include "match/team/game_team.h"
#include "match/team/goal_net.h"

namespace korvel::match {
namespace {

// The kicker stands one metre along z from the ball and faces the opposite way, towards it.
constexpr Vec3 kKickerOffset{0.0f, 0.0f, 1.0f};
/// So many of the tallest players share the most advanced slots at a corner.
constexpr std::size_t kTargetMen = 5;

void PutPlayerToFieldPosition(PlayerBase& player, const FieldPosition& slot) {
    const TeamContext& context = player.Context();
    // The direction of the own goal turns the slot to the right end, so the same slots serve both
    // sides.
    const Vec3 spot = field_position_utility::PositionToVector3(context.goalNet->direction, context.fieldEndX,
                                                                context.fieldEndY, slot);
    PlacePlayer(player, spot, context.ball->Position() - spot);
    log::Info(log::kMatch, "Player prepositioned: {} to {}", ToString(player.GetMatchPlayer().position), spot);
}

void PutPlayersToFieldPositions(PlayerSpan players, std::span<const FieldPosition> slots) {
    // Stops at the shorter list: surplus players stay where they are and surplus slots stay empty.
    for (std::size_t i = 0; i < std::min(players.size(), slots.size()); ++i) {
        PutPlayerToFieldPosition(*players[i], slots[i]);
    }
}

/// Matches players and slots by how deep they stand, so that one set of slots serves every formation.
void LineUpForKickOff(const GameTeam& team, std::vector<FieldPosition> slots) {
    StableSortBy(slots, &FieldPosition::verticalPlacement);
    // A copy, since gamePlayers has to keep the order of the formation. Depth comes from each
    // player's formal position, not from where he stands now, and the stable sort keeps equals in
    // formation order.
    std::vector<PlayerBase*> players = team.gamePlayers;
    StableSortBy(players, [](const PlayerBase* player) {
        return FormalPositioning::Current().GetPosition(player->GetMatchPlayer().position).verticalPlacement;
    });
    PutPlayersToFieldPositions(players, slots);
}

bool IsKeeperSlot(const FieldPosition& slot) { return slot.position == Positions::GK; }

/// The outfield slots, the most advanced five first, each group in a random order.
std::vector<FieldPosition> DrawCornerSlots(std::span<const FieldPosition> allSlots) {
    std::vector<FieldPosition> slots;
    std::remove_copy_if(allSlots.begin(), allSlots.end(), std::back_inserter(slots), IsKeeperSlot);
    StableSortBy(slots, &FieldPosition::verticalPlacement, std::greater());
    // With fewer than five slots, say three, the first group takes all three and the second is
    // empty, so neither span runs past the end.
    const std::size_t advanced = std::min(kTargetMen, slots.size());
    // Shuffling the groups apart varies who stands where without moving a tall player out of the
    // advanced slots.
    random::Shuffle(std::span(slots).first(advanced));
    random::Shuffle(std::span(slots).subspan(advanced));
    return slots;
}

}  // namespace

void PlacePlayer(PlayerBase& player, Vec3 spot, Vec3 facing) {
    player.Body().SetInstantPosition(spot);
    // The height is dropped from the facing so that the player stays upright even if the target is
    // higher or lower.
    player.Body().SetInstantRotation(LookRotation(Flat(facing)));
    player.InstantStop();
}

void PrePositionDefensiveKickOff(const GameTeam& team) {
    log::Info(log::kMatch, "[GameTeam] Preposition for non kickoff");
    LineUpForKickOff(team, KickOffPositioning::Current().fieldPositions);
}

void PrePositionForOffensiveKickOff(const GameTeam& team) {
    log::Info(log::kMatch, "[GameTeam] Preposition for offensive kickoff");
    LineUpForKickOff(team, KickOffPositioning_Starter::Current().fieldPositions);

    Ball& ball = *team.Context().ball;
    // Chosen after the line-up, from the places just taken; lining up later would pull him away
    // from the ball. Without an outfield player, nobody holds it.
    if (PlayerBase* kicker = NearestTo(ball.Position(), team.gamePlayers, IsOutfield)) {
        PlacePlayer(*kicker, ball.Position() + kKickerOffset, -kKickerOffset);
        ball.Hold(*kicker);
    }
}

void CornerPrePosition(const GameTeam& team, PlayerBase* cornerKicker, std::span<const FieldPosition> slots) {
    std::vector<PlayerBase*> players = team.gamePlayers;
    // The kicker and the keeper get their own places below, so neither may use up a slot here. A
    // null kicker removes only the keeper.
    std::erase_if(players, [&](const PlayerBase* player) { return player == cornerKicker || player->IsGK(); });
    const auto height = [](const PlayerBase* player) { return player->GetMatchPlayer().player->height; };
    // Tallest first, to match the advanced slots at the front of the drawn list.
    StableSortBy(players, height, std::greater());
    PutPlayersToFieldPositions(players, DrawCornerSlots(slots));

    if (const auto keeper =
            std::find_if(team.gamePlayers.begin(), team.gamePlayers.end(), std::mem_fn(&PlayerBase::IsGK));
        keeper != team.gamePlayers.end()) {
        // A set without a keeper slot falls back to a default one.
        const auto slot = std::find_if(slots.begin(), slots.end(), IsKeeperSlot);
        PutPlayerToFieldPosition(**keeper, slot != slots.end() ? *slot : FieldPosition{});
    }

    if (cornerKicker != nullptr) {
        const Vec3 ball = team.Context().ball->Position();
        // One metre long, so the kicker stands a metre behind the ball as seen from his own goal,
        // looking across it. With the ball at x 100, z 0 and his goal at x 0, z 34, he stands near
        // x 100.9, z -0.3.
        const Vec3 homeward = Normalized(team.Context().goalNet->position - ball);
        PlacePlayer(*cornerKicker, ball - homeward, homeward);
    }
}

}  // namespace korvel::match
