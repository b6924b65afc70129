// The whole numbers a save field may hold when the game uses it as an index or a level: a file
// value outside them is replaced by the field's first-run value (with a log line) as it is read.
#pragma once

#include <cstdint>

namespace tarn {

struct SaveRange {
    int64_t min;
    int64_t max;
};

}  // namespace tarn
