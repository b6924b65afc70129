// One entry of the item table: a label and the item's record.
#pragma once

#include <string>

#include "game/core/tables/ItemInfo.h"
#include "game/core/tables/KeyAndValue.h"

namespace tarn {

class ItemTableClass : public Serialize::KeyAndValue<std::string, ItemInfo> {
  public:
    ItemTableClass() = default;
    ItemTableClass(const std::string& key, const ItemInfo& value) : KeyAndValue(key, value) {}
};

}  // namespace tarn
