/*
 * Fills the sample list from JSON, then builds its dictionary once in Start and logs the entries
 * in list order.
 */
#include "game/core/tables/SerializableTest.h"

#include "engine/core/Log.h"
#include "game/core/tables/ItemInfoTbl.h"

namespace tarn {

void SerializableTest::Read(TableJsonReader& reader, const nlohmann::json& json) {
    // A fresh table also drops a dictionary built earlier, which GetTable would otherwise keep
    // returning after the list changed.
    sample = SampleTable{};
    reader.RejectUnknown(json, "", {"sample"});
    if (const nlohmann::json* table = reader.Member(json, "", "sample")) {
        reader.KeyValueList(*table, "sample", sample, ItemInfoTbl::ReadItemInfo<ItemInfoTest>);
    }
}

void SerializableTest::Start() {
    std::string error;
    const auto* table = sample.GetTable(&error);
    if (!table) {
        eng::Log::Error("SerializableTest: " + error);
        return;
    }
    for (const auto& [key, value] : *table) eng::Log::Info("Key : " + key + "  Value : " + value.ToString());
}

}  // namespace tarn
