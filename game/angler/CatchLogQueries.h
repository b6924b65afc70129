// The questions asked of a catch log, the player's and each rival's alike: how many, how heavy in
// all, the best of a field, the weight of the longest and the three heaviest. Each log says which
// of its entries count (the player's counts keepers only); the queries never reorder a log.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "game/core/types/FishTypes.h"

namespace tarn::CatchLogQueries {

// Entries of one kind, or of every kind when no kind is given.
struct OfKind {
    const FishType* kind = nullptr;
    template <class E>
    bool operator()(const E& e) const {
        return !kind || e.fishType == *kind;
    }
};

template <class Log, class Keep>
int Count(const Log& log, Keep keep) {
    return int(std::count_if(log.begin(), log.end(), keep));
}

// The weights of the counted entries in the log's order, at most `most` of them.
template <class Log, class Keep>
float TotalWeight(const Log& log, Keep keep, size_t most = size_t(-1)) {
    float sum = 0;
    size_t n = 0;
    for (const auto& e : log) {
        if (n >= most) break;
        if (!keep(e)) continue;
        sum += e.weight;
        ++n;
    }
    return sum;
}

// The largest value of one field over the counted entries; 0 for none.
template <class Log, class Keep, class Field>
float Best(const Log& log, Keep keep, Field field) {
    float best = 0;
    for (const auto& e : log)
        if (keep(e) && e.*field > best) best = e.*field;
    return best;
}

// The weight of the first longest counted entry in the log's order; 0 for none.
template <class Log, class Keep>
float WeightOfLongest(const Log& log, Keep keep) {
    float length = 0, weight = 0;
    for (const auto& e : log)
        if (keep(e) && e.length > length) length = e.length, weight = e.weight;
    return weight;
}

// The three heaviest counted entries together, of a log already sorted heaviest first (each log
// keeps its own order of ties); fewer entries add less.
template <class Log, class Keep>
float HeaviestThree(const Log& log, Keep keep) {
    std::array<float, 3> slots{};
    for (const auto& e : log) {
        if (!keep(e)) continue;
        for (float& slot : slots)
            if (slot < e.weight) {
                slot = e.weight;
                break;
            }
    }
    return slots[0] + slots[1] + slots[2];
}

}  // namespace tarn::CatchLogQueries
