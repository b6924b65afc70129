// An array that copies share: a record holding these can be handed out as a copy while its arrays
// stay the table's own, so writing an element through the copy writes the table (the shop's record
// is read this way). Reads and writes are checked: an index outside the array is an error line,
// reads the zero value and writes nothing.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace tarn {

template <typename T>
class SharedArray {
  public:
    SharedArray() : m_Data(std::make_shared<std::vector<T>>()) {}
    explicit SharedArray(std::vector<T> values)
        : m_Data(std::make_shared<std::vector<T>>(std::move(values))) {}
    SharedArray(std::initializer_list<T> values) : m_Data(std::make_shared<std::vector<T>>(values)) {}

    int Length() const { return int(m_Data->size()); }
    T Get(int index) const {
        if (!InRange(index)) return T{};
        return (*m_Data)[size_t(index)];
    }
    void Set(int index, const T& value) {
        if (InRange(index)) (*m_Data)[size_t(index)] = value;
    }
    const std::vector<T>& Values() const { return *m_Data; }
    // True when both name the same storage.
    bool SharesWith(const SharedArray& other) const { return m_Data == other.m_Data; }

  private:
    bool InRange(int index) const {
        if (index >= 0 && size_t(index) < m_Data->size()) return true;
        eng::Log::Error(eng::Format("array index {0} outside 0..{1}", index, int(m_Data->size()) - 1));
        return false;
    }
    std::shared_ptr<std::vector<T>> m_Data;
};

}  // namespace tarn
