// The item table of the scenes that sell or use items: price, pack size, duration and strength of
// each of the ten items, read from "Data/ItemInfoTbl" at creation. Entry n is item n; the keys are
// labels only.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Behaviour.h"
#include "game/core/tables/DesignerTable.h"
#include "game/core/tables/ItemInfo.h"
#include "game/core/tables/ItemTableBase.h"

namespace tarn {

class ItemInfoTbl : public eng::Behaviour {
  public:
    static constexpr const char* AssetPath = "Data/ItemInfoTbl";
    static constexpr const char* UnreadableText =
        "the item table could not be read; every item reads as zero";

    ItemTableBase m_ItemInfoExtend;

    void Awake() override { LoadTable(*this); }

    // Reads the entries and builds the dictionary. A table that cannot be built (a missing or
    // repeated key) reads every item as zero.
    void Read(TableJsonReader& reader, const nlohmann::json& json);
    void ReadMissing() { m_ItemInfoExtend = ItemTableBase{}; }

    // The four fields of an item's record, none of them negative (the sample table's values too).
    template <typename Info>
    static Info ReadItemInfo(TableJsonReader& reader, const nlohmann::json& v, const std::string& where) {
        Info info;
        reader.RejectUnknown(v, where, {"price", "purchaseNum", "time", "coefficient"});
        info.price = reader.Int(v, where, "price", 0);
        info.purchaseNum = reader.Int(v, where, "purchaseNum", 0);
        info.time = reader.Float(v, where, "time", 0.0f);
        info.coefficient = reader.Float(v, where, "coefficient", 0.0f);
        return info;
    }

    // A copy of item index's record; all zero for an index outside the table.
    ItemInfo getItemInfo(int index) const;
};

}  // namespace tarn
