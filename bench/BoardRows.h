// The tournament board the store benchmarks read: `count` entries of `board`, entry i scoring
// score(i), each with the keys and the weight list a real entry carries.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/net/Record.h"

namespace tarn::bench {

inline std::vector<eng::net::Record> BoardRows(const char* board, int count, int64_t (*score)(int)) {
    std::vector<eng::net::Record> rows;
    rows.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        eng::net::Record r(board);
        r.Set("sort", score(i));
        r.Set("ProfileId", "p" + std::to_string(i));
        r.Set("PlayerName", "Angler " + std::to_string(i));
        r.Set("avatarFace", int32_t(i % 20));
        r.Set("playDataWeight", std::vector<int32_t>(20, 150000));
        rows.push_back(std::move(r));
    }
    return rows;
}

}  // namespace tarn::bench
