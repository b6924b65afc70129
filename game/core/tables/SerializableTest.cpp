#include "game/core/tables/SerializableTest.h"

#include "engine/core/Log.h"
#include "game/core/tables/KeyValueTableJson.h"
#include "game/core/tables/TableJsonReader.h"

namespace tarn {

bool SerializableTest::Load(const std::string& resourcePath) {
    bool clean = false;
    auto json = TableJsonReader::LoadAsset(resourcePath, &clean);
    if (!json) {
        eng::Log::Error(resourcePath + ": the sample table could not be read");
        sample = SampleTable{};
        return false;
    }
    return LoadJson(*json, resourcePath) && clean;
}

bool SerializableTest::LoadJson(const nlohmann::json& json, const std::string& source) {
    sample = SampleTable{};
    TableJsonReader reader(source);
    reader.RejectUnknown(json, "", {"sample"});
    if (const nlohmann::json* table = reader.Member(json, "", "sample")) {
        ReadKeyValueList(reader, *table, "sample", sample, ReadItemInfoValue<ItemInfoTest>);
    }
    return reader.Ok();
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
