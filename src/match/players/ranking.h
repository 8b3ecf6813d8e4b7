#pragma once

#include "engine/core/random.h"
#include "match/players/player_base.h"

namespace korvel::match {

/// Up to a side of players, kept in ascending order of a key. Equal keys keep the order they were added in.
class Ranking {
public:
    struct Entry {
        PlayerBase* player;
        float key;
    };

    Ranking() = default;
    /// Those of the players that `include` accepts, by `key`.
    Ranking(auto&& players, auto include, auto key) {
        for (PlayerBase* player : players) {
            if (include(*player)) Add(*player, key(*player));
        }
    }

    void Add(PlayerBase& player, float key) {
        entries_.push_back({});
        Entry* slot = entries_.end() - 1;
        for (; slot != entries_.begin() && key < (slot - 1)->key; --slot) *slot = *(slot - 1);
        *slot = {&player, key};
    }

    int Size() const { return static_cast<int>(entries_.size()); }
    const Entry& operator[](int rank) const { return entries_[rank]; }
    /// Null when nobody is ranked.
    PlayerBase* First() const { return entries_.empty() ? nullptr : entries_[0].player; }
    PlayerList First(int count) const {
        PlayerList players;
        for (int rank = 0; rank < std::min(count, Size()); ++rank) players.push_back(entries_[rank].player);
        return players;
    }
    /// One of the first few, each as likely as the other. Null when nobody is ranked.
    PlayerBase* PickAmongFirst(int count) const { return entries_.empty() ? nullptr : random::Pick(First(count)); }

private:
    FixedVector<Entry, 11> entries_;
};

inline bool Anybody(const PlayerBase&) { return true; }
inline bool IsOutfield(const PlayerBase& player) { return !player.IsGK(); }
/// He is on his feet and not flagged offside.
inline bool MayPlayTheBall(const PlayerBase& player) { return player.IsPhysicsEnabled() && !player.CaughtInOffside(); }

inline auto DistanceFrom(Vec3 point) {
    return [point](const PlayerBase& player) { return Distance(player.Position(), point); };
}

/// The first of the players nearest a point, among those that `include` accepts; null if there is none.
template <class Filter = decltype(&Anybody)>
PlayerBase* NearestTo(Vec3 point, PlayerSpan players, Filter include = Anybody) {
    return Ranking(players, include, DistanceFrom(point)).First();
}

}  // namespace korvel::match
