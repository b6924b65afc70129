// One entry of the sample key-value table.
#pragma once

#include <string>

#include "game/core/tables/ItemInfoTest.h"
#include "game/core/tables/KeyAndValue.h"

namespace tarn {

class SamplePair : public Serialize::KeyAndValue<std::string, ItemInfoTest> {
  public:
    SamplePair() = default;
    SamplePair(const std::string& key, const ItemInfoTest& value) : KeyAndValue(key, value) {}
};

}  // namespace tarn
