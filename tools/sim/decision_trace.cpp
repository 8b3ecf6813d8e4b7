/*
 * Follows one player by switching on his body's debug output and catching those lines from the
 * log. They gather in lines_ while a frame runs. Sample then prints them under a heading and
 * clears them, or, if none came, prints the likely reason when it differs from the last. The log
 * redirect lasts as long as the object, and the match and player must outlive it.
 */
#include "sim/decision_trace.h"

#include <cstdio>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "match/ball/ball.h"
#include "match/players/player_base.h"
#include "match/team/game_team.h"
#include "presentation/body/code_based_controller.h"

namespace korvel::sim {
namespace {

// Looks for the id within the match, which is not the shirt number that the constructor prints
// beside it. An unknown id throws, so the trace always has a player.
match::PlayerBase& FindPlayer(const match::MatchManager& match, int playerId) {
    for (match::PlayerBase* player : match.AllPlayers()) {
        if (player->GetMatchPlayer().player->id == playerId) return *player;
    }
    throw std::runtime_error(fmt::format("no player {} in this match", playerId));
}

std::string_view SideOf(const match::PlayerBase& player) { return player.Team()->teamId == 0 ? "home" : "away"; }

/// The selection's lines and those of each behaviour ("[Name] -> ..."), which only a body with its debug flag writes.
bool IsDecision(std::string_view line) {
    // "[Shoot] -> near post" passes, while "[Shoot] near post" does not.
    return line.starts_with("[ProcessBehaviours] ") ||
           (line.starts_with('[') && line.find("] -> ") != std::string_view::npos);
}

}  // namespace

DecisionTrace::DecisionTrace(const match::MatchManager& match, int playerId, std::uint64_t seed)
    : match_(match), player_(FindPlayer(match, playerId)), startTime_(Time::Now()) {
    player_.Body().BodyObject().Get<presentation::CodeBasedController>()->debugger = true;
    // The callback captures this, which is why the class cannot be copied and the destructor takes
    // the redirect away.
    log::Redirect(log::Level::Info, [this](log::Level level, std::string_view line) {
        // The tag has to come off first, since IsDecision looks at how the line starts. Other
        // lines go on to the console with their tag.
        const std::string_view written = log::WithoutTag(line);
        if (level == log::Level::Info && IsDecision(written)) return Keep(written);
        log::ToConsole(level, line);
    });
    const match::MatchPlayer& record = player_.GetMatchPlayer();
    fmt::print(stderr, "seed {}: player {}, {}, {} {}, number {}\n", seed, playerId, player_.Name(), SideOf(player_),
               ToString(record.position), record.number);
}

DecisionTrace::~DecisionTrace() { log::Redirect(log::Level::Off, nullptr); }

void DecisionTrace::Sample() {
    if (!lines_.empty()) {
        WriteDecision();
        lines_.clear();
        // A decision ends the idle spell, so the same reason is printed again if it returns
        // afterwards.
        lastIdleness_ = {};
        return;
    }
    const std::string_view idleness = Idleness();
    // The last reason starts out empty, so the first idle frame is always reported.
    if (idleness != lastIdleness_)
        fmt::print(stderr, "{:8.2f} s  no decision: {}\n", Time::Now() - startTime_, idleness);
    lastIdleness_ = idleness;
}

void DecisionTrace::WriteDecision() const {
    fmt::print(stderr, "{:8.2f} s  {}  at {}, ball {}\n", Time::Now() - startTime_, player_.Decisions().currentAct,
               player_.Position(), BallFromHim());
    for (const std::string& line : lines_) fmt::print(stderr, "            {}\n", line);
}

// The first reason that fits wins, so the order matters, and the last is what remains when no
// other does. The results are string literals, so lastIdleness_ can keep a view of them between
// frames.
std::string_view DecisionTrace::Idleness() const {
    if (!player_.IsPhysicsEnabled()) return "out of play for a moment (a slide, a fall or a failed touch)";
    if (player_.HasPendingHit()) return "striking the ball";
    if (match_.Status() != match::MatchStatus::Playing) return "play is stopped";
    if (!match_.CanIMove(player_.Context().teamBehaviour)) return "his side stands still for a throw-in";
    return "a clip he is playing bars a choice, or his level skips one";
}

std::string DecisionTrace::BallFromHim() const {
    const match::Ball& ball = match_.MatchBall();
    const float distance = Distance(ball.Position(), player_.Position());
    // His own hold is tested first and a null holder next, so the dereference below is reached
    // only for another player. With holder 14 at 3.2 m the text is "3.2 m away with 14 (away)".
    if (ball.holderPlayer == &player_) return "at his feet";
    if (ball.holderPlayer == nullptr) {
        return fmt::format("loose {:.1f} m away at {:.1f} m/s", distance, Length(ball.Velocity()));
    }
    const match::PlayerBase& holder = *ball.holderPlayer;
    return fmt::format("{:.1f} m away with {} ({})", distance, holder.GetMatchPlayer().player->id, SideOf(holder));
}

}  // namespace korvel::sim
