/*
 * Loads the item list from JSON, checks its length and builds the keyed dictionary, then answers
 * lookups by item position. Load errors go through the reader, while a lookup outside a built
 * table goes to the error log. Read has to run first, since getItemInfo only returns what the
 * table already holds.
 */
#include "game/core/tables/ItemInfoTbl.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/tables/TableJsonReader.h"
#include "game/core/types/DebugLogHook.h"
#include "game/core/types/Tarn3Define.h"

namespace tarn {

void ItemInfoTbl::Read(TableJsonReader& reader, const nlohmann::json& json) {
    m_ItemInfoExtend = ItemTableBase{};
    reader.RejectUnknown(json, "", {"m_ItemInfoExtend"});
    if (const nlohmann::json* table = reader.Member(json, "", "m_ItemInfoExtend")) {
        reader.KeyValueList(*table, "m_ItemInfoExtend", m_ItemInfoExtend, ReadItemInfo<ItemInfo>);
    }
    // A wrong count is reported but does not stop the load; getItemInfo checks against the real
    // count.
    const int count = int(m_ItemInfoExtend.GetList().size());
    if (count != Tarn3Define::ItemKindMax) {
        reader.Error("m_ItemInfoExtend.list",
                     eng::Format("has {0} items, expected {1}", count, Tarn3Define::ItemKindMax));
    }
    std::string error;
    // Built only once the list is filled; on null the method must return, because the debug dump
    // dereferences the result.
    const auto* dictionary = m_ItemInfoExtend.GetTable(&error);
    if (!dictionary) {
        reader.Error("m_ItemInfoExtend.list", error + "; every item reads as zero");
        return;
    }
    if (DebugLogHook::IsEnabled()) {
        for (const auto& [key, value] : *dictionary) {
            DebugLogHook::Write("Key : " + key + "  Value : " + value.ToString());
        }
        for (int i = 0; i < int(dictionary->Count()); ++i) {
            DebugLogHook::Write("itemData" + m_ItemInfoExtend.GetValue(i).ToString());
        }
    }
}

ItemInfo ItemInfoTbl::getItemInfo(int index) const {
    // An unbuilt table has already said why at load; only a wrong index is news.
    if (m_ItemInfoExtend.IsBuilt() && (index < 0 || index >= m_ItemInfoExtend.Count())) {
        eng::Log::Error(eng::Format("ItemInfoTbl.getItemInfo: no item {0}", index));
    }
    return m_ItemInfoExtend.GetValue(index);
}

}  // namespace tarn
