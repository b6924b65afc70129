/*
 * Tests an index against a table's size and logs a failed test together with the last valid index.
 */
#include "game/core/save/SaveDataIndex.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace tarn {

bool SaveDataIndex::Check(int index, int count, std::string_view operation) {
    if (index >= 0 && index < count) return true;
    eng::Log::Error(eng::Format("{0}: index {1} is outside 0 to {2}", operation, index, count - 1));
    return false;
}

}  // namespace tarn
