// The item table of the scenes that sell or use items: price, pack size, duration and strength of
// each of the ten items, read from "Data/ItemInfoTbl" at creation. Entry n is item n; the keys are
// labels only.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Behaviour.h"
#include "game/core/tables/ItemInfo.h"
#include "game/core/tables/ItemTableBase.h"

namespace tarn {

class ItemInfoTbl : public eng::Behaviour {
  public:
    static constexpr const char* AssetPath = "Data/ItemInfoTbl";

    ItemTableBase m_ItemInfoExtend;

    void Awake() override { Load(AssetPath); }

    // Reads the table from a data asset and builds its dictionary; false, with log lines, when the
    // file or an entry is bad. A table that cannot be built (a missing or repeated key) reads every
    // item as zero.
    bool Load(const std::string& resourcePath);
    bool LoadJson(const nlohmann::json& json, const std::string& source);

    // A copy of item index's record; all zero for an index outside the table.
    ItemInfo getItemInfo(int index) const;
};

}  // namespace tarn
