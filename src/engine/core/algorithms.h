#pragma once

#include <algorithm>
#include <functional>
#include <iterator>

// Shapes that recur all over the game: finding, ordering and picking items by one of their fields or by a score.
namespace korvel {

/// The first item whose `key` (a member, a getter or a function of the item) equals `value`, or the end.
template <class Range, class Value, class Key>
auto FindBy(Range& range, const Value& value, Key key) {
    return std::find_if(std::begin(range), std::end(range),
                        [&](const auto& item) { return std::invoke(key, item) == value; });
}

/// Sorts by `key` under `order`, keeping items with equal keys in the order they had.
template <class Range, class Key, class Order = std::less<>>
void StableSortBy(Range& range, Key key, Order order = {}) {
    std::stable_sort(std::begin(range), std::end(range), [&](const auto& first, const auto& second) {
        return order(std::invoke(key, first), std::invoke(key, second));
    });
}

/// The first of the items with the highest `key`, or the end of an empty range.
template <class Range, class Key>
auto MaxBy(Range& range, Key key) {
    return std::max_element(std::begin(range), std::end(range), [&](const auto& first, const auto& second) {
        return std::invoke(key, first) < std::invoke(key, second);
    });
}

/// The first of the items with the lowest `key`, or the end of an empty range.
template <class Range, class Key>
auto MinBy(Range& range, Key key) {
    return std::min_element(std::begin(range), std::end(range), [&](const auto& first, const auto& second) {
        return std::invoke(key, first) < std::invoke(key, second);
    });
}

}  // namespace korvel
