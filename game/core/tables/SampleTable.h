// A sample key-value table with text keys, printed by SerializableTest.
#pragma once

#include <string>

#include "game/core/tables/ItemInfoTest.h"
#include "game/core/tables/SamplePair.h"
#include "game/core/tables/TableBase.h"

namespace tarn {

class SampleTable : public Serialize::TableBase<std::string, ItemInfoTest, SamplePair> {};

}  // namespace tarn
