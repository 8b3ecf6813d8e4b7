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
        const auto tallyOf = [&](const MatchPlayer& player) -> auto& { return statistics.Player(player.Player->id); };
        const auto best = MaxBy(players, [&](const MatchPlayer& player) { return std::invoke(rank, tallyOf(player)); });
        return {&*best, tallyOf(*best)};
    }
};

std::string OutOf(int part, int whole) { return fmt::format("{}/{}", part, whole); }

Figure Count(int count) { return {std::to_string(count), count > 0}; }

Figure PlayerToWatch(const Side& side) {
    constexpr int kShortlist = 4;
    std::vector<const MatchPlayer*> ranked;
    for (const MatchPlayer& player : side.players) ranked.push_back(&player);
    const auto overall = [](const MatchPlayer* each) { return each->Player->Overall(); };
    StableSortBy(ranked, overall, std::greater{});
    const MatchPlayer* player = ranked[Random::Range(0, kShortlist)];
    return {fmt::format("{} cm", player->Player->height), true, player};
}

Figure Furthest(const Side& side, float Tally::*distance, float least) {
    const auto [player, tally] = side.Best(distance);
    return {MatchStatistics::LocalizedDistance(tally.*distance), tally.*distance >= least, player};
}

Figure BestShooter(const Side& side) {
    const auto [player, tally] = side.Best(
        [](const Tally& each) { return std::pair(each.Attempts + each.AttemptsOnTarget, each.AttemptsOnTarget); });
    return {OutOf(tally.AttemptsOnTarget, tally.Attempts), tally.Attempts > 0, player};
}

Figure BestPasser(const Side& side) {
    const auto [player, tally] =
        side.Best([](const Tally& each) { return std::pair(each.Passes + each.SuccesfulPasses, -each.Passes); });
    return {OutOf(tally.SuccesfulPasses, tally.Passes), tally.Passes > 0, player};
}

Figure BestRated(const Side& side) {
    const auto [player, tally] = side.Best(&Tally::Rating);
    return {fmt::format("{:g}", tally.Rating()), true, player};
}

Figure BestBallWinner(const Side& side) {
    const auto [player, tally] = side.Best(&Tally::Winnings);
    return {std::to_string(tally.Winnings), tally.Winnings > 0, player};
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
    {"Possession", [](const Side& side) { return Figure{fmt::format("%{}", side.team.PossessionPercentage)}; }},
    {"Attempts",
     [](const Side& side) {
         return Figure{fmt::format("{} / {}", side.team.Attempts, side.team.AttemptsOnTarget), side.team.Attempts > 0};
     }},
    {"Passes",
     [](const Side& side) {
         return Figure{OutOf(side.team.SuccesfulPasses, side.team.Passes), side.team.Passes > 0};
     }},
    {"Distance", [](const Side& side) { return Figure{MatchStatistics::LocalizedDistance(side.team.Distance)}; }},
    {"Distance", [](const Side& side) { return Furthest(side, &Tally::Distance, 100.0f); }},
    {"Best Dribblers", [](const Side& side) { return Furthest(side, &Tally::Dribbling, 10.0f); }},
    {"Player Attempts", BestShooter},
    {"Best Passers", BestPasser},
    {"Rating", BestRated},
    {"Best Ball Winners", BestBallWinner},
    {"Ball Winning", [](const Side& side) { return Count(side.team.Winnings); }, true},
    {"Ball Loss", [](const Side& side) { return Count(side.team.Losing); }, true},
}};

void SetPlayer(const LiveStatistics::PlayerFace& face, const MatchPlayer& player) {
    face.overallText->text = std::to_string(player.Player->Overall());
    face.playerName->text = fmt::format("{} {}", player.Number, player.Player->Name);
    face.squadPosition->SetPosition(PositionRules::GetBasePosition(player.Position));
}

void EnableStatistics(const LiveStatistics& popUp, const char* title, const BothSides<Figure>& figures) {
    Log::Info("Enable Statistics {}", title);
    popUp.infoText->text = title;
    for (const int side : {0, 1}) {
        const LiveStatistics::Team& team = popUp.sides[side];
        const MatchPlayer* player = figures[side].player;
        if (player != nullptr) SetPlayer(team.generalFace, *player);
        team.faceHolder->SetActive(player != nullptr);
        team.teamHolder->SetActive(player == nullptr);
        team.stats->text = figures[side].text;
    }
}

}  // namespace

void LiveStatistics::OnEnable() {
    Panel::OnEnable();
    EventManager::Subscribe(*this, &LiveStatistics::FirstWhistle);
    EventManager::Subscribe(*this, &LiveStatistics::FinalWhistle);
}

void LiveStatistics::OnDisable() {
    Panel::OnDisable();
    EventManager::UnSubscribe(*this, &LiveStatistics::FirstWhistle);
    EventManager::UnSubscribe(*this, &LiveStatistics::FinalWhistle);
}

void LiveStatistics::Update() {
    Panel::Update();
    if (!isBusy_ && Time::Now() >= nextCheck_ && CheckStatistics()) Appear();
}

void LiveStatistics::FirstWhistle(const FirstWhistleEvent&) {
    if (OpenStatistics(StatisticsType::PlayerToWatch)) return Appear();
    Log::Info("[LiveStatistics] Could not run: there is no match");
}

void LiveStatistics::OnAppearing() {
    Panel::OnAppearing();
    isBusy_ = true;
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
    if (match == nullptr || !HasFlag(match->MatchFlags, match::MatchStatus::Playing)) return false;
    if (Random::Range(0, 100) > kRollChancePercentage) return false;

    std::vector<StatisticsOption> fresh = options;
    std::erase_if(fresh,
                  [&](const auto& option) { return option.Rate <= 0 || showedStatistics_.Contains(option.SType); });
    if (fresh.empty()) return false;

    const StatisticsType type = Dropper(std::move(fresh)).Select()->SType;
    showedStatistics_.Add(type);
    return OpenStatistics(type);
}

bool LiveStatistics::OpenStatistics(StatisticsType type) {
    const match::MatchManager* match = match::MatchManager::Current();
    if (match == nullptr || match->Statistics() == nullptr) return false;

    const Statistic& statistic = kStatistics[Index(type)];
    const auto read = [&](int side) {
        return statistic.read({match->Side(side).Team.Players, *match->Statistics(), match->Statistics()->Team(side)});
    };
    const BothSides<Figure> figures{read(0), read(1)};
    const auto isWorthShowing = [](const Figure& figure) { return figure.isWorthShowing; };
    const auto worthShowing = std::count_if(figures.begin(), figures.end(), isWorthShowing);
    if (worthShowing < (statistic.isOneSideEnough ? 1 : 2)) return false;

    EnableStatistics(*this, statistic.title, figures);
    return true;
}

}  // namespace korvel::presentation
