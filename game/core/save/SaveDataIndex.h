// Checked indexes for the record operations: an index from a caller, a file or designer data that
// falls outside its table is an error line and no access, never a read past the array.
#pragma once

#include <string_view>

namespace tarn {

struct SaveDataIndex {
    // True when 0 <= index < count; otherwise writes an error line naming the operation.
    static bool Check(int index, int count, std::string_view operation);
};

}  // namespace tarn
