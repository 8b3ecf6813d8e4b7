/*
 * Chooses a statistic, reads it for both sides and shows the pair in a pop-up that closes itself.
 * The first whistle opens one directly; after that Update rolls for the next once the pause since
 * the last has run out. OpenStatistics looks the type up in kStatistics, whose readers turn a Side
 * into a Figure, and EnableStatistics writes both figures into the widgets. The panel callbacks
 * drive the cycle through shared state: appearing sets isBusy_, having appeared starts the closing
 * timer, and having disappeared clears isBusy_ and sets nextCheck_.
 */
#include "presentation/overlays/live_statistics.h"

#include <algorithm>
#include <functional>

#include "engine/core/algorithms.h"
#include "engine/core/time.h"
#include "match/flow/match_manager.h"
#include "match/statistics/statistics_manager.h"
#include "match/team/game_team.h"
#include "presentation/match_panels/match_statistics.h"

namespace korvel::presentation {
namespace {

using match::MatchPlayer;
using match::Tally;
using match::TeamTally;

/// What one side has to show.
struct Figure {
    std::string text;
    bool isWorthShowing = true;
    const MatchPlayer* player = nullptr;  ///< Null for a team's figure.
};

struct Side {
    const std::vector<MatchPlayer>& players;
    const match::StatisticsManager& statistics;
    const TeamTally& team;

    /// The player whose tally ranks highest, the first of equals, with his tally.
    template <class Rank>
    std::pair<const MatchPlayer*, const Tally&> Best(Rank rank) const {
        // The reference return matters: Best hands the tally on by reference, and a copy made here
        // would be gone by then.
        const auto tallyOf = [&](const MatchPlayer& player) -> auto& { return statistics.Player(player.player->id); };
        const auto best = MaxBy(players, [&](const MatchPlayer& player) { return std::invoke(rank, tallyOf(player)); });
        return {&*best, tallyOf(*best)};
    }
};

std::string OutOf(int part, int whole) { return fmt::format("{}/{}", part, whole); }

Figure Count(int count) { return {std::to_string(count), count > 0}; }

// Picks at random among the four highest overall values, by an index from 0 to 3; the stable sort
// keeps equals in squad order. The text is the player's height, while his overall value reaches
// the screen through SetPlayer.
Figure PlayerToWatch(const Side& side) {
    constexpr int kShortlist = 4;
    std::vector<const MatchPlayer*> ranked;
    for (const MatchPlayer& player : side.players) ranked.push_back(&player);
    const auto overall = [](const MatchPlayer* each) { return each->player->Overall(); };
    StableSortBy(ranked, overall, std::greater{});
    const MatchPlayer* player = ranked[random::Range(0, kShortlist)];
    return {fmt::format("{} cm", player->player->height), true, player};
}

// The field named by `distance` is both ranked and printed. `least` is compared with the raw
// field, before LocalizedDistance makes text of it, so it is in the tally's own unit.
Figure Furthest(const Side& side, float Tally::*distance, float least) {
    const auto [player, tally] = side.Best(distance);
    return {MatchStatistics::LocalizedDistance(tally.*distance), tally.*distance >= least, player};
}

// Each attempt counts once and each one on target once more; a tie goes to the higher number on
// target. One on target from 4 ranks as (5, 1) and loses to two from 3, which is (5, 2) and reads
// 2/3.
Figure BestShooter(const Side& side) {
    const auto [player, tally] = side.Best(
        [](const Tally& each) { return std::pair(each.attempts + each.attemptsOnTarget, each.attemptsOnTarget); });
    return {OutOf(tally.attemptsOnTarget, tally.attempts), tally.attempts > 0, player};
}

// Ranks by passes made plus passes completed, and gives a tie to the player who made fewer. 8 of
// 10 is (18, -10) and loses to 9 of 9, which is (18, -9).
Figure BestPasser(const Side& side) {
    const auto [player, tally] =
        side.Best([](const Tally& each) { return std::pair(each.passes + each.succesfulPasses, -each.passes); });
    return {OutOf(tally.succesfulPasses, tally.passes), tally.passes > 0, player};
}

Figure BestRated(const Side& side) {
    const auto [player, tally] = side.Best(&Tally::Rating);
    return {fmt::format("{:g}", tally.Rating()), true, player};
}

Figure BestBallWinner(const Side& side) {
    const auto [player, tally] = side.Best(&Tally::winnings);
    return {std::to_string(tally.winnings), tally.winnings > 0, player};
}

struct Statistic {
    const char* title;
    Figure (*read)(const Side&);
    /// Otherwise both sides must have something worth showing.
    bool isOneSideEnough = false;
};

/// By `StatisticsType`.
constexpr std::array<Statistic, kEnumCount<StatisticsType>> kStatistics{{
    {"Player to Watch", PlayerToWatch},
    {"Possession", [](const Side& side) { return Figure{fmt::format("%{}", side.team.possessionPercentage)}; }},
    {"Attempts",
     [](const Side& side) {
         return Figure{fmt::format("{} / {}", side.team.attempts, side.team.attemptsOnTarget), side.team.attempts > 0};
     }},
    {"Passes",
     [](const Side& side) {
         return Figure{OutOf(side.team.succesfulPasses, side.team.passes), side.team.passes > 0};
     }},
    // Not "Dribbling": the figure is all the ground the side has covered, with the ball or without it.
    {"Distance", [](const Side& side) { return Figure{MatchStatistics::LocalizedDistance(side.team.distance)}; }},
    {"Distance", [](const Side& side) { return Furthest(side, &Tally::distance, 100.0f); }},
    {"Best Dribblers", [](const Side& side) { return Furthest(side, &Tally::dribbling, 10.0f); }},
    {"Player Attempts", BestShooter},
    {"Best Passers", BestPasser},
    {"Rating", BestRated},
    {"Best Ball Winners", BestBallWinner},
    {"Ball Winning", [](const Side& side) { return Count(side.team.winnings); }, true},
    {"Ball Loss", [](const Side& side) { return Count(side.team.losing); }, true},
}};

void SetPlayer(const LiveStatistics::PlayerFace& face, const MatchPlayer& player) {
    face.overallText.text = std::to_string(player.player->Overall());
    face.playerName.text = fmt::format("{} {}", player.number, player.player->name);
    face.squadPosition.SetPosition(position_rules::GetBasePosition(player.position));
}

void EnableStatistics(const LiveStatistics::Parts& popUp, const char* title, const BothSides<Figure>& figures) {
    log::Info(log::kPresentation, "Enable Statistics {}", title);
    popUp.infoText.text = title;
    for (const int side : {0, 1}) {
        const LiveStatistics::Team& team = popUp.sides[side];
        const MatchPlayer* player = figures[side].player;
        if (player != nullptr) SetPlayer(team.generalFace, *player);
        // Both holders are set on every call, because the statistic shown before may have been of
        // the other kind.
        team.faceHolder.SetActive(player != nullptr);
        team.teamHolder.SetActive(player == nullptr);
        team.stats.text = figures[side].text;
    }
}

}  // namespace

void LiveStatistics::OnEnable() {
    Panel::OnEnable();
    event_manager::Subscribe(*this, &LiveStatistics::FirstWhistle);
    event_manager::Subscribe(*this, &LiveStatistics::FinalWhistle);
}

void LiveStatistics::OnDisable() {
    Panel::OnDisable();
    event_manager::UnSubscribe(*this, &LiveStatistics::FirstWhistle);
    event_manager::UnSubscribe(*this, &LiveStatistics::FinalWhistle);
}

void LiveStatistics::Update() {
    Panel::Update();
    // A failed roll leaves nextCheck_ alone, so once the pause is over the roll is repeated on
    // every Update until a pop-up opens.
    if (!isBusy_ && Time::Now() >= nextCheck_ && CheckStatistics()) Appear();
}

// Goes past CheckStatistics, so this showing needs no roll and is not entered in
// showedStatistics_. PlayerToWatch always counts as worth showing, so only a missing match or
// missing statistics can stop it.
void LiveStatistics::FirstWhistle(const FirstWhistleEvent&) {
    if (OpenStatistics(StatisticsType::PlayerToWatch)) return Appear();
    log::Info(log::kPresentation, "[LiveStatistics] Could not run: there is no match");
}

void LiveStatistics::OnAppearing() {
    Panel::OnAppearing();
    isBusy_ = true;
    // A timer left from an earlier showing would otherwise close this one too early.
    Cancel(lifeTime_);
}

void LiveStatistics::OnAppeared() {
    Panel::OnAppeared();
    lifeTime_ = Run(DisappearInTime());
}

Task<> LiveStatistics::DisappearInTime() {
    co_await Delay(kStatisticsLifeTime);
    Disappear();
}

void LiveStatistics::OnDisappeared() {
    Panel::OnDisappeared();
    isBusy_ = false;
    nextCheck_ = Time::Now() + kTimeBetweenStatistics;
}

bool LiveStatistics::CheckStatistics() {
    const match::MatchManager* match = match::MatchManager::Current();
    if (match == nullptr || !HasFlag(match->Status(), match::MatchStatus::Playing)) return false;
    // Rolls of 0 to 20 pass, which is 21 in 100.
    if (random::Range(0, 100) > kRollChancePercentage) return false;

    std::vector<StatisticsOption> fresh = options;
    std::erase_if(fresh,
                  [&](const auto& option) { return option.rate <= 0 || showedStatistics_.Contains(option.sType); });
    if (fresh.empty()) return false;

    const StatisticsType type = Dropper(std::move(fresh)).Select()->sType;
    // Remembered before it is known to open, so a type with nothing to show yet also takes up one
    // of the five places.
    showedStatistics_.Add(type);
    return OpenStatistics(type);
}

bool LiveStatistics::OpenStatistics(StatisticsType type) {
    const match::MatchManager* match = match::MatchManager::Current();
    if (match == nullptr || match->Statistics() == nullptr) return false;

    // The enum value is the index, so the rows of kStatistics must stay in the order of
    // StatisticsType.
    const Statistic& statistic = kStatistics[Index(type)];
    const auto read = [&](int side) {
        return statistic.read({match->Side(side).team.players, *match->Statistics(), match->Statistics()->Team(side)});
    };
    // Both sides are read before any widget is touched, which is how a refusal leaves the pop-up
    // unchanged.
    const BothSides<Figure> figures{read(0), read(1)};
    const auto isWorthShowing = [](const Figure& figure) { return figure.isWorthShowing; };
    const auto worthShowing = std::count_if(figures.begin(), figures.end(), isWorthShowing);
    // Attempts of 3 against 0 give one figure worth showing where two are needed, so nothing
    // opens. Balls won of 3 against 0 open, since there one is enough.
    if (worthShowing < (statistic.isOneSideEnough ? 1 : 2)) return false;

    EnableStatistics(*parts_, statistic.title, figures);
    return true;
}

}  // namespace korvel::presentation
