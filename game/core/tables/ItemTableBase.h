// The item table: ten entries in item order (0 AppealUp to 9 ExtendedTime). The keys are labels;
// the game looks items up by position.
#pragma once

#include <string>

#include "game/core/tables/ItemInfo.h"
#include "game/core/tables/ItemTableClass.h"
#include "game/core/tables/TableBase.h"

namespace tarn {

class ItemTableBase : public Serialize::TableBase<std::string, ItemInfo, ItemTableClass> {};

}  // namespace tarn
